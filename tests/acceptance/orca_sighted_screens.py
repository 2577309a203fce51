#!/usr/bin/python3
"""A pupil who sees the screen and plays with the mouse sees nothing new when a screen reader runs:
the same clicks on the built program, once on a desktop without accessibility (no D-Bus for the
program, so Qt's accessibility stays off) and once with Orca running and listening, give the same
screens pixel for pixel: the free-mode help page, the main window in free mode, with an outline and
after a stamp, in a series, with a failed verdict and with the hint.

The exercise clock and, when the two runs drew different targets, what shows the target (the
working area, the thumbnail, the hint's label) are left out of the comparison; everything else is
compared whole. The screenshots are kept in <artifacts>, a run's under its name.

Usage: orca_sighted_screens.py <figuron executable> <artifacts folder>
"""
import os
import sys
import time

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("GdkX11", "3.0")
from gi.repository import Gdk, GdkX11  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import OrcaSession  # noqa: E402
from private_desktop import DesktopError, PrivateDesktop  # noqa: E402

# Places in the main window's client area (792 x 554, below the menu bar) and the dialogs'.
CLIENT_HEIGHT = 554
START, HINT, DONE = (707, 314), (708, 158), (707, 504)
CIRCLE = (53, 160)
AREA = (106, 53, 501, 434)  # left, top, width, height
THUMBNAIL = (632, 294, 150, 130)
CLOCK = (669, 73, 80, 20)
HELP_OK, CONTINUE, HINT_OK = (200, 345), (85, 78), (173, 205)
HINT_LABEL = (10, 70, 331, 101)


class Screens:
    """The clicks of a sighted pupil on one desktop, and what the screen showed after each."""

    def __init__(self, desktop, name, artifacts):
        self.desktop = desktop
        self.name = name
        self.artifacts = artifacts
        self.display = Gdk.Display.open(desktop.display)
        if self.display is None:
            raise DesktopError("cannot open %s" % desktop.display)
        self.shots = {}  # state -> (pixbuf, rectangles left out)
        self.main = None

    def window(self, title, seconds=40):
        """The client area of the viewable window titled `title`: x, y, width, height."""
        end = time.time() + seconds
        while time.time() < end:
            for window in self.desktop.windows(title):
                # Where the X server has the client area (xdotool adds a frame's offset twice).
                found = GdkX11.X11Window.foreign_new_for_display(self.display, int(window))
                _, x, y = found.get_origin()
                return x, y, found.get_width(), found.get_height()
            time.sleep(0.2)
        raise DesktopError("no window %r on %s" % (title, self.name))

    def gone(self, title, seconds=10):
        end = time.time() + seconds
        while time.time() < end:
            if not self.desktop.windows(title):
                return
            time.sleep(0.2)
        raise DesktopError("window %r stayed open on %s" % (title, self.name))

    def on_main(self, x, y):
        left, top, _, height = self.main
        return left + x, top + height - CLIENT_HEIGHT + y

    def main_rect(self, rect):
        x, y = self.on_main(rect[0], rect[1])
        return x, y, rect[2], rect[3]

    def click(self, x, y):
        self.desktop.xdotool("mousemove", str(x), str(y))
        time.sleep(0.3)
        self.desktop.xdotool("click", "1")

    def grab(self):
        root = self.display.get_default_screen().get_root_window()
        return Gdk.pixbuf_get_from_window(root, 0, 0, root.get_width(), root.get_height())

    def shoot(self, state, left_out=()):
        """The screen once it has kept still for a moment (outside what is left out)."""
        last = None
        end = time.time() + 15
        while time.time() < end:
            time.sleep(0.5)
            shot = self.grab()
            if last is not None and not differences(last, shot, left_out):
                break
            last = shot
        self.shots[state] = (shot, tuple(left_out))
        shot.savev(os.path.join(self.artifacts, "%s-%s.png" % (self.name, state)), "png", [], [])

    def play(self, executable, env=None):
        self.desktop.start_program([executable], env=env)
        self.window("О программе")
        help_page = self.window("Свободный режим")
        self.main = self.window("Фигурон")
        clock = self.main_rect(CLOCK)
        self.shoot("help-free-mode", [clock])
        self.click(help_page[0] + HELP_OK[0], help_page[1] + HELP_OK[1])
        self.gone("Свободный режим")
        self.shoot("free-mode", [clock])
        self.click(*self.on_main(*CIRCLE))
        self.desktop.xdotool("mousemove", *map(str, self.on_main(AREA[0] + 250, AREA[1] + 200)))
        self.shoot("free-mode-outline", [clock])
        self.desktop.xdotool("click", "1")
        self.shoot("free-mode-stamp", [clock])
        self.click(*self.on_main(*START))
        self.shoot("series", [clock])
        self.click(*self.on_main(*DONE))
        verdict = self.window("Попробуй еще!")
        self.shoot("verdict-failed", [clock])
        self.click(verdict[0] + CONTINUE[0], verdict[1] + CONTINUE[1])
        self.gone("Попробуй еще!")
        self.click(*self.on_main(*HINT))
        hint = self.window("Подсказка")
        self.shoot("hint", [clock, (hint[0] + HINT_LABEL[0], hint[1] + HINT_LABEL[1]) +
                            HINT_LABEL[2:]])
        self.click(hint[0] + HINT_OK[0], hint[1] + HINT_OK[1])
        self.gone("Подсказка")

    def target_rects(self):
        return [self.main_rect(AREA), self.main_rect(THUMBNAIL)]


