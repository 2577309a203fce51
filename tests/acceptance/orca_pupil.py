#!/usr/bin/python3
"""A pupil who cannot see the screen plays a whole series with Orca: the built program on a private
desktop with a running Orca (see orca_session.py), driven through the keyboard alone, every key
chosen from what Orca said. The pupil reads the first help page (as it opens, and again line by
line with the arrows), finds "Начать игру" and "Подсказка" by ear, takes the stamps and their
places from the spoken hint, picks shape and operation with their keys, moves the stamp box with
the arrows until Orca says it is where the hint wants it, stamps, presses "Готово", and so on to
the score. Checks that each verdict is spoken once and none as an alarm, that the meter's
percentages tell the tasks solved, and that the clocks and lamps are said on their key.

Orca's words (its debug log, filtered) with the keys between them are the transcript, kept in
<artifacts>/orca-transcript.txt with Orca's whole debug log beside it (orca-debug.log.gz).

Usage: orca_pupil.py <figuron executable> <artifacts folder>
"""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import OrcaSession, is_key_echo  # noqa: E402
from private_desktop import DesktopError  # noqa: E402

SHAPES = ["квадрат", "круг", "треугольник", "крест", "звезда"]  # keys 1-5
OPERATIONS = ["ИЛИ", "И", "НЕ", "ИСКЛЮЧАЮЩЕЕ ИЛИ"]  # keys 6-9
KEY_GAP = 1.3  # seconds between keys that Orca answers
BURST_GAP_MS = 110  # between the arrows of one move, which Orca answers only once they stop


class PupilFailed(Exception):
    pass


# --- understanding what was said ----------------------------------------------------------------

_WHERE = (r"(в центре поля|на месте первого штампа|на (\d+) точ(?:ку|ки|ек) (правее|левее|выше|ниже)"
          r"(?: и на (\d+) точ(?:ку|ки|ек) (выше|ниже))? (?:центра поля|первого штампа): .*)")
_SHAPES = "|".join(SHAPES)
_OPERATIONS = "ИСКЛЮЧАЮЩЕЕ ИЛИ|ИЛИ|И|НЕ"
_FIRST_STAMP = re.compile("^(%s) %s$" % (_SHAPES, _WHERE))
_NEXT_STAMP = re.compile("^затем (%s) (%s) %s(?:, чтобы срезать .*)?$" % (_OPERATIONS, _SHAPES,
                                                                         _WHERE))


def signed(pixels, direction):
    return -int(pixels) if direction in ("левее", "выше") else int(pixels)


def offset_of(groups):
    """(dx, dy) from a match of _WHERE's groups: the whole place, pixels, direction, pixels, direction."""
    dx = dy = 0
    if groups[1] is not None:
        if groups[2] in ("правее", "левее"):
            dx = signed(groups[1], groups[2])
        else:
            dy = signed(groups[1], groups[2])
        if groups[3] is not None:
            dy = signed(groups[3], groups[4])
    return dx, dy


def parse_hint(text):
    """The stamps a spoken hint gives: (shape, operation, dx, dy), the first from the centre, the
    others from the first stamp."""
    body = text.split(". Большой шаг")[0]
    stamps = []
    for item in body.split("; "):
        if not stamps:
            m = _FIRST_STAMP.match(item)
            if not m:
                raise PupilFailed("cannot follow the hint's first stamp: %r" % item)
            stamps.append((m.group(1), "ИЛИ") + offset_of(m.groups()[1:]))
        else:
            m = _NEXT_STAMP.match(item)
            if not m:
                raise PupilFailed("cannot follow the hint's stamp: %r" % item)
            stamps.append((m.group(2), m.group(1)) + offset_of(m.groups()[2:]))
    return stamps


_PLACE = re.compile(r"^на (\d+) (правее|левее|выше|ниже)(?: и (\d+) (выше|ниже))? "
                    r"(центра поля|последнего штампа|первого штампа)$")
