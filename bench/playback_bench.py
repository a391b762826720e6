#!/usr/bin/env python3
"""Playback benchmarks: the headless player against a bare `gst-launch-1.0 playbin`.

Measures, on local streams served from 127.0.0.1 into a private PulseAudio daemon:
  - time to first audio: process launch to the first non-silent sample leaving the sound
    server, on a station that opens with a burst and on one that paces from the first byte;
  - stutter: runs of exact silence longer than 50 ms after the first audio;
  - steady playback per codec: CPU time and proportional memory (PSS);
  - failure detection: launch to "Player item failed" (the baseline: to its error exit).

Each figure is the median of several runs, the two programs alternating, and is printed with
its ratio to the baseline. Missed targets are reported, not fatal: the exit status is 0 once
the benchmark has run, and 2 when something it needs is missing.
"""

import argparse
import array
import base64
import http.server
import json
import os
import re
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

from benchlib import (Background, Child, Missing, Results, TrayWatcher, clean_env, fmt, fresh_dirs, log,
                      missing_tools, no_bus, print_table, ratio_text, rotation, run, start_port_server,
                      start_pulse, start_session_bus, start_xvfb, summarise, unused_port, wait_ready,
                      write_catalogue)

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.dirname(HERE)
STREAM_SERVER = os.path.join(SOURCE_ROOT, "tests", "fixtures", "stream_server.py")
sys.path.insert(0, os.path.join(SOURCE_ROOT, "tests", "support"))
from harness import menu_ids  # noqa: E402  (the tests' reading of a tray menu)
BACKEND_HEADER = "GstStreamBackend.h"

RATE = 44100
FRAME_BYTES = 4  # s16le stereo
BYTES_PER_SECOND = RATE * FRAME_BYTES
# A sample louder than this is audio: well above dither, far below the test tone (about 4000).
AUDIBLE = 100
# A run of exact silence this long after the first audio is a dropout.
GAP_SECONDS = 0.05
GAP_BYTES = int(GAP_SECONDS * BYTES_PER_SECOND)
# Icecast's default burst-size: what a typical server sends at once to a new listener.
BURST_BYTES = 65536

START_LIMIT = 15.0  # seconds a program may take to its first audio before the run counts as failed
FAIL_LIMIT = 5.0  # seconds to wait for a refused/404/HTML failure
STALL_LIMIT = 20.0  # seconds to wait for a stall to be reported (the baseline's takes 15 s or 60 s)
PSS_AFTER = 2.0  # seconds after the first audio at which memory is read in the start-up runs
QUIET_BEFORE_RUN = 0.3  # seconds of silence on a sink before the next run starts there

ZEFFIRA = "zeffira"
BASELINE = "playbin"
SERVER = "server"  # the bare-socket reading of a server's own latency
PEERS = ("mpv",)  # peer players compared where installed
# The player itself with the rewind buffer off: the column that shows what receiving the buffer
# (a second connection, written to disk) costs the live path, in the same run.
LIVE_ONLY = "zeffira-live-only"
CODECS = (("mp3", "MP3"), ("aac", "AAC"), ("ogg", "Ogg"))
# Played side by side in the steady phase, each program on each: both server kinds.
STEADY_STATIONS = tuple(f"{kind} {label}" for kind in ("Icecast", "no burst") for _, label in CODECS)
SOAK_PERIOD = 10.0  # seconds between the soak's samples
# The zap: two burst stations whose tones the sink capture tells apart (440 Hz crosses zero
# about 5 times in a window of 256 frames, 1760 Hz about 20), so that the first sample of the
# station switched to is known, and any of the old one heard after it.
ZAP_TONES = {"low": 440, "high": 1760}
ZAP_WINDOW = 256  # frames per window in which the tone is judged
ZAP_CROSSINGS = 12  # zero crossings per window from which a window is the high tone
ZAP_PLAYS = 3.0  # seconds a station plays before the next switch (its rewind buffer opens meanwhile)
RESIDENT = "playbin (resident)"
# The player's lines once it rode out a break: a new connection after a failure, or the rejoin
# behind the audio it had buffered when the server hung up (no failure, so no "Reconnected").
RECONNECTED = ("Reconnected to", "The server hung up; reconnecting behind the buffered audio")


# ---------------------------------------------------------------------------------------------
# The burst station: a tiny server of our own, because the test server paces from the first
# byte. It sends BURST_BYTES at once, as Icecast does, and then paces in real time.

def encode_clips(folder, duration):
    command = ["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error"]
    for frequency in (440, ZAP_TONES["high"]):
        command += ["-f", "lavfi", "-i", f"sine=frequency={frequency}:sample_rate={RATE}:duration={duration}"]
    outputs = {
        "mp3": (["-c:a", "libmp3lame", "-b:a", "128k", "-id3v2_version", "0", "-write_xing", "0",
                 "-f", "mp3"], "audio/mpeg"),
        "ogg": (["-c:a", "libvorbis", "-q:a", "3", "-f", "ogg"], "application/ogg"),
        "aac": (["-c:a", "aac", "-b:a", "96k", "-f", "adts"], "audio/aac"),
    }
    for name, (options, _) in outputs.items():
        command += ["-map", "0:a", "-ac", "2"] + options + ["-y", os.path.join(folder, "tone." + name)]
    # The zap's second station: the same MP3 at the high tone, told apart on the sink.
    command += ["-map", "1:a", "-ac", "2"] + outputs["mp3"][0] + ["-y", os.path.join(folder, "tone.mp3-high")]
    outputs["mp3-high"] = outputs["mp3"]
    subprocess.run(command, check=True)
    clips = {}
    for name, (_, content_type) in outputs.items():
        with open(os.path.join(folder, "tone." + name), "rb") as f:
            data = f.read()
        clips[name] = (data, content_type, len(data) / duration)
    return clips