def differences(a, b, left_out=()):
    """The number of pixels that differ between two screenshots of one size, outside the
    rectangles (x, y, width, height) left out."""
    if (a.get_width(), a.get_height()) != (b.get_width(), b.get_height()):
        return a.get_width() * a.get_height()
    width, stride, channels = a.get_width(), a.get_rowstride(), a.get_n_channels()
    pa, pb = a.get_pixels(), b.get_pixels()
    if pa == pb:
        return 0
    count = 0
    for y in range(a.get_height()):
        row_a = pa[y * stride:y * stride + width * channels]
        row_b = pb[y * stride:y * stride + width * channels]
        if row_a == row_b:
            continue
        for x in range(width):
            if row_a[x * channels:(x + 1) * channels] == row_b[x * channels:(x + 1) * channels]:
                continue
            if any(rx <= x < rx + rw and ry <= y < ry + rh for rx, ry, rw, rh in left_out):
                continue
            count += 1
    return count


def main(executable, artifacts):
    os.makedirs(artifacts, exist_ok=True)
    runs = {}
    # Without a screen reader: the program has no D-Bus to find one on.
    with PrivateDesktop() as desktop:
        plain = Screens(desktop, "plain", artifacts)
        env = dict(desktop.env)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        plain.play(executable, env)
        runs["plain"] = plain
    with OrcaSession(artifacts=artifacts) as session:
        heard = Screens(session, "with-orca", artifacts)
        heard.play(executable)
        runs["with-orca"] = heard
        if not any(u.startswith("Свободный режим диалог") for u in session.poll() + session.spoken):
            return ["Orca did not speak the help page: the run with a screen reader did not have one"]
    failures = []
    a, b = runs["plain"], runs["with-orca"]
    same_target = not differences(a.shots["series"][0], b.shots["series"][0],
                                  [r for r in a.shots["series"][1]] +
                                  [a.main_rect(AREA)])
    print("the two runs drew %s target" % ("the same" if same_target else "a different"))
    for state in a.shots:
        left_out = list(a.shots[state][1]) + list(b.shots[state][1])
        if not same_target and state in ("series", "verdict-failed", "hint"):
            left_out += a.target_rects() + b.target_rects()
        elif state == "hint":
            left_out = [r for r in left_out if r[2:] != HINT_LABEL[2:]]
        count = differences(a.shots[state][0], b.shots[state][0], left_out)
        print("%-20s %s" % (state, "same" if count == 0 else "%d pixels differ" % count))
        if count:
            failures.append("%s: %d pixels differ with a screen reader running" % (state, count))
    return failures


if __name__ == "__main__":
    problems = main(os.environ.get("FIGURON_EXECUTABLE") or sys.argv[1], sys.argv[2])
    for problem in problems:
        print("FAIL: " + problem)
    if problems:
        print("the screenshots are in %s" % sys.argv[2])
        sys.exit(1)
    print("the screens are the same with and without a screen reader")
