"""A private desktop with a running screen reader: on top of PrivateDesktop an AT-SPI bus, a
PulseAudio null sink, speech-dispatcher with espeak-ng and Orca 43 in Russian, all started for one
test and stopped by their process ids at its end. What Orca says is read from its debug log, as it
says it: its "SPEECH OUTPUT" lines and the sentences of a Say All.

Nothing here touches another process: the copy of Orca that runs is private (it neither looks for
nor kills other Orca processes, and names itself so that no other Orca finds it), every runtime
folder is a fresh temporary one, and the X display is the one Xvfb picks itself. The caller runs
inside a D-Bus session of its own (dbus-run-session).
"""
import gzip
import os
import re
import shutil
import subprocess

from private_desktop import DesktopError, PrivateDesktop, wait_until

ORCA = "/usr/bin/orca"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

_SPEECH = " - SPEECH OUTPUT: '"
_SAY_ALL = re.compile(r" - DEFAULT SAY ALL: \[[^]]*\] '")
# What follows an utterance's closing quote: a voice's name, the voice's settings, a Say All's
# offsets.
_AFTER = re.compile(r"'(?: voice=\S+)? ?(?:\{.*\}|None)?(?: \(\d+-\d+, current: \d+\))?$", re.S)


def _utterance(logged):
    start = logged.find(_SPEECH)
    if start >= 0:
        text = logged[start + len(_SPEECH):]
    else:
        text = logged[_SAY_ALL.search(logged).end():]
    end = _AFTER.search(text)
    return text[:end.start()] if end else text


def is_key_echo(utterance):
    """Orca echoes keys by name followed by their locking state, empty but for its space
    ("табуляция ", "левый shift "): not the program's words."""
    return utterance.endswith(" ")


def private_orca(directory):
    """A copy of Orca's starter that runs beside any other Orca: it skips the check for other
    Orca processes, calls itself "figuron-orca" (so that no `pgrep -x orca` of another Orca finds
    it), and writes its debug log line by line. Fails when the starter no longer reads as
    expected, rather than running a copy that would disturb other sessions."""
    with open(ORCA, encoding="utf-8") as starter:
        text = starter.read()
    edits = [
        ("    if otherOrcas():\n", "    if False:  # a private copy: other Orcas are theirs\n"),
        ("setProcessName('orca')", "setProcessName('figuron-orca')"),
        ("open(args.debug_file, 'w')", "open(args.debug_file, 'w', buffering=1)"),
    ]
    for old, new in edits:
        if text.count(old) != 1:
            raise DesktopError("%s no longer holds %r; no private copy can be made" % (ORCA, old))
        text = text.replace(old, new)
    path = os.path.join(directory, "figuron-orca")
    with open(path, "w", encoding="utf-8") as copy:
        copy.write(text)
    os.chmod(path, 0o755)
    return path


class OrcaSession(PrivateDesktop):
    def __init__(self, screen="1024x768x24", artifacts=None):
        super().__init__(screen, artifacts)
        self.log_path = os.path.join(self.dir, "orca-debug.log")
        self._log_offset = 0
        self._pending = ""
        self.spoken = []  # every utterance so far, in order

    def start(self):
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            raise DesktopError("no D-Bus session: run under dbus-run-session")
        for tool in (ORCA, BUS_LAUNCHER, "/usr/bin/pulseaudio", "/usr/bin/speech-dispatcher",
                     "/usr/bin/localedef", "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"):
            if not os.path.exists(tool):
                raise DesktopError("%s is not installed (see build.sh's test packages)" % tool)
        super().start()
        env = self.env

        # Russian for Orca's own words (role names, states), without touching the system.
        locales = os.path.join(self.dir, "locale")
        os.makedirs(locales)
        subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8",
                        os.path.join(locales, "ru_RU.UTF-8")],
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not os.path.isdir(os.path.join(locales, "ru_RU.UTF-8")):
            raise DesktopError("localedef could not make ru_RU.UTF-8 (package locales)")

        # The accessibility bus, with its registry.
        self.spawn("at-spi-bus", [BUS_LAUNCHER, "--launch-immediately"])
        wait_until(lambda: subprocess.run(
            ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL).returncode == 0, 15, "the accessibility bus")

        # A sound server of its own with a null sink: without one, the speech module cannot open
        # its output and Orca stops after two utterances.
        pulse = os.path.join(self.dir, "pulse")
        os.makedirs(pulse)
        with open(os.path.join(pulse, "server.pa"), "w") as script:
            script.write("load-module module-null-sink sink_name=voice\nset-default-sink voice\n"
                         "load-module module-native-protocol-unix socket=%s/native "
                         "auth-anonymous=1\n" % pulse)
        self.spawn("pulseaudio", ["pulseaudio", "-n", "-F", os.path.join(pulse, "server.pa"),
                                  "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                                  "--use-pid-file=no", "--log-target=stderr"],
                   env=dict(env, PULSE_RUNTIME_PATH=os.path.join(pulse, "rt")))
        wait_until(lambda: os.path.exists(os.path.join(pulse, "native")), 15, "PulseAudio")
        env.update(PULSE_SERVER="unix:%s/native" % pulse,
                   PULSE_RUNTIME_PATH=os.path.join(pulse, "client"),
                   PULSE_COOKIE=os.path.join(pulse, "cookie"))

        # Speech-dispatcher as this session's child, on the socket Orca's client looks for.
        speechd = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher")
        os.makedirs(os.path.join(speechd, "log"))
        socket = os.path.join(speechd, "speechd.sock")
        self.spawn("speech-dispatcher", [
            "speech-dispatcher", "-s", "-t", "0", "-c", "unix_socket", "-S", socket,
            "-P", os.path.join(speechd, "speechd.pid"), "-L", os.path.join(speechd, "log")])
        wait_until(lambda: os.path.exists(socket), 15, "speech-dispatcher")
        env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

        orca = private_orca(self.dir)
        self.spawn("orca", ["/usr/bin/python3", orca, "--debug-file=" + self.log_path,
                            "-u", os.path.join(env["HOME"], "orca")],
                   env=dict(env, LOCPATH=locales, LANG="ru_RU.UTF-8", LANGUAGE="ru"))
        wait_until(lambda: self._log_contains("ORCA: Starting ATSPI registry."), 40,
                   "Orca to start")

    def _log_contains(self, text):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return text in log.read()
        except FileNotFoundError:
            return False

    def keep_artifacts(self):
        if self.artifacts and os.path.exists(self.log_path):
            os.makedirs(self.artifacts, exist_ok=True)
            with open(self.log_path, "rb") as log, \
                    gzip.open(os.path.join(self.artifacts, "orca-debug.log.gz"), "wb") as kept:
                shutil.copyfileobj(log, kept)

    def poll(self):
        """Reads the utterances logged since the last call; returns them."""
        try:
            with open(self.log_path, "rb") as log:
                log.seek(self._log_offset)
                chunk = log.read()
        except FileNotFoundError:
            return []
        self._log_offset += len(chunk)
        text = self._pending + chunk.decode("utf-8", errors="replace")
        lines = text.split("\n")
        self._pending = lines.pop()  # an unfinished line waits for its end
        new = []
        current = None
        for line in lines + [None]:
            # A logged text's further lines are indented by the timestamp's width.
            if current is not None and line is not None and line.startswith(" " * 18):
                current.append(line[18:])
                continue
            if current is not None:
                new.append(_utterance("\n".join(current)))
                current = None
            if line is not None and (_SPEECH in line or _SAY_ALL.search(line)):
                current = [line]
        self.spoken.extend(new)
        return new
