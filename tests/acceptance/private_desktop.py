"""A desktop of one test's own: an Xvfb on a display it picks itself, the openbox window manager,
and fresh home and runtime folders, all stopped by their process ids when the test ends. What the
tests of the built program in Python share (see orca_session.py for a screen reader on top).
"""
import os
import shutil
import signal
import subprocess
import tempfile
import time


class DesktopError(RuntimeError):
    pass


def wait_until(predicate, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise DesktopError("gave up waiting for " + what)


def start_xvfb(screen="1024x768x24", **popen):
    """An Xvfb on the display it picks (-displayfd); the process and the display's name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
        pass_fds=(write_end,), **popen)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 1)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        raise DesktopError("Xvfb did not start")
    return server, ":" + number.decode().strip()


class PrivateDesktop:
    """Starts the X server and the window manager; stop() (or leaving a `with` block) stops every
    process it started, in reverse order, and removes its folders."""

    def __init__(self, screen="1024x768x24", artifacts=None):
        self.screen = screen
        self.artifacts = artifacts
        self.processes = []  # (name, Popen), in the order started
        self.dir = tempfile.mkdtemp(prefix="figuron-desktop-")
        self.env = None
        self.display = None

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def spawn(self, name, args, env=None, **popen):
        log = open(os.path.join(self.dir, name + ".log"), "wb")
        process = subprocess.Popen(args, env=env or self.env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, **popen)
        log.close()
        self.processes.append((name, process))
        return process

    def start(self):
        for tool in ("/usr/bin/Xvfb", "/usr/bin/openbox", "/usr/bin/xdotool"):
            if not os.path.exists(tool):
                raise DesktopError("%s is not installed (see build.sh's test packages)" % tool)
        home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "runtime")
        for path in (home, runtime):
            os.makedirs(path, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "PULSE_", "SPEECHD_", "XDG_", "LC_", "WAYLAND"))}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"), LANG="C.UTF-8")
        env.pop("DISPLAY", None)
        self.env = env
        log = open(os.path.join(self.dir, "xvfb.log"), "wb")
        server, self.display = start_xvfb(self.screen, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        self.processes.append(("xvfb", server))
        env["DISPLAY"] = self.display
        self.spawn("openbox", ["openbox", "--sm-disable"])
        # Openbox is there once its own (unmapped) window of its class is.
        wait_until(lambda: subprocess.run(["xdotool", "search", "--classname", "openbox"], env=env,
                                          capture_output=True).stdout.strip(), 15, "openbox")

    def stop(self):
        for _, process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []
        self.keep_artifacts()
        shutil.rmtree(self.dir, ignore_errors=True)

    def keep_artifacts(self):
        """What a subclass keeps of its folder before it goes."""

    def start_program(self, args, extra_env=None, env=None):
        return self.spawn("program", args, env=dict(env or self.env, QT_QPA_PLATFORM="xcb",
                                                    **(extra_env or {})))

    def key(self, *keys, delay_ms=None):
        """Presses the keys one after the other, `delay_ms` apart (xdotool's default without)."""
        delay = ["--delay", str(delay_ms)] if delay_ms is not None else []
        subprocess.run(["xdotool", "key", "--clearmodifiers"] + delay + list(keys), env=self.env,
                       check=True)

    def windows(self, title):
        """The ids of the viewable windows titled exactly `title`."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                               env=self.env, capture_output=True, text=True).stdout.split()
        return [w for w in found if subprocess.run(
            ["xdotool", "getwindowname", w], env=self.env, capture_output=True,
            text=True).stdout.rstrip("\n") == title]

    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + list(args), env=self.env, check=True,
                              capture_output=True, text=True).stdout