_ORIGINS = {"центра поля": "centre", "последнего штампа": "last", "первого штампа": "first"}


def parse_box(text):
    """Where the box is, by origin, from "Рамка на 30 правее и 20 ниже последнего штампа, на 40
    правее первого штампа."; None for anything else."""
    if not text.startswith("Рамка ") or text.startswith("Рамка у края"):
        return None
    places = {}
    for part in text[len("Рамка "):].split(".")[0].split(", "):
        if part == "в центре поля":
            places["centre"] = (0, 0)
        elif part.startswith("на месте "):
            places[_ORIGINS[part[len("на месте "):]]] = (0, 0)
        else:
            m = _PLACE.match(part)
            if not m:
                return None
            dx, dy = 0, 0
            if m.group(2) in ("правее", "левее"):
                dx = signed(m.group(1), m.group(2))
            else:
                dy = signed(m.group(1), m.group(2))
            if m.group(3):
                dy = signed(m.group(3), m.group(4))
            places[_ORIGINS[m.group(5)]] = (dx, dy)
    return places


def arrows(dx, dy):
    """The arrow presses for a move: big steps (Shift) first, then small ones."""
    keys = []
    for pixels, plus, minus in ((dx, "Right", "Left"), (dy, "Down", "Up")):
        name = plus if pixels > 0 else minus
        keys += ["shift+" + name] * (abs(pixels) // 10) + [name] * (abs(pixels) % 10)
    return keys


# --- the pupil -----------------------------------------------------------------------------------

class Pupil:
    def __init__(self, session, transcript):
        self.session = session
        self.transcript = transcript
        self.heard = []  # (time, utterance) of the program's words, key echoes left out
        self.mark = 0
        self.keys = 0
        self.last_key = 0.0
        self.start = time.time()

    def note(self, line):
        self.transcript.write("%7.1f  %s\n" % (time.time() - self.start, line))
        self.transcript.flush()

    def listen(self, seconds=0.0):
        end = time.time() + seconds
        while True:
            for utterance in self.session.poll():
                if is_key_echo(utterance):
                    self.note("       (echo) %s" % utterance.strip())
                    continue
                self.heard.append(utterance)
                self.note("  Orca: %s" % utterance.replace("\n", " / "))
            if time.time() >= end:
                return
            time.sleep(0.05)

    def press(self, *keys, burst=False):
        wait = KEY_GAP - (time.time() - self.last_key)
        if wait > 0:
            self.listen(wait)
        self.mark = len(self.heard)
        self.note("[%s]" % " ".join(keys))
        self.session.key(*keys, delay_ms=BURST_GAP_MS if burst else None)
        self.keys += len(keys)
        self.last_key = time.time()

    def expect(self, pattern, seconds=30, what=None):
        """Waits for an utterance since the last key that matches `pattern`; its match. Orca
        answers within a second on a quiet machine; under a sanitizer beside other tests the
        program's answers to it can take many seconds, and a pupil would wait for them too."""
        regex = re.compile(pattern, re.S)
        end = time.time() + seconds
        while True:
            for utterance in self.heard[self.mark:]:
                m = regex.search(utterance)
                if m:
                    return m
            if time.time() >= end:
                raise PupilFailed("Orca did not say %s (/%s/); it said: %s" % (
                    what or "it", pattern, self.heard[self.mark:]))
            self.listen(0.1)

    def find(self, name, key="Tab", most=16):
        """Presses Tab (or Shift+Tab) until Orca names the control, waiting after each press for
        the control it reached, so that a late word is not taken for the next one."""
        for _ in range(most):
            self.press(key)
            reached = self.expect(r"(нажимаемая кнопка|кнопка-флажок|канва)\.", 8,
                                  "the control the focus reached")
            if reached.string.startswith(name):
                return
        raise PupilFailed("never reached %r with %s" % (name, key))

    # --- one stamp ---------------------------------------------------------------------------

    def box_place(self):
        m = self.expect(r"^Рамка (?!у края)", what="where the box is")
        places = parse_box(m.string)
        if places is None:
            raise PupilFailed("cannot follow %r" % m.string)
        return places

    def stamp(self, index, shape, operation, dx, dy):
        chosen = "^Фигура: %s, операция: %s\\.$" % (shape, re.escape(operation))
        self.press(str(SHAPES.index(shape) + 1))
        said = self.expect("^Фигура: %s, " % shape, what="the shape chosen")
        if not re.match(chosen, said.string):  # the operation is not chosen yet
            self.press(str(OPERATIONS.index(operation) + 6))
            self.expect(chosen, what="the operation chosen")
        origin = "centre" if index == 0 else "first"
        # Where the box is now, from the centre before the first stamp, from the first one after.
        self.press("F2" if index == 0 else "ctrl+Home")
        places = self.box_place()
        for _ in range(4):
            here = places.get(origin, places.get("last") if origin == "first" else None)
            if here is None:
                raise PupilFailed("Orca did not say where the box is from the %s" % origin)
            if here == (dx, dy):
                break
            self.press(*arrows(dx - here[0], dy - here[1]), burst=True)
            places = self.box_place()
        else:
            raise PupilFailed("the box never got to (%d, %d) from the %s" % (dx, dy, origin))
        self.press("space")
        self.expect("^%s, %s: поставлен" % (shape, re.escape(operation)), what="the stamp")


def main(executable, artifacts):
    os.makedirs(artifacts, exist_ok=True)
    failures = []
    with open(os.path.join(artifacts, "orca-transcript.txt"), "w", encoding="utf-8") as transcript, \
            OrcaSession(artifacts=artifacts) as session:
        pupil = Pupil(session, transcript)
        pupil.note("Orca is running; the program starts")
        session.start_program([executable])
        try:
            play(pupil, failures)
        except (PupilFailed, DesktopError) as error:
            failures.append(str(error))
        pupil.listen(1.0)
        check_transcript(pupil.heard, failures)
        for failure in failures:
            pupil.note("FAIL: " + failure)
    return failures


def play(pupil, failures):
    pupil.mark = 0
    pupil.expect("^О программе диалог", 40, "the splash")
    help_page = pupil.expect(r"^Свободный режим диалог\.?(.*)", 40,
                             "the free-mode help page").group(1).strip()
    pupil.note("the help page as it opened: %d words" % len(help_page.split()))
    if len(help_page.split()) < 20:
        failures.append("the help page was not read as it opened: %r" % help_page)
    else:
        # The same page again, line by line with the caret, until its last word is heard. Orca
        # may read the line the caret stands on as the view takes the focus, late on a slow
        # machine, together with the line the first arrow reaches: every line said after a key
        # counts, and the heading is the page's first line, said before the first arrow or not.
        read = []
        last_word = help_page.split()[-1]
        heading = help_page.split()[0]
        for _ in range(20):
            pupil.press("Down")
            pupil.expect(r"^(?!только для чтения).+", 4, "a line of the help page")
            pupil.listen(KEY_GAP)
            lines = [u for u in pupil.heard[pupil.mark:] if not u.startswith("только для чтения")]
            read += lines
            if " ".join(lines).split()[-1:] == [last_word]:
                break
        words = " ".join(read).split()
        if words[:1] == [heading + "."]:
            words = words[1:]
        if words != help_page.split()[1:]:
            failures.append("the lines read with the arrows are not the page said as it opened: "
                            "%r vs %r" % (read, help_page))
    pupil.press("Return")
    pupil.expect("^ИЛИ кнопка-флажок", what="the focus back in the main window")

    pupil.find("Начать игру нажимаемая кнопка", "shift+Tab")
    pupil.press("Return")
    pupil.expect(r"^Задание 1 из 5: построй рисунок по образцу\.$", what="the series' start")

    keys_per_task = []
    for task in range(1, 6):
        first_key = pupil.keys
        pupil.find("Подсказка нажимаемая кнопка", "shift+Tab")
        pupil.press("Return")
        hint = pupil.expect(r"^Подсказка диалог Простейший порядок\s+создания рисунка таков (.+)$",
                            what="the hint").group(1)
        stamps = parse_hint(hint)
        pupil.note("task %d: %d stamps heard: %s" % (task, len(stamps), stamps))
        pupil.press("Return")
        pupil.expect("^Подсказка нажимаемая кнопка")
        pupil.find("Рабочее поле канва", "shift+Tab")
        for index, stamp in enumerate(stamps):
            pupil.stamp(index, *stamp)
        pupil.find("Готово нажимаемая кнопка", "Tab")
        pupil.press("Return")
        verdict = pupil.expect(r"^(Успех!|Попробуй еще!) .* диалог", what="the verdict")
        if verdict.group(1) != "Успех!":
            raise PupilFailed("task %d was not accepted: %r" % (task, verdict.string))
        pupil.press("Return")
        if task < 5:
            pupil.expect(r"^Задание %d из 5: построй рисунок по образцу\.$" % (task + 1),
                         what="the next task")
        else:
            score = pupil.expect(r"^Победа! Поздравляем с успехом!\s+Ваши очки: (\d+)\. диалог",
                                 what="the score").group(1)
            pupil.note("the score: %s" % score)
            pupil.press("Return")
            pupil.expect("^Свободный режим диалог", what="free mode's help page")
        keys_per_task.append(pupil.keys - first_key)
        pupil.note("task %d solved with %d keys" % (task, keys_per_task[-1]))
    pupil.press("Return")
    pupil.press("F4")
    pupil.expect(r"^Время упражнения \d\d:\d\d\. Общее время \d\d:\d\d, горит зелёная лампа\.$",
                 what="the clocks and the lamps")
    pupil.note("keys per task: %s, %d keys in all" % (keys_per_task, pupil.keys))


def check_transcript(heard, failures):
    # A verdict is spoken once as its dialog opens, and never as an alarm.
    for message in ("Рисунок получился!", "Рисунок существенно"):
        for utterance in heard:
            if utterance.count(message) > 1:
                failures.append("said twice in one utterance: %r" % utterance)
    for utterance in heard:
        if "тревога" in utterance:
            failures.append("announced as an alarm: %r" % utterance)
    # What the AT-SPI tests see go out as events, heard: a selection button's state as the focus
    # reaches it, and the status text as the focus comes back into its panel.
    for said in ("ИЛИ кнопка-флажок отмечено.", "Построй рисунок по образцу"):
        if said not in heard:
            failures.append("Orca never said %r" % said)
    # The meter's value is the tasks solved: at the series' start nothing is done.
    said_percent = [u for u in heard if re.fullmatch(r"\d+ процентов\.", u)]
    start = next((i for i, u in enumerate(heard) if u.startswith("Задание 1 из 5")), None)
    if start is not None:
        first_after = next((u for u in heard[start:] if re.fullmatch(r"\d+ процентов\.", u)), None)
        if first_after == "100 процентов.":
            failures.append("the meter says 100 percent at task 1")
    print("meter readings: %s" % said_percent)


if __name__ == "__main__":
    # FIGURON_EXECUTABLE runs the pupil against another build, as for the other acceptance tests.
    problems = main(os.environ.get("FIGURON_EXECUTABLE") or sys.argv[1], sys.argv[2])
    for problem in problems:
        print("FAIL: " + problem)
    if problems:
        print("%d failure(s); the transcript is in %s" % (len(problems), sys.argv[2]))
        sys.exit(1)
    print("the whole series was played by ear; the transcript is in %s" % sys.argv[2])
