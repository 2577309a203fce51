#!/usr/bin/python3
"""The trainer as a screen reader finds it: the built program on a private Xvfb, walked through the
AT-SPI accessibility bus of this D-Bus session (run under dbus-run-session). Checks the names,
roles and states of the controls, that actions obey the open modal dialog, and that the changes a
pupil causes arrive as events; prints the accessible tree it saw.

Usage: screen_reader_atspi.py <figuron executable>
"""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from private_desktop import start_xvfb  # noqa: E402

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print("FAIL: " + message, flush=True)
    return condition


EVENTS = []


def on_event(event):
    try:
        name = event.source.get_name()
        role = event.source.get_role_name()
    except GLib.Error:
        name, role = "?", "?"
    EVENTS.append((event.type, role, name, event.detail1, event.any_data))


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(predicate, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.1)
        value = predicate()
        if value:
            return value
    return None


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def find(node, name=None, role=None, showing=None):
    """Depth first: the first accessible with this name and role (either may be None)."""
    for child in children(node):
        states = child.get_state_set()
        if ((name is None or child.get_name() == name)
                and (role is None or child.get_role_name() == role)
                and (showing is None or states.contains(Atspi.StateType.SHOWING) == showing)):
            return child
        found = find(child, name, role, showing)
        if found is not None:
            return found
    return None


def states_of(node):
    wanted = ("checked", "pressed", "focusable", "focused", "enabled", "showing", "modal")
    present = [Atspi.StateType(s).value_nick for s in node.get_state_set().get_states()]
    return [s for s in wanted if s in present]


def text_of(node):
    text = node.get_text_iface()
    return text.get_text(0, text.get_character_count()) if text else None


def value_of(node):
    value = node.get_value_iface()
    return value.get_current_value() if value else None


def dump(node, depth=0):
    parts = [node.get_role_name(), repr(node.get_name())]
    if node.get_description():
        parts.append("desc=" + repr(node.get_description()))
    if text_of(node) not in (None, "", node.get_name()):
        parts.append("text=" + repr(text_of(node)))
    if value_of(node) is not None:
        parts.append("value=%g" % value_of(node))
    parts.append(",".join(states_of(node)))
    print("  " * depth + " ".join(parts))
    if node.get_role_name() in ("menu bar", "text"):
        return
    for child in children(node):
        dump(child, depth + 1)


def press(node):
    action = node.get_action_iface()
    if not check(action is not None and action.get_n_actions() > 0,
                 "%r offers no action" % node.get_name()):
        return
    action.do_action(0)


def heard(kind, name, since=0):
    return [e for e in EVENTS[since:] if e[0].startswith(kind) and e[2] == name]