def serve_burst(lifetime):
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    threading.Timer(lifetime, lambda: os._exit(0)).start()

    def watch_stdin():
        while sys.stdin.buffer.read(1):
            pass
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    with tempfile.TemporaryDirectory(prefix="zeffira-burst-") as folder:
        clips = encode_clips(folder, 60)

    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *_):
            pass

        def do_GET(self):
            clip = clips.get(self.path.lstrip("/"))
            if not clip:
                self.send_error(404)
                return
            data, content_type, rate = clip
            try:
                self.send_response(200)
                self.send_header("Content-Type", content_type)
                self.send_header("Cache-Control", "no-cache")
                self.end_headers()
                start = time.monotonic()
                sent = 0
                while True:
                    due = BURST_BYTES + int(rate * (time.monotonic() - start)) - sent
                    if due > 0:
                        out = bytearray()
                        while due > 0:
                            offset = sent % len(data)
                            take = min(due, len(data) - offset)
                            out += data[offset:offset + take]
                            sent += take
                            due -= take
                        self.wfile.write(bytes(out))
                        self.wfile.flush()
                    time.sleep(0.02)
            except (BrokenPipeError, ConnectionResetError, socket.timeout):
                pass

    class Server(http.server.ThreadingHTTPServer):
        daemon_threads = True

    server = Server(("127.0.0.1", 0), Handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


# ---------------------------------------------------------------------------------------------
# The zap's baseline: one playbin that stays, told to switch as an application built on it
# would (READY, the new URI, PLAYING). One URI a line on stdin; "switched" once it was told.

def resident_playbin():
    import gi
    gi.require_version("Gst", "1.0")
    from gi.repository import Gst
    Gst.init(None)
    playbin = Gst.ElementFactory.make("playbin", None)
    bus = playbin.get_bus()
    for line in sys.stdin:
        playbin.set_state(Gst.State.READY)
        playbin.set_property("uri", line.strip())
        playbin.set_state(Gst.State.PLAYING)
        print("switched", flush=True)
        while bus.pop():  # nothing waits on its messages
            pass
    playbin.set_state(Gst.State.NULL)


# ---------------------------------------------------------------------------------------------
# A real streaming server: Debian's icecast2 with a configuration of its own, fed by ffmpeg.

ICECAST_MOUNTS = {
    # mount: ffmpeg's encoder options, the format and the Content-Type it announces
    "mp3": (["-c:a", "libmp3lame", "-b:a", "128k"], "mp3", "audio/mpeg"),
    "aac": (["-c:a", "aac", "-b:a", "96k"], "adts", "audio/aac"),
    "ogg": (["-c:a", "libvorbis", "-q:a", "3"], "ogg", "application/ogg"),
}
ICECAST_BURST_FILL = 6.0  # seconds of source audio before the burst queue is full (64 KiB)
ICECAST_CONFIG = """<icecast>
  <hostname>127.0.0.1</hostname>
  <location>bench</location>
  <admin>bench@localhost</admin>
  <limits>
    <clients>100</clients>
    <sources>{sources}</sources>
    <queue-size>524288</queue-size>
    <client-timeout>30</client-timeout>
    <header-timeout>15</header-timeout>
    <source-timeout>10</source-timeout>
    <burst-on-connect>1</burst-on-connect>
    <burst-size>{burst}</burst-size>
  </limits>
  <authentication>
    <source-password>{password}</source-password>
    <admin-user>admin</admin-user>
    <admin-password>{password}</admin-password>
  </authentication>
  <listen-socket>
    <port>{port}</port>
    <bind-address>127.0.0.1</bind-address>
  </listen-socket>
  <fileserve>1</fileserve>
  <paths>
    <basedir>{folder}</basedir>
    <logdir>{folder}</logdir>
    <webroot>/usr/share/icecast2/web</webroot>
    <adminroot>/usr/share/icecast2/admin</adminroot>
  </paths>
  <logging>
    <accesslog>access.log</accesslog>
    <errorlog>error.log</errorlog>
    <loglevel>2</loglevel>
  </logging>
  <security>
    <chroot>0</chroot>{owner}
  </security>
</icecast>
"""


class Icecast:
    """icecast2 on 127.0.0.1 and one ffmpeg that encodes a tone in real time to its mounts.
    Both run under the benchmark's time limit and end with it. Icecast refuses to run as root,
    so as root it changes to nobody (its folder is writable for that); otherwise it runs as is."""

    def __init__(self, background, folder):
        self.background = background
        self.folder = os.path.join(folder, "icecast")
        os.makedirs(self.folder)
        if os.geteuid() == 0:
            # nobody must reach its folder (for the logs) through the benchmark's own.
            os.chmod(folder, 0o711)
            os.chmod(self.folder, 0o777)
        self.port = unused_port()
        self.password = "bench%d" % os.getpid()
        self.base = f"http://127.0.0.1:{self.port}"

    def start(self):
        owner = ""
        if os.geteuid() == 0:
            owner = "\n    <changeowner><user>nobody</user><group>nogroup</group></changeowner>"
        config = os.path.join(self.folder, "icecast.xml")
        with open(config, "w") as f:
            f.write(ICECAST_CONFIG.format(sources=len(ICECAST_MOUNTS), burst=BURST_BYTES - 1,
                                          password=self.password, port=self.port,
                                          folder=self.folder, owner=owner))
        os.chmod(config, 0o644)
        server = self.background.start(["icecast2", "-c", config], "icecast2", stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        wait_ready("icecast2", lambda: self._status() is not None, server)
        command = ["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-re", "-f", "lavfi",
                   "-i", f"sine=frequency=440:sample_rate={RATE}"]
        for mount, (options, form, content_type) in ICECAST_MOUNTS.items():
            command += ["-ac", "2"] + options + ["-content_type", content_type, "-f", form,
                                                 f"icecast://source:{self.password}@127.0.0.1:"
                                                 f"{self.port}/{mount}"]
        source = self.background.start(command, "ffmpeg (the Icecast source)", stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        wait_ready("the Icecast mounts", lambda: self._mounts() >= set(ICECAST_MOUNTS), source)
        # A listener gets the burst only once the source has filled it.
        time.sleep(ICECAST_BURST_FILL)

    def url(self, mount):
        return f"{self.base}/{mount}"

    def _status(self):
        try:
            with urllib.request.urlopen(self.base + "/status-json.xsl", timeout=2) as reply:
                return json.loads(reply.read().decode("utf-8", "replace"))
        except (OSError, ValueError):
            return None

    def _mounts(self):
        sources = ((self._status() or {}).get("icestats") or {}).get("source") or []
        if isinstance(sources, dict):
            sources = [sources]
        return {s.get("listenurl", "").rsplit("/", 1)[-1] for s in sources}

    def _admin(self, path):
        request = urllib.request.Request(self.base + path)
        token = base64.b64encode(f"admin:{self.password}".encode()).decode()
        request.add_header("Authorization", "Basic " + token)
        with urllib.request.urlopen(request, timeout=5) as reply:
            return reply.read().decode("utf-8", "replace")

    def drop_listeners(self, mount):
        """Hangs up on every listener of `mount`, as a server restart would; how many."""
        listing = self._admin(f"/admin/listclients?mount=/{mount}")
        ids = re.findall(r"<ID>(\d+)</ID>", listing)
        for client in ids:
            self._admin(f"/admin/killclient?mount=/{mount}&id={client}")
        return len(ids)


# ---------------------------------------------------------------------------------------------
# What leaves the sound server.

class SinkCapture:
    """Reads one pipe sink's FIFO for the whole run and watches it during a measurement.

    The sink is timed by the system clock, so it writes in real time in blocks of about 23 ms
    whether or not anything plays; a block's read time is when it left the sound server."""

    def __init__(self, name, fifo):
        self.name = name
        self.lock = threading.Lock()
        self.changed = threading.Condition(self.lock)
        # Read-write, so that opening it does not wait for the sound server to open its end.
        self.fd = os.open(fifo, os.O_RDWR)
        self.armed = False
        self.want = None
        self.other_after = 0.0  # seconds of the other tone heard after the wanted one began
        self.first_audio = None
        self.gaps = []  # (time, seconds) of dropouts after the first audio
        self.zero_run = 0  # bytes of exact silence up to the last byte read
        self.last_audio = time.monotonic()
        self.thread = threading.Thread(target=self._read, name="sink-" + name, daemon=True)
        self.thread.start()

    def _read(self):
        pending = b""
        while True:
            try:
                block = os.read(self.fd, 65536)
            except OSError:
                return
            if not block:
                return
            now = time.monotonic()
            block = pending + block
            usable = len(block) - len(block) % FRAME_BYTES
            pending = block[usable:]
            block = block[:usable]
            with self.lock:
                self._take(block, now)

    def _take(self, block, now):
        if not block:
            return
        if self.want and self.armed:
            self._take_tone(block, now)
            return
        stripped = block.lstrip(b"\0")
        if not stripped:
            self.zero_run += len(block)
            return
        self.last_audio = now
        if self.armed and self.first_audio is None:
            samples = array.array("h", block)
            if max(samples) > AUDIBLE or -min(samples) > AUDIBLE:
                self.first_audio = now
                self.changed.notify_all()
                self._scan_inside(block, now)
        elif self.armed:
            leading = len(block) - len(stripped)
            self._gap(self.zero_run + leading, now)
            self._scan_inside(block, now)
        self.zero_run = len(block) - len(block.rstrip(b"\0"))

    def _take_tone(self, block, now):
        """The zap's measurement: the first window of the tone wanted, and how much of the other
        tone was heard after it."""
        left = array.array("h", block)[0::2]
        for start in range(0, len(left) - ZAP_WINDOW // 2, ZAP_WINDOW):
            window = left[start:start + ZAP_WINDOW]
            if max(window) <= AUDIBLE and -min(window) <= AUDIBLE:
                continue
            crossings = sum((a < 0) != (b < 0) for a, b in zip(window, window[1:]))
            tone = "high" if crossings * ZAP_WINDOW >= ZAP_CROSSINGS * len(window) else "low"
            if self.first_audio is None:
                if tone == self.want:
                    self.first_audio = now
                    self.changed.notify_all()
            elif tone != self.want:
                self.other_after += len(window) / RATE

    def _scan_inside(self, block, now):
        # A large read can hold a whole dropout that touches neither end.
        if len(block) <= GAP_BYTES:
            return
        start = len(block) - len(block.lstrip(b"\0"))
        end = len(block.rstrip(b"\0"))
        for match in re.finditer(rb"\0{%d,}" % GAP_BYTES, block[start:end]):
            self._gap(match.end() - match.start(), now)

    def _gap(self, zero_bytes, now):
        if zero_bytes >= GAP_BYTES:
            self.gaps.append((now, zero_bytes / BYTES_PER_SECOND))

    def arm(self, want=None):
        """Starts a measurement: of the first audio, or with `want` ("low" or "high") of the first
        window of that tone."""
        with self.lock:
            self.armed = True
            self.want = want
            self.other_after = 0.0
            self.first_audio = None
            self.gaps = []
            self.zero_run = 0

    def disarm(self):
        """Ends the measurement; silence still running at the end counts as a dropout."""
        with self.lock:
            if self.armed and self.first_audio is not None:
                self._gap(self.zero_run, time.monotonic())
            self.armed = False
            return self.first_audio, list(self.gaps)

    def wait_first_audio(self, deadline, also=None):
        """The time of the first audio, or None at the deadline or once `also()` is true."""
        with self.lock:
            while self.first_audio is None:
                left = deadline - time.monotonic()
                if left <= 0 or (also and also()):
                    break
                self.changed.wait(min(left, 0.05))
            return self.first_audio

    def wait_quiet(self, seconds, limit):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            with self.lock:
                if time.monotonic() - self.last_audio >= seconds:
                    return True
            time.sleep(0.05)
        return False

    def close(self):
        try:
            os.close(self.fd)
        except OSError:
            pass


# ---------------------------------------------------------------------------------------------
# Programs under test.

class Bench:
    def __init__(self, args):
        self.args = args
        self.zeffira = os.path.abspath(args.zeffira)
        self.children = []
        self.captures = []
        self.folder = tempfile.mkdtemp(prefix="zeffira-bench-")
        # Everything started here is gone after the time limit, whatever happens to the benchmark.
        self.background = Background(args.time_limit + 60)
        self.pulse_server = None
        self.serial = 0
        self.results = Results()
        # Peer players join the comparison where they are installed.
        self.programs = (ZEFFIRA, BASELINE, LIVE_ONLY) + tuple(p for p in PEERS if shutil.which(p))
        self.icecast = None

    # -- set-up -------------------------------------------------------------------------------

    def check_tools(self):
        missing = missing_tools(("pulseaudio", "pactl", "gst-launch-1.0", "gst-inspect-1.0", "ffmpeg",
                                 "timeout", "icecast2", "Xvfb", "dbus-daemon")
                                + (("heaptrack",) if self.args.heaptrack else ()))
        probe = subprocess.run([sys.executable, "-c", "import dbus, gi; gi.require_version('Gst', '1.0')"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if probe.returncode:
            missing.append("python3-dbus and python3-gi with GStreamer's introspection data (gir1.2-gstreamer-1.0), "
                           "for the zap")
        if not os.access(self.zeffira, os.X_OK):
            missing.append(f"the zeffira binary ({self.zeffira}; build it first)")
        if not os.path.isfile(STREAM_SERVER):
            missing.append(f"the test stream server ({STREAM_SERVER})")
        if missing:
            raise Missing("missing: " + ", ".join(missing))
        for element in ("playbin", "souphttpsrc", "pulsesink"):
            if subprocess.run(["gst-inspect-1.0", "--exists", element], env=self.child_env()).returncode:
                raise Missing(f"missing: the GStreamer element {element}")

    def child_env(self, sink="bench"):
        """A launch's environment: new data, settings and cache folders, the private sound
        server, the shared plugin registry, and D-Bus addresses that lead nowhere."""
        self.serial += 1
        env = clean_env()
        # HOME and the runtime folder are shared, as on a desktop where they exist already: new
        # ones cost each launch of either program about 0.1 s of first-time set-up.
        env.update(fresh_dirs(os.path.join(self.folder, "shared"), ("HOME", "XDG_RUNTIME_DIR")))
        env.update(fresh_dirs(os.path.join(self.folder, f"child{self.serial}"),
                              ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME")))
        env.update({
            "PULSE_SINK": sink,
            # One plugin registry, built before the first measurement, for both programs.
            "GST_REGISTRY": os.path.join(self.folder, "gst-registry.bin"),
            # Nothing reaches the machine's own buses.
            "DBUS_SESSION_BUS_ADDRESS": no_bus(self.folder),
            "DBUS_SYSTEM_BUS_ADDRESS": no_bus(self.folder),
        })
        if self.pulse_server:
            env["PULSE_SERVER"] = self.pulse_server
        return env

    def start_pulse(self, sinks):
        modules = []
        for index in range(sinks):
            name = "bench" if index == 0 else f"bench{index}"
            fifo = os.path.join(self.folder, name + ".fifo")
            os.mkfifo(fifo)
            self.captures.append(SinkCapture(name, fifo))
            # System-clock timing makes the sink render in real time and write each block as
            # soon as it is mixed; without it the sink runs as fast as the reader drains it and
            # plays a live stream into underruns.
            modules.append(f"module-pipe-sink file={fifo} sink_name={name} format=s16le "
                           f"rate={RATE} channels=2 use_system_clock_for_timing=yes")
        self.pulse_server = start_pulse(self.background, os.path.join(self.folder, "pulse"), modules,
                                        no_bus(self.folder))
        subprocess.run(["pactl", "set-default-sink", "bench"], env=self.child_env(), check=True)

    def start_servers(self, own=True):
        self.icecast = Icecast(self.background, self.folder)
        self.icecast.start()
        self.stations = {f"Icecast {label}": self.icecast.url(codec) for codec, label in CODECS}
        if not own:
            return
        lifetime = str(int(self.args.time_limit + 60))
        paced = start_port_server(self.background, [sys.executable, STREAM_SERVER, "--lifetime", lifetime,
                                                    "--exit-on-stdin-eof"], "the test stream server")
        burst = start_port_server(self.background, [sys.executable, os.path.abspath(__file__),
                                                    "--burst-server", "--lifetime", lifetime], "the burst server")
        self.paced = f"http://127.0.0.1:{paced}"
        self.burst = f"http://127.0.0.1:{burst}"
        self.refused = f"http://127.0.0.1:{unused_port()}/mp3"
        self.stations.update({f"no burst {label}": f"{self.paced}/{codec}" for codec, label in CODECS})
        self.stations["burst MP3"] = f"{self.burst}/mp3"

    # -- launching ----------------------------------------------------------------------------

    def launch(self, program, url, sink="bench", wrapper=()):
        env = self.child_env(sink)
        if program in (ZEFFIRA, LIVE_ONLY):
            write_catalogue(env["XDG_DATA_HOME"], url)
            if program == LIVE_ONLY:
                settings = os.path.join(env["XDG_CONFIG_HOME"], "Zeffira", "settings.json")
                os.makedirs(os.path.dirname(settings), exist_ok=True)
                with open(settings, "w", encoding="utf-8") as f:
                    json.dump({"timeshiftMinutes": 0}, f)
            argv = [self.zeffira, "--headless", "--play", url]
        elif program == "mpv":
            argv = ["mpv", "--no-config", "--no-video", "--really-quiet", "--ao=pulse", url]
        else:
            argv = ["gst-launch-1.0", "-q", "playbin", "uri=" + url]
        child = Child(list(wrapper) + argv, env, program)
        self.children.append(child)
        return child

    def finish(self, child):
        child.stop()
        if child in self.children:
            self.children.remove(child)

    def record(self, key, program, value):
        self.results.record(key, program, value)

    def order(self, round_index):
        return rotation(self.programs, round_index)

    # -- measurements -------------------------------------------------------------------------

    def warm_up(self):
        log("warming up (plugin registry, page cache)")
        subprocess.run(["gst-inspect-1.0", "playbin"], env=self.child_env(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        capture = self.captures[0]
        for program in self.programs:
            for codec, label in CODECS:
                capture.arm()
                child = self.launch(program, self.stations[f"Icecast {label}"])
                first = capture.wait_first_audio(time.monotonic() + START_LIMIT,
                                                 also=lambda: child.exited_at is not None)
                self.finish(child)
                capture.disarm()
                if first is None:
                    text = (f"no audio reached the sound server from {program} playing {codec}; "
                            f"its output:\n{child.output()[-2000:]}")
                    if program == BASELINE:
                        raise Missing(text)
                    log("  " + text)
                capture.wait_quiet(QUIET_BEFORE_RUN, 3)

    def start_up(self, station):
        """Time to first audio, alone on the default sink; memory read a little later."""
        url = self.stations[station]
        capture = self.captures[0]
        for round_index in range(self.args.runs):
            for program in self.order(round_index):
                self.background.check()
                capture.wait_quiet(QUIET_BEFORE_RUN, 3)
                capture.arm()
                child = self.launch(program, url)
                first = capture.wait_first_audio(child.launched + START_LIMIT,
                                                 also=lambda: child.exited_at is not None)
                if first is not None:
                    self.record(("start", station), program, first - child.launched)
                    if program in (ZEFFIRA, LIVE_ONLY):
                        began = child.line_time("Starting playback")
                        if began is not None:
                            self.record(("launch", station), program, began - child.launched)
                    time.sleep(max(0.0, first + PSS_AFTER - time.monotonic()))
                    pss = child.memory_kib()[0]
                    if pss is not None:
                        self.record(("pss", station), program, pss / 1024)
                else:
                    self.record(("start", station), program, None)
                    log(f"  {program} gave no audio on {station} within {START_LIMIT:.0f} s")
                self.finish(child)
                capture.disarm()
                log(f"  start-up {station:<14} {program:<8} "
                    + (f"{first - child.launched:.3f} s" if first else "none"))

    def server_latency(self, station):
        """What no client can beat: a bare socket's time from connecting to the first byte of
        audio, asking for ICY metadata as GStreamer's HTTP source does."""
        url = urllib.parse.urlsplit(self.stations[station])
        for _ in range(self.args.runs):
            began = time.monotonic()
            with socket.create_connection((url.hostname, url.port), timeout=START_LIMIT) as sock:
                sock.sendall(f"GET {url.path} HTTP/1.1\r\nHost: {url.netloc}\r\n"
                             "Icy-MetaData: 1\r\nConnection: close\r\n\r\n".encode())
                received = b""
                while True:
                    block = sock.recv(65536)
                    if not block:
                        break
                    received += block
                    end = received.find(b"\r\n\r\n")
                    if end >= 0 and len(received) > end + 4:
                        self.record(("server", station), SERVER, time.monotonic() - began)
                        break
            time.sleep(0.2)

    def failures(self):
        cases = [("refused", self.refused), ("HTTP 404", f"{self.paced}/404"),
                 ("HTML page", f"{self.paced}/html")]
        for name, url in cases:
            for round_index in range(self.args.runs):
                for program in self.order(round_index):
                    self.background.check()
                    child = self.launch(program, url)
                    value = self.wait_failure(child, program, FAIL_LIMIT)
                    self.finish(child)
                    self.record(("fail", name), program, value)
                    log(f"  failure {name:<10} {program:<8} "
                        + (f"{value:.3f} s" if value is not None else "not reported"))

    def wait_failure(self, child, program, limit):
        deadline = child.launched + limit
        while time.monotonic() < deadline:
            value = self.failure_time(child, program)
            if value is not None:
                return value
            time.sleep(0.01)
        return None

    @staticmethod
    def failure_time(child, program):
        if program in (ZEFFIRA, LIVE_ONLY):
            when = child.line_time("Player item failed")
        else:
            when = child.exited_at
        return None if when is None else when - child.launched

    def steady_rounds(self):
        """Plays every steady station with every program side by side, each on its own pipe
        sink, for the steady phase; stalled stations are waited on meanwhile."""
        stalls = [("stall", f"{self.paced}/stall"),
                  ("headers, stall", f"{self.paced}/headers-then-stall")]
        duration = self.args.steady
        for round_index in range(self.args.runs):
            log(f"  steady round {round_index + 1}/{self.args.runs} ({duration:.0f} s of playing)")
            self.background.check()
            players = []
            sinks = iter(self.captures)
            for program in self.order(round_index):
                for station in STEADY_STATIONS:
                    capture = next(sinks)
                    capture.arm()
                    players.append({"station": station, "program": program, "capture": capture,
                                    "child": self.launch(program, self.stations[station], capture.name)})
                    time.sleep(0.1)
            stalled = []
            for program in (ZEFFIRA, BASELINE):
                for name, url in stalls:
                    stalled.append((name, program, self.launch(program, url)))
            try:
                self.run_round(players, stalled, duration)
            finally:
                for player in players:
                    self.finish(player["child"])
                for _, _, child in stalled:
                    self.finish(child)
                for capture in self.captures:
                    capture.disarm()
            for capture in self.captures:
                capture.wait_quiet(QUIET_BEFORE_RUN, 3)

    def run_round(self, players, stalled, duration):
        pending_stalls = list(stalled)
        while True:
            now = time.monotonic()
            busy = False
            for p in players:
                if "done" in p:
                    continue
                busy = True
                child, capture = p["child"], p["capture"]
                first = capture.first_audio
                if first is None:
                    if now - child.launched > START_LIMIT or child.exited_at is not None:
                        p["done"] = True
                        log(f"    {p['program']} gave no audio on {p['station']}")
                        self.record(("cpu", p["station"]), p["program"], None)
                        self.record(("gaps", p["station"]), p["program"], None)
                    continue
                if "cpu0" not in p and now >= first + self.args.settle:
                    p["cpu0"], p["t0"] = child.cpu_seconds(), now
                if "cpu0" in p and now >= p["t0"] + duration:
                    cpu1 = child.cpu_seconds()
                    alive = child.exited_at is None and cpu1 is not None and p["cpu0"] is not None
                    _, gaps = capture.disarm()
                    p["done"] = True
                    self.record(("cpu", p["station"]), p["program"],
                                100 * (cpu1 - p["cpu0"]) / (now - p["t0"]) if alive else None)
                    self.record(("gaps", p["station"]), p["program"], len(gaps) if alive else None)
                    if gaps:
                        log(f"    {p['program']} on {p['station']}: dropouts of "
                            + ", ".join(f"{d * 1000:.0f} ms at +{t - first:.1f} s" for t, d in gaps))
                    if not alive:
                        log(f"    {p['program']} on {p['station']} stopped playing:\n"
                            + child.output()[-1500:])
            for entry in list(pending_stalls):
                name, program, child = entry
                value = self.failure_time(child, program)
                if value is not None or now - child.launched > STALL_LIMIT:
                    self.record(("fail", name), program, value)
                    self.finish(child)
                    pending_stalls.remove(entry)
            if not busy and not pending_stalls:
                return
            time.sleep(0.02)

    # -- zap ----------------------------------------------------------------------------------

    def zap(self):
        """A station clicked in the running tray's menu (dbusmenu Event) to its first sample at
        the sound server, against a resident playbin told to switch; both burst stations, each
        program playing all along on a clock-paced pipe sink of its own."""
        import dbus
        display = start_xvfb(self.background)
        stations = {"low": self.stations["burst MP3"], "high": f"{self.burst}/mp3-high"}
        sinks = iter(self.captures)
        players = {}
        for program in (ZEFFIRA, LIVE_ONLY, RESIDENT):
            capture = next(sinks)
            env = self.child_env(capture.name)
            if program == RESIDENT:
                child = Child([sys.executable, os.path.abspath(__file__), "--resident-playbin"], env, program,
                              stdin=subprocess.PIPE)
                players[program] = (child, capture, lambda tone, c=child: self.tell(c, stations[tone]))
                continue
            # A session of its own: the player runs once per session bus.
            folder = os.path.join(self.folder, program)
            os.makedirs(folder)
            address = start_session_bus(self.background, folder)
            watcher = TrayWatcher(self.background, address, self.args.time_limit + 60)
            bus = dbus.bus.BusConnection(address)
            env.update(DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=address)
            folder = os.path.join(env["XDG_DATA_HOME"], "Zeffira")
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "stations.json"), "w") as f:
                json.dump([{"name": "Zap", "stations": [{"name": "Zap " + tone, "url": url}
                                                        for tone, url in stations.items()]}], f)
            if program == LIVE_ONLY:
                settings = os.path.join(env["XDG_CONFIG_HOME"], "Zeffira", "settings.json")
                os.makedirs(os.path.dirname(settings), exist_ok=True)
                with open(settings, "w") as f:
                    json.dump({"timeshiftMinutes": 0}, f)
            child = Child([self.zeffira], env, program)
            self.children.append(child)
            _, item = watcher.wait(child, START_LIMIT)
            if item is None:
                raise Missing(f"{program}'s tray item did not register:\n{child.output()[-2000:]}")
            name, path = item
            menu_path = dbus.Interface(bus.get_object(name, path), "org.freedesktop.DBus.Properties").Get(
                "org.kde.StatusNotifierItem", "Menu")
            menu = dbus.Interface(bus.get_object(name, menu_path), "com.canonical.dbusmenu")
            ids = menu_ids(menu.GetLayout(0, -1, [])[1])

            def click(tone, menu=menu, ids=ids):
                menu.Event(ids["Zap " + tone], "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
            players[program] = (child, capture, click)
        self.children.append(players[RESIDENT][0])
        # Each starts on the low tone; every switch after that is measured.
        for program, (child, capture, switch) in players.items():
            capture.arm("low")
            switch("low")
            if capture.wait_first_audio(time.monotonic() + START_LIMIT) is None:
                raise Missing(f"{program} gave no audio on the zap's first station:\n{child.output()[-2000:]}")
        tone = "low"
        for round_index in range(2 * self.args.runs):
            tone = "high" if tone == "low" else "low"
            for program in rotation(tuple(players), round_index):
                child, capture, switch = players[program]
                self.background.check()
                time.sleep(ZAP_PLAYS)
                capture.arm(tone)
                sent = time.monotonic()
                switch(tone)
                first = capture.wait_first_audio(sent + START_LIMIT)
                time.sleep(0.5)  # what of the old station still comes after the new one began
                capture.disarm()
                self.record(("zap", "burst MP3"), program, None if first is None else first - sent)
                self.record(("zap old", "burst MP3"), program, capture.other_after)
                log(f"  zap to {tone:<4} {program:<18} "
                    + (f"{first - sent:.3f} s" if first else "no audio")
                    + (f", old station heard {capture.other_after * 1000:.0f} ms after" if capture.other_after else ""))
        for child, _, _ in players.values():
            self.finish(child)

    @staticmethod
    def tell(child, url):
        child.proc.stdin.write((url + "\n").encode())
        child.proc.stdin.flush()

    # -- soak ---------------------------------------------------------------------------------

    def soak(self, minutes):
        """Plays the Icecast MP3 station for `minutes`, the server hanging up on it every
        --drop-every seconds; PSS, private memory and CPU every SOAK_PERIOD seconds."""
        # The plugin registry is built before, not by the player under test: under heaptrack that
        # took longer than the player waits for a station's first data.
        subprocess.run(["gst-inspect-1.0", "playbin"], env=self.child_env(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        capture = self.captures[0]
        capture.arm()
        profile = self.args.heaptrack
        wrapper = ("heaptrack", "-o", os.path.abspath(profile)) if profile else ()
        child = self.launch(ZEFFIRA, self.stations["Icecast MP3"], wrapper=wrapper)
        # Under heaptrack the figures are the player's own process, not the wrapper script's.
        if profile and not child.follow(self.zeffira, START_LIMIT):
            raise Missing("heaptrack did not start the player:\n" + child.output()[-2000:])
        if capture.wait_first_audio(child.launched + START_LIMIT) is None:
            raise Missing("the player gave no audio on the Icecast MP3 station:\n" + child.output()[-2000:])
        began = time.monotonic()
        end = began + minutes * 60
        next_drop = began + self.args.drop_every
        drops, recovered, samples = 0, 0, []
        cpu_before, at_before = child.cpu_seconds(), began
        log(f"soak: {minutes:g} min on Icecast MP3, the server hanging up every "
            f"{self.args.drop_every:.0f} s; a sample every {SOAK_PERIOD:.0f} s")
        while time.monotonic() < end:
            self.background.check()
            due = min(end, at_before + SOAK_PERIOD)
            while time.monotonic() < due:
                if time.monotonic() >= next_drop:
                    dropped_at = time.monotonic()
                    reconnects = reconnect_lines(child)
                    dropped = self.icecast.drop_listeners("mp3") > 0
                    drops += dropped
                    next_drop = dropped_at + self.args.drop_every
                    # Ridden out: the player reconnected and audio flows after that.
                    deadline = dropped_at + 20
                    back = False
                    while dropped and not back and time.monotonic() < deadline:
                        time.sleep(0.1)
                        again = reconnect_lines(child) > reconnects
                        back = again and time.monotonic() - capture.last_audio < 0.2
                    recovered += back
                    log(f"  +{dropped_at - began:5.0f} s  "
                        + ("no listener to hang up on" if not dropped else
                           "server hung up; reconnected and playing" if back else
                           "server hung up; NOT playing again within 20 s"))
                time.sleep(0.1)
            if child.exited_at is not None:
                raise Missing("the player quit during the soak:\n" + child.output()[-2000:])
            now, cpu = time.monotonic(), child.cpu_seconds()
            fields = child.memory_fields()
            if cpu is None or "Pss" not in fields:
                break
            # Written pages (heap, stacks, buffers) grow with a leak whatever else runs; PSS
            # also moves when other processes map or drop the same libraries.
            written = fields.get("Private_Dirty", 0) + fields.get("Swap", 0)
            samples.append((now - began, fields["Pss"] / 1024, written / 1024,
                            100 * (cpu - cpu_before) / (now - at_before)))
            cpu_before, at_before = cpu, now
            log(f"  +{now - began:5.0f} s  PSS {samples[-1][1]:6.1f} MiB  written {samples[-1][2]:6.1f} MiB  "
                f"CPU {samples[-1][3]:5.2f} %")
        playing = time.monotonic() - capture.last_audio < 1.0
        # heaptrack writes the rest of its profile once the player has ended.
        child.stop(limit=300 if profile else 5)
        self.finish(child)
        capture.disarm()
        self.soak_report(minutes, samples, drops, recovered, playing)
        if profile:
            written = re.findall(r'heaptrack output will be written to "(.+)"', child.output())
            print(f"heaptrack profile: {written[0] if written else profile + '.*'}"
                  " (heaptrack_print --print-leaks --print-peaks FILE)")

    def soak_report(self, minutes, samples, drops, recovered, playing):
        if len(samples) < 3:
            raise Missing("the soak was too short for a trend (fewer than 3 samples)")
        rows = []
        for name, column in (("PSS", 1), ("written memory (Private_Dirty + Swap)", 2)):
            points = [(t, s[column]) for s in samples for t in (s[0],)]
            slope, noise = trend(points)
            half = trend(points[len(points) // 2:])[0] if len(points) >= 6 else None
            rows.append((f"{name} growth per hour", f"{slope * 3600:+.2f} MiB",
                         f"{half * 3600:+.2f} MiB" if half is not None else "-",
                         f"{points[0][1]:.1f} -> {points[-1][1]:.1f} MiB", f"+-{noise:.2f} MiB"))
        cpus = [s[3] for s in samples]
        rows.append(("CPU (median of the samples)", f"{statistics.median(cpus):.2f} %", "",
                     f"{min(cpus):.2f} to {max(cpus):.2f} %", ""))
        rows.append(("server hang-ups / playing again", f"{drops} / {recovered}", "", "", ""))
        rows.append(("playing at the end", "yes" if playing else "NO", "", "", ""))
        print_table(f"Soak: zeffira on Icecast MP3 for {minutes:g} min, {len(samples)} samples",
                    ("measurement", "whole soak", "second half", "first -> last", "noise"), rows,
                    "growth: least-squares slope of the samples, scaled to an hour; noise: the "
                    "standard deviation of the samples around that line. Written memory is what a "
                    "leak grows; PSS also moves when other processes map or drop the same "
                    "libraries. A short soak scales a few minutes to an hour: read it together "
                    "with the noise.")

    # -- report -------------------------------------------------------------------------------

    def report(self, start_timeout):
        stall_bound = start_timeout + 0.5
        rows = []
        values, median = self.results.values, self.results.median
        peers = [p for p in self.programs if p not in (ZEFFIRA, BASELINE)]

        def spread(key, program):
            got = [v for v in values(key, program) if v is not None]
            return max(got) / min(got) if len(got) > 1 and min(got) > 0 else None

        def row(name, key, unit, target, check, baseline=BASELINE):
            z, b = median(key, ZEFFIRA), median(key, baseline)
            ratio = z / b if z is not None and b else None
            failed_runs = self.results.failed(key, ZEFFIRA)
            if z is None:
                verdict = f"over ({failed_runs} failed)" if failed_runs else "-"
            else:
                verdict = "ok" if check(z, ratio) else "over"
            b_text = fmt(b, unit)
            if b is None and values(key, baseline):
                b_text = "none" if key[0] != "fail" else f"> {STALL_LIMIT:.0f} s"
            cells = [name, fmt(z, unit), b_text, ratio_text(ratio)]
            for peer in peers:
                p = median(key, peer)
                cells += [fmt(p, unit), ratio_text(z / p if z is not None and p else None)]
            zs, bs = spread(key, ZEFFIRA), spread(key, baseline)
            cells += [f"{zs:.2f} / {bs:.2f}" if zs and bs else "", target, verdict]
            rows.append(tuple(cells))
            summarise("playback", name, fmt(z, unit), b_text, ratio_text(ratio), target, verdict)

        def ratio_at_most(limit):
            return lambda z, r: r is not None and r <= limit

        for _, label in CODECS:
            station = f"Icecast {label}"
            row(f"first audio, {station}", ("start", station), "s", "information", lambda z, r: True)
            server = median(("server", station), SERVER)
            rows.append((f"  of which Icecast's own latency", fmt(server, "s"))
                        + ("",) * (len(rows[0]) - 2))
            # What the client itself costs: its whole start less the server's latency to the
            # first byte, which no client can beat.
            if server is not None:
                for program in self.programs:
                    start = median(("start", station), program)
                    self.results.values_by_key.setdefault(("client", station), {})[program] = (
                        [None] if start is None else [start - server])
            row(f"  the client's share, {station}", ("client", station), "s", "<= 0.6x", ratio_at_most(0.6))
        row("first audio, burst MP3 (own server)", ("start", "burst MP3"), "s", "<= 0.6x",
            ratio_at_most(0.6))
        for _, label in CODECS:
            row(f"first audio, no burst {label}", ("start", f"no burst {label}"), "s", "<= 0.4 s",
                lambda z, r: z <= 0.4)
        launch = [v for station in self.stations for v in values(("launch", station), ZEFFIRA)]
        if launch:
            rows.append(("  of which launch to 'Starting playback'", fmt(statistics.median(launch), "s"))
                        + ("",) * (len(rows[0]) - 2))
        for station in STEADY_STATIONS:
            limit = 1.1 if station.startswith("no burst") else 1.0
            row(f"CPU, {station}", ("cpu", station), "%", f"<= {limit:.1f}x", ratio_at_most(limit))
        for station in [s for s in self.stations if s != "burst MP3"]:
            limit = 1.3 if station.endswith("Ogg") else 1.0
            row(f"PSS, {station}", ("pss", station), "MiB", f"<= {limit:.1f}x", ratio_at_most(limit))
        row("zap, burst MP3 (menu click; baseline: playbin told to switch)", ("zap", "burst MP3"), "s",
            "<= 1.0x", ratio_at_most(1.0), baseline=RESIDENT)
        for program in (ZEFFIRA, RESIDENT):
            heard = [v for v in values(("zap old", "burst MP3"), program) if v is not None]
            cells = [f"  the old station heard after the new one began, {program} (most of any run)",
                     fmt(max(heard), "ms") if heard else "-"] + [""] * (len(rows[0]) - 4)
            ok = bool(heard) and max(heard) == 0
            rows.append(tuple(cells + ["0 ms" if program == ZEFFIRA else "information",
                                       ("ok" if ok else "over") if program == ZEFFIRA else ""]))
            if program == ZEFFIRA:
                summarise("playback", cells[0].strip(), cells[1], "", "", "0 ms", "ok" if ok else "over")
        for station in STEADY_STATIONS:
            key = ("gaps", station)
            z, b = values(key, ZEFFIRA), values(key, BASELINE)

            def dropouts(got):
                if not got:
                    return "-"
                text = f"{sum(v for v in got if v is not None)} in {len(got)} runs"
                stopped = sum(v is None for v in got)
                return text + (f", {stopped} stopped" if stopped else "")

            ok = bool(z) and None not in z and sum(z) == 0
            cells = [f"dropouts > 50 ms, {station}", dropouts(z), dropouts(b), ""]
            for peer in peers:
                cells += [dropouts(values(key, peer)), ""]
            rows.append(tuple(cells + ["", "none", "ok" if ok else "over"]))
            summarise("playback", cells[0], dropouts(z), dropouts(b), "", "none", "ok" if ok else "over")
        for name in ("refused", "HTTP 404", "HTML page"):
            row(f"failure, {name}", ("fail", name), "s", "< 1 s", lambda z, r: z < 1.0)
        for name in ("stall", "headers, stall"):
            row(f"failure, {name}", ("fail", name), "s", f"<= {stall_bound:.1f} s",
                lambda z, r: z <= stall_bound)

        header = ["measurement", "zeffira", "playbin", "ratio"]
        for peer in peers:
            header += [peer, "ratio"]
        header += ["max/min z / p", "target", ""]
        missing_peers = [p for p in PEERS if p not in peers]
        print_table(
            f"Playback: zeffira --headless against gst-launch-1.0 playbin"
            + "".join(f" and {p}" for p in peers) + f", medians of {self.args.runs} runs each; "
            f"steady phase {self.args.steady:.0f} s after the first {self.args.settle:.0f} s of playing",
            tuple(header), rows,
            "first audio: launch to the first non-silent sample leaving the sound server. "
            "Icecast: icecast2 on loopback with its 64 KiB burst, fed by ffmpeg; no burst: the test "
            "server, paced from the first byte; burst MP3: the benchmark's own burst server. "
            "dropouts: exact silence over 50 ms after the first audio; 'stopped': the program "
            "quit or went silent before the steady phase ended. "
            "CPU: share of one core while playing, every program and station side by side. "
            f"PSS: read alone, {PSS_AFTER:.0f} s after the first audio. failure: launch to "
            "'Player item failed' (others: to their error exit). stall bound: kStartTimeout "
            f"({start_timeout:.1f} s) + 0.5 s for start-up and the watchdog's period. max/min: the "
            "spread of zeffira's and playbin's runs, a measure of the noise. Icecast's own latency: "
            "a bare socket's time from connecting to the first byte of audio, which no player "
            "can beat. The ratios are "
            "against playbin"
            + (f"; {', '.join(missing_peers)} not installed, not measured." if missing_peers else "."))

    def cleanup(self):
        for child in list(self.children):
            child.stop()
        self.background.stop()
        for capture in self.captures:
            capture.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def reconnect_lines(child):
    output = child.output()
    return sum(output.count(line) for line in RECONNECTED)


def trend(points):
    """Least-squares slope (per second) through (t, value) points and the standard deviation
    of the points around the line."""
    n = len(points)
    mean_t = sum(t for t, _ in points) / n
    mean_v = sum(v for _, v in points) / n
    var_t = sum((t - mean_t) ** 2 for t, _ in points)
    slope = sum((t - mean_t) * (v - mean_v) for t, v in points) / var_t if var_t else 0.0
    residuals = [v - (mean_v + slope * (t - mean_t)) for t, v in points]
    noise = (sum(r * r for r in residuals) / n) ** 0.5
    return slope, noise


def start_timeout_seconds():
    """The player's own bound for a station that connects and sends nothing, read from the
    source wherever under src/ the backend's header lives."""
    for folder, _, files in sorted(os.walk(os.path.join(SOURCE_ROOT, "src"))):
        if BACKEND_HEADER in files:
            with open(os.path.join(folder, BACKEND_HEADER)) as f:
                match = re.search(r"kStartTimeout\{(\d+)\}", f.read())
            if match:
                return int(match.group(1)) / 1000
    raise Missing(f"GstStreamBackend::kStartTimeout (in milliseconds) in src/.../{BACKEND_HEADER}")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zeffira", default=os.path.join(SOURCE_ROOT, "build", "src", "zeffira"),
                        help="the zeffira binary (default: build/src/zeffira)")
    parser.add_argument("--quick", action="store_true",
                        help="3 runs each and a 10 s steady phase")
    parser.add_argument("--runs", type=int, help="runs of each measurement per program")
    parser.add_argument("--steady", type=float, help="seconds of the steady phase")
    parser.add_argument("--settle", type=float,
                        help="seconds of playing before the steady phase's CPU is counted (default 60, "
                             "--quick 20): the first minute, in which a player may build its reserve, "
                             "is left out")
    parser.add_argument("--soak", type=float, metavar="MINUTES",
                        help="instead of the benchmark: play the Icecast MP3 station for MINUTES, "
                             "the server hanging up every --drop-every seconds, and report the "
                             "growth of memory per hour")
    parser.add_argument("--drop-every", type=float, default=180.0, metavar="SECONDS",
                        help="seconds between the server's hang-ups in the soak (default 180)")
    parser.add_argument("--zap-only", action="store_true",
                        help="only the zap: the tray's menu switching between two stations")
    parser.add_argument("--heaptrack", metavar="FILE",
                        help="with --soak: run the player under heaptrack, its profile written to "
                             "FILE.zst (or .gz)")
    parser.add_argument("--burst-server", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--resident-playbin", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--lifetime", type=float, default=600, help=argparse.SUPPRESS)
    args = parser.parse_args()

    if args.burst_server:
        serve_burst(args.lifetime)
        return 0
    if args.resident_playbin:
        resident_playbin()
        return 0

    args.runs = args.runs or (3 if args.quick else 5)
    args.steady = args.steady or (10.0 if args.quick else 30.0)
    args.settle = args.settle if args.settle is not None else (20.0 if args.quick else 60.0)
    programs = 2 + len(PEERS)
    stations = 3 * len(CODECS) + 1
    # Everything the benchmark starts is gone after this, whatever happens to the benchmark.
    if args.soak:
        args.time_limit = 120 + args.soak * 60 + (300 if args.heaptrack else 0)
    else:
        args.time_limit = 2 * (90 + args.runs * programs * (stations * 4 + 3 * 2)
                               + args.runs * (args.steady + args.settle + 20)
                               + args.runs * 2 * 3 * (ZAP_PLAYS + 5))

    bench = Bench(args)

    def body():
        start_timeout = start_timeout_seconds()
        bench.check_tools()
        began = time.monotonic()
        if args.soak:
            bench.start_servers(own=False)
            bench.start_pulse(1)
            bench.soak(args.soak)
            print(f"(soak took {time.monotonic() - began:.0f} s)")
            return
        bench.start_servers()
        bench.start_pulse(len(STEADY_STATIONS) * len(bench.programs))
        if args.zap_only:
            bench.zap()
            bench.report(start_timeout)
            return
        bench.warm_up()
        log("start-up (alone on the sink)")
        for station in bench.stations:
            bench.start_up(station)
            if station.startswith("Icecast"):
                bench.server_latency(station)
        log("failure detection")
        bench.failures()
        log("steady playback, every program side by side, each station on its own sink")
        bench.steady_rounds()
        log("zap: a station clicked in the tray's menu, against a resident playbin switching")
        bench.zap()
        bench.report(start_timeout)
        print(f"(benchmark took {time.monotonic() - began:.0f} s)")

    return run("playback", bench.cleanup, body)


if __name__ == "__main__":
    sys.exit(main())
