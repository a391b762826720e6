// isParsableUrl recognises the common shape of a stream address itself and leaves every other
// text to QUrl's strict mode; its verdict must be QUrl's on every input. These cases probe the
// edges of that shape: each character in each part, ports, host labels, escapes, IP literals.

#include "catalogue/RadioStation.h"

#include <QTest>

namespace {

bool strictQUrlVerdict(const QString &text)
{
    return !text.isEmpty() && QUrl(text, QUrl::StrictMode).isValid();
}

QString printable(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// Characters tried in every position: all of ASCII, and some that are not.
QList<QString> probeCharacters()
{
    QList<QString> probes;
    for (char16_t c = 0; c < 0x80; ++c)
        probes.append(QString(QChar(c)));
    probes << QStringLiteral("é") << QStringLiteral("ß") << QString(QChar(0x00a0)) << QString(QChar(0x3000))
           << QString(QChar(0xff11)) // fullwidth digit one
           << QString(QChar(0x200b)) << QString(QChar(0xfeff)) << QString(QChar(0xfffd))
           << QString(QChar(0xd800))       // lone surrogate
           << QStringLiteral("\U0001F4FB") // radio emoji
           << QStringLiteral("%") << QStringLiteral("%4") << QStringLiteral("%41") << QStringLiteral("%4g")
           << QStringLiteral("%g4") << QStringLiteral("%E9") << QStringLiteral("%e9") << QStringLiteral("%00")
           << QStringLiteral("%2F") << QStringLiteral("%25");
    return probes;
}

} // namespace

class TestUrlValidation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void obviousVerdicts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parsable");
        QTest::newRow("https stream") << QStringLiteral("https://icecast.omroep.nl/radio1.mp3") << true;
        QTest::newRow("port and query")
            << QStringLiteral("http://stream.example.com:8000/live?type=.mp3") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("space in host") << QStringLiteral("http://a b/") << false;
        QTest::newRow("space in path") << QStringLiteral("http://example.com/a b") << false;
        QTest::newRow("bad escape") << QStringLiteral("http://example.com/%zz") << false;
        QTest::newRow("port too large") << QStringLiteral("http://example.com:65536/") << false;
        QTest::newRow("IPv6 literal") << QStringLiteral("http://[::1]:8000/live") << true;
        QTest::newRow("unclosed IPv6") << QStringLiteral("http://[::1/live") << false;
        QTest::newRow("relative reference") << QStringLiteral("stream.mp3") << true;
    }

    void obviousVerdicts()
    {
        QFETCH(QString, text);
        QFETCH(bool, parsable);
        QCOMPARE(isParsableUrl(text), parsable);
        QCOMPARE(strictQUrlVerdict(text), parsable);
    }

    void agreesWithStrictQUrl_data()
    {
        QTest::addColumn<QString>("text");
        const QStringList texts = {
            // the common shape and its near misses
            QStringLiteral("https://stream.radiohost.nl/live/station-1.mp3"),
            QStringLiteral("https://stream.radiohost.nl"),
            QStringLiteral("https://stream.radiohost.nl/"),
            QStringLiteral("https://stream.radiohost.nl?x"),
            QStringLiteral("https://stream.radiohost.nl#x"),
            QStringLiteral("https://stream.radiohost.nl:8443"),
            QStringLiteral("https://stream.radiohost.nl:8443?q"),
            QStringLiteral("https://stream.radiohost.nl//double//slashes"),
            QStringLiteral("https://stream.radiohost.nl/a/./b/../c"),
            QStringLiteral("https://stream.radiohost.nl/a?b?c/d"),
            QStringLiteral("https://stream.radiohost.nl/a#b#c"),
            QStringLiteral("https://stream.radiohost.nl/a#b?c/d"),
            QStringLiteral("https://stream.radiohost.nl/!$&'()*+,;=:@-._~"),
            QStringLiteral("https://stream.radiohost.nl/[a]"),
            QStringLiteral("https://stream.radiohost.nl/?[a]"),
            QStringLiteral("HTTPS://STREAM.RADIOHOST.NL/LIVE"),
            QStringLiteral("hTTp://Stream.RadioHost.nl/"),
            QStringLiteral("h://x.nl/"),
            QStringLiteral("h1+.-://x.nl/"),
            QStringLiteral("1http://x.nl/"),
            QStringLiteral("+http://x.nl/"),
            QStringLiteral("ht tp://x.nl/"),
            QStringLiteral("http:/x.nl/"),
            QStringLiteral("http:x.nl/"),
            QStringLiteral("http:"),
            QStringLiteral("http://"),
            QStringLiteral("http:///path"),
            QStringLiteral("http://:80/"),
            QStringLiteral("file:///home/user/music.mp3"),
            QStringLiteral("file://host/share/music.mp3"),
            QStringLiteral("mailto:radio@example.com"),
            QStringLiteral("urn:isbn:0451450523"),
            QStringLiteral("icyx://stream.example.com/live"),
            QStringLiteral("data:audio/mpeg;base64,AAAA"),
            // ports
            QStringLiteral("http://x.nl:/"),
            QStringLiteral("http://x.nl:0/"),
            QStringLiteral("http://x.nl:00/"),
            QStringLiteral("http://x.nl:080/"),
            QStringLiteral("http://x.nl:1/"),
            QStringLiteral("http://x.nl:65535/"),
            QStringLiteral("http://x.nl:65536/"),
            QStringLiteral("http://x.nl:99999/"),
            QStringLiteral("http://x.nl:123456/"),
            QStringLiteral("http://x.nl:4294967376/"),
            QStringLiteral("http://x.nl:18446744073709551696/"),
            QStringLiteral("http://x.nl:8a/"),
            QStringLiteral("http://x.nl:-1/"),
            QStringLiteral("http://x.nl:+80/"),
            QStringLiteral("http://x.nl: 80/"),
            QStringLiteral("http://x.nl:80:80/"),
            // user information
            QStringLiteral("http://user@x.nl/"),
            QStringLiteral("http://user:secret@x.nl:8000/"),
            QStringLiteral("http://@x.nl/"),
            QStringLiteral("http://x.nl@/"),
            QStringLiteral("http://us er@x.nl/"),
            QStringLiteral("http://a@b@x.nl/"),
            QStringLiteral("http://a[b]@x.nl/"),
            // host names
            QStringLiteral("http://localhost/"),
            QStringLiteral("http://localhost:8000/"),
            QStringLiteral("http://host1/"),
            QStringLiteral("http://a.b.c.d.e.f.g.nl/"),
            QStringLiteral("http://a..nl/"),
            QStringLiteral("http://.a.nl/"),
            QStringLiteral("http://a.nl./"),
            QStringLiteral("http://a.nl../"),
            QStringLiteral("http://./"),
            QStringLiteral("http://-a.nl/"),
            QStringLiteral("http://a-.nl/"),
            QStringLiteral("http://a.-nl/"),
            QStringLiteral("http://a.nl-/"),
            QStringLiteral("http://ab--cd.nl/"),
            QStringLiteral("http://a--b.nl/"),
            QStringLiteral("http://abc--d.nl/"),
            QStringLiteral("http://xn--nxasmq6b.com/"),
            QStringLiteral("http://xn--abc.com/"),
            QStringLiteral("http://xn--.com/"),
            QStringLiteral("http://XN--NXASMQ6B.COM/"),
            QStringLiteral("http://a_b.nl/"),
            QStringLiteral("http://a~b.nl/"),
            QStringLiteral("http://a!b.nl/"),
            QStringLiteral("http://a%41.nl/"),
            QStringLiteral("http://münchen.de/"),
            QStringLiteral("http://exämple.com/"),
            QStringLiteral("http://ｅｘａｍｐｌｅ.com/"),
            QStringLiteral("http://example.com\u3002nl/"),
            QStringLiteral("http://a.b1/"),
            QStringLiteral("http://a.1b/"),
            QStringLiteral("http://a.b-c/"),
            QStringLiteral("http://a.123/"),
            // IP literals and addresses
            QStringLiteral("http://127.0.0.1/"),
            QStringLiteral("http://127.0.0.1:8000/live"),
            QStringLiteral("http://1.2.3/"),
            QStringLiteral("http://1.2/"),
            QStringLiteral("http://16909060/"),
            QStringLiteral("http://256.1.1.1/"),
            QStringLiteral("http://1.2.3.4.5/"),
            QStringLiteral("http://0x7f.1/"),
            QStringLiteral("http://0177.0.0.1/"),
            QStringLiteral("http://1.2.3.a/"),
            QStringLiteral("http://[::1]/"),
            QStringLiteral("http://[::1]:65535/"),
            QStringLiteral("http://[::1]:65536/"),
            QStringLiteral("http://[::1/"),
            QStringLiteral("http://::1]/"),
            QStringLiteral("http://[::1]x/"),
            QStringLiteral("http://[]/"),
            QStringLiteral("http://[:::1]/"),
            QStringLiteral("http://[2001:db8::1]/"),
            QStringLiteral("http://[2001:db8::g]/"),
            QStringLiteral("http://[::ffff:192.0.2.1]/"),
            QStringLiteral("http://[fe80::1%25eth0]/"),
            QStringLiteral("http://[fe80::1%eth0]/"),
            QStringLiteral("http://[v7.abc]/"),
            QStringLiteral("http://[v7.]/"),
            QStringLiteral("http://[vz.abc]/"),
            QStringLiteral("http://[1.2.3.4]/"),
            // relative references
            QStringLiteral("//host.nl/path"),
            QStringLiteral("//host.nl"),
            QStringLiteral("///path"),
            QStringLiteral("/path/only"),
            QStringLiteral("path/only"),
            QStringLiteral("a:b"),
            QStringLiteral("a:b/c"),
            QStringLiteral("./a:b"),
            QStringLiteral("ab/c:d"),
            QStringLiteral("?query"),
            QStringLiteral("#fragment"),
            QStringLiteral("."),
            QStringLiteral(".."),
            QStringLiteral(":"),
            QStringLiteral(":x"),
            QStringLiteral("//"),
            QStringLiteral("/"),
            QStringLiteral("?"),
            QStringLiteral("#"),
            // white space and control characters around and inside
            QStringLiteral(" https://x.nl/"),
            QStringLiteral("https://x.nl/ "),
            QStringLiteral("https://x.nl/\n"),
            QStringLiteral("https://x.nl/\t"),
            QStringLiteral("https://x.nl/a\rb"),
            QStringLiteral("https://x.nl\n/"),
            QStringLiteral(" "),
            QStringLiteral("\t"),
            QString(QChar(0)),
            QStringLiteral("https://x.nl/") + QChar(0),
            // percent escapes
            QStringLiteral("https://x.nl/%"),
            QStringLiteral("https://x.nl/%4"),
            QStringLiteral("https://x.nl/%41"),
            QStringLiteral("https://x.nl/%4G"),
            QStringLiteral("https://x.nl/%%41"),
            QStringLiteral("https://x.nl/?q=%"),
            QStringLiteral("https://x.nl/?q=%a"),
            QStringLiteral("https://x.nl/?q=%aa"),
            QStringLiteral("https://x.nl/#%"),
            QStringLiteral("https://x.nl/#%41"),
            QStringLiteral("https://x.nl/%C3%A9"),
            QStringLiteral("https://x.nl/%ff%fe"),
            // characters outside ASCII in path, query and fragment
            QStringLiteral("https://x.nl/zender/één"),
            QStringLiteral("https://x.nl/?naam=Zürich"),
            QStringLiteral("https://x.nl/#\U0001F4FB"),
            QStringLiteral("https://x.nl/") + QChar(0xd800),
            QStringLiteral("https://x.nl/") + QChar(0xdc00) + QChar(0xd800),
            QStringLiteral("https://x.nl/") + QChar(0xfffe),
            QStringLiteral("https://x.nl/") + QChar(0x0085),
            QStringLiteral("https://x.nl/") + QChar(0x2028),
        };
        for (const QString &text : texts)
            QTest::newRow(qPrintable(printable(text))) << text;

        // Label and name lengths around the DNS limits.
        for (const int length : {1, 62, 63, 64, 200}) {
            const QString label(length, QLatin1Char('a'));
            QTest::addRow("label of %d", length)
                << QStringLiteral("https://") + label + QStringLiteral(".nl/");
            QTest::addRow("last label of %d", length)
                << QStringLiteral("https://x.") + label + QStringLiteral("/");
        }
        for (const int length : {251, 252, 253, 254, 255, 256, 300}) {
            QString host;
            while (host.size() < length - 3)
                host += QStringLiteral("abcdefghi.");
            host.truncate(length - 3);
            if (host.endsWith(QLatin1Char('.')))
                host[host.size() - 1] = QLatin1Char('x');
            host += QStringLiteral(".nl");
            QTest::addRow("host name of %d", int(host.size()))
                << QStringLiteral("https://") + host + QStringLiteral("/");
        }
        // A long path and query, as some stream addresses carry tokens.
        QTest::newRow("long path") << QStringLiteral("https://x.nl/") + QString(5000, QLatin1Char('p'));
        QTest::newRow("long query") << QStringLiteral("https://x.nl/?t=") + QString(5000, QLatin1Char('9'));
    }

    void agreesWithStrictQUrl()
    {
        QFETCH(QString, text);
        QCOMPARE(isParsableUrl(text), strictQUrlVerdict(text));
    }

    // Every probe character put into every part of a URL of the common shape.
    void everyCharacterInEveryPart_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        const QString full = QStringLiteral("https://stream.host.nl:8000/live/a.mp3?x=1&y=2#frag");
        const QList<qsizetype> positions = {
            0,                                  // before the scheme
            1,                                  // inside the scheme
            5,                                  // before the colon
            6,                                  // between the colon and the slashes
            8,                                  // start of the host
            11,                                 // inside the first label
            14,                                 // just before a dot
            15,                                 // just after a dot
            22,                                 // end of the host, before the port colon
            23,                                 // start of the port
            25,                                 // inside the port
            27,                                 // end of the port, before the path
            28,                                 // after the first slash of the path
            32,                                 // before a slash inside the path
            full.indexOf(QLatin1Char('?')),     // end of the path
            full.indexOf(QLatin1Char('?')) + 1, // start of the query
            full.indexOf(QLatin1Char('&')),     // inside the query
            full.indexOf(QLatin1Char('#')),     // end of the query
            full.indexOf(QLatin1Char('#')) + 1, // start of the fragment
            full.size(),                        // end of the fragment
        };
        for (const qsizetype at : positions)
            QTest::addRow("at %d", int(at)) << full.left(at) << full.mid(at);
        // The same for a host without a port and without a path.
        const QString bare = QStringLiteral("http://radio.example.com");
        for (const qsizetype at : {qsizetype(7), qsizetype(12), qsizetype(13), bare.size()})
            QTest::addRow("bare at %d", int(at)) << bare.left(at) << bare.mid(at);
    }

    void everyCharacterInEveryPart()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        for (const QString &probe : probeCharacters()) {
            const QString once = prefix + probe + suffix;
            const QString twice = prefix + probe + probe + suffix;
            for (const QString &text : {once, twice}) {
                const bool expected = strictQUrlVerdict(text);
                if (isParsableUrl(text) != expected) {
                    QFAIL(qPrintable(QStringLiteral("\"%1\": QUrl says %2")
                                         .arg(printable(text), expected ? QStringLiteral("valid")
                                                                        : QStringLiteral("invalid"))));
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestUrlValidation)
#include "tst_urlvalidation.moc"