def main():
    executable = sys.argv[1]
    server, display = start_xvfb(stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # A desktop that asks for no language: the trainer speaks Russian, the names checked here.
    for key in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(key, None)
    env["LANG"] = "C.UTF-8"
    desktop = Atspi.get_desktop(0)  # starts the accessibility bus before the program looks for it
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:state-changed", "object:property-change",
                 "object:property-change:accessible-value", "object:property-change:accessible-name",
                 "object:property-change:accessible-description", "object:value-changed",
                 "object:text-changed", "window:", "object:announcement"):
        listener.register(kind)
    program = subprocess.Popen([executable], env=env, stderr=subprocess.DEVNULL)
    try:
        app = wait_for(lambda: next((a for a in children(desktop)
                                     if a.get_name() == os.path.basename(executable)), None), 20)
        if not check(app is not None, "the program never appeared on the accessibility bus"):
            return
        help_page = wait_for(lambda: find(app, "Свободный режим", "dialog", showing=True), 20)
        if not check(help_page is not None, "no free-mode help page"):
            return
        frame = find(app, "Фигурон", "frame")
        print("With the free-mode help page open:")
        dump(app)

        # Behind the modal help page, a screen reader's press on the main window does nothing.
        status = find(frame, role="label", name="Свободный режим")
        meter = find(frame, "Ход серии заданий", "progress bar")
        press(find(frame, "Начать игру", "push button"))
        press(find(frame, "круг", "check box"))
        pump(1.0)
        check(meter is not None and value_of(meter) == 0, "a series started behind the help page")
        check(status is not None and status.get_name() == "Свободный режим",
              "the status text changed behind the help page")
        check("checked" not in states_of(find(frame, "круг", "check box")),
              "a shape was picked behind the help page")
        press(find(help_page, "ОК", "push button"))
        wait_for(lambda: find(app, "Свободный режим", "dialog", showing=True) is None, 10)
        check(find(app, "Свободный режим", "dialog", showing=True) is None,
              "the help page's own button did not close it")

        # Names, roles and states.
        for name in ("ИЛИ", "И", "НЕ", "ИСКЛЮЧАЮЩЕЕ ИЛИ", "квадрат", "круг", "треугольник",
                     "крест", "звезда"):
            button = find(frame, name, "check box")
            if check(button is not None, "selection button %r is no two-state button" % name):
                check("focusable" in states_of(button), "%r cannot take the focus" % name)
                check(("checked" in states_of(button)) == (name == "ИЛИ"),
                      "%r: wrong checked state %s" % (name, states_of(button)))
        clock = find(frame, "Время упражнения", "label")
        check(clock is not None and re.fullmatch(r"\d\d:\d\d", text_of(clock) or ""),
              "the clock's text is not its time: %r" % (clock and text_of(clock)))
        for colour in ("Зелёная", "Жёлтая", "Красная"):
            lamp = next((c for c in children(find(frame, "Время и задания", "panel"))
                         if c.get_name().startswith(colour + " лампа")), None)
            check(lamp is not None and re.match(colour + " лампа (горит|не горит): ",
                                                lamp.get_name()),
                  "the %s lamp does not say whether it is lit" % colour)
        check(meter.get_description() == "свободный режим", "meter: %r" % meter.get_description())

        # Changes arrive as events.
        mark = len(EVENTS)
        press(find(frame, "квадрат", "check box"))
        check(wait_for(lambda: heard("object:state-changed:checked", "квадрат", mark), 5),
              "no checked event for the square")
        check("checked" in states_of(find(frame, "квадрат", "check box")), "square not checked")

        mark = len(EVENTS)
        press(find(frame, "Начать игру", "push button"))
        pump(2.5)
        check(find(frame, "Готово", "push button", showing=True) is not None,
              "the series did not start")
        check(value_of(meter) == 0, "the meter's value is not the tasks solved (none at task 1): %r"
              % value_of(meter))
        check(heard("object:property-change:accessible-value", "Ход серии заданий", mark)
              or heard("object:value-changed", "Ход серии заданий", mark),
              "no value event of the meter: %s" % [e for e in EVENTS[mark:] if "Ход" in e[2]])
        check(heard("object:property-change:accessible-description", "Ход серии заданий", mark),
              "no description event of the meter")
        check(meter.get_description().startswith("задание 1 из 5; 1 — текущее"),
              "meter: %r" % meter.get_description())
        check(heard("object:property-change:accessible-name", "Построй рисунок по образцу", mark),
              "no name event of the status text")
        check(heard("object:text-changed", "Время упражнения", mark),
              "the clock's ticking is not announced")

        mark = len(EVENTS)
        press(find(frame, "Готово", "push button"))
        verdict_name = "Попробуй еще! Рисунок существенно\nотличается от образца."
        verdict = wait_for(lambda: find(app, verdict_name, "dialog", showing=True), 10)
        if check(verdict is not None, "the failed check shows no verdict dialog with its message"):
            print("The verdict:")
            dump(verdict)
            check(find(verdict, "Предупреждение", "image") is not None, "the icon has no name")
            check([e for e in EVENTS[mark:] if e[2] == verdict_name],
                  "nothing was announced when the verdict appeared")
            press(find(verdict, "Продолжить", "push button"))
            wait_for(lambda: find(app, verdict_name, "dialog", showing=True) is None, 10)
        print("During the series:")
        dump(frame)
        print("Events: %d, kinds %s" % (len(EVENTS), sorted({e[0] for e in EVENTS})))
    finally:
        program.kill()
        program.wait()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
    if FAILURES:
        print("%d failure(s)" % len(FAILURES))
        sys.exit(1)
    print("all checks passed")
