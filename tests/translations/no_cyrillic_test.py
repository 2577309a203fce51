#!/usr/bin/env python3
"""No text a person sees is left behind the translations: a Cyrillic string literal in the
program's C++ sources stands only as the source text of a translation (the first argument of tr,
the second of translate, QT_TRANSLATE_NOOP, FIGURON_TRANSLATE_NOOP or FIGURON_TRANSLATE_N_NOOP,
and the Russian plural forms in FIGURON_RUSSIAN_FORMS beside the last), and Cyrillic in the desktop
entry and the AppStream entry only in their Russian texts (a key "[ru]", an element of
xml:lang="ru"). Comments may say what they like.

usage: no_cyrillic_test.py <source tree>
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

CYRILLIC = re.compile("[\u0400-\u04ff]")
# The folders of the program's sources; tests, benchmarks and the translations are not among them.
FOLDERS = ["app", "controls", "dialogs", "docs", "logic", "objects", "packaging", "platform",
           "random", "raster", "resources", "tools"]
# Where a string literal is the source text: after "name(" for these ...
FIRST_ARGUMENT = {"tr", "QT_TR_NOOP", "QT_TR_N_NOOP"}
# ... and after "name(<context literal>," for these.
SECOND_ARGUMENT = {"translate", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3", "QT_TRANSLATE_N_NOOP",
                   "FIGURON_TRANSLATE_NOOP", "FIGURON_TRANSLATE_N_NOOP"}
# ... and anywhere among the arguments of these.
ANY_ARGUMENT = {"FIGURON_RUSSIAN_FORMS"}

TOKEN = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
  | (?P<name>[A-Za-z_]\w*)
  | (?P<space>\s+)
  | (?P<other>.)
""", re.S | re.X)


def tokens(text):
    """The file's tokens as (kind, text, line), comments and blanks left out."""
    line = 1
    for match in TOKEN.finditer(text):
        kind = match.lastgroup if match.lastgroup != "delim" else "raw"
        if kind not in ("comment", "space"):
            yield ("string" if kind == "raw" else kind, match.group(), line)
        line += match.group().count("\n")


def inside_call(found, index, names):
    """Whether token `index` stands among the arguments of a call of one of `names`."""
    depth = 0
    for i in range(index - 1, 0, -1):
        kind, value, _ = found[i]
        if value == ")":
            depth += 1
        elif value == "(":
            if depth == 0:
                return found[i - 1][1] in names
            depth -= 1
        elif value in (";", "{", "}") and kind == "other":
            return False
    return False


def untranslated_literals(text):
    """The lines of the Cyrillic literals that stand where no translation takes them."""
    found = list(tokens(text))
    faults = []
    for i, (kind, value, line) in enumerate(found):
        if kind != "string" or not CYRILLIC.search(value):
            continue
        start = i
        while start > 0 and found[start - 1][0] == "string":  # adjacent pieces of one literal
            start -= 1
        before = [t[1] for t in found[max(0, start - 4):start]]
        first = len(before) >= 2 and before[-1] == "(" and before[-2] in FIRST_ARGUMENT
        second = (len(before) >= 4 and before[-1] == "," and found[start - 2][0] == "string"
                  and before[-3] == "(" and before[-4] in SECOND_ARGUMENT)
        if not (first or second or inside_call(found, start, ANY_ARGUMENT)):
            faults.append((line, value))
    return faults


def desktop_faults(path):
    faults = []
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            key = line.split("=", 1)[0]
            if CYRILLIC.search(line) and not key.endswith("[ru]"):
                faults.append((number, line.strip()))
    return faults


def appstream_faults(path):
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    faults = []

    def walk(element, russian):
        russian = russian or element.get(lang) == "ru"
        if not russian and CYRILLIC.search((element.text or "") + (element.tail or "")):
            faults.append((element.tag, (element.text or "").strip()))
        for child in element:
            walk(child, russian)

    walk(ET.parse(path).getroot(), False)
    return faults


def main(root):
    problems = []
    for folder in FOLDERS:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                path = os.path.join(directory, name)
                relative = os.path.relpath(path, root)
                if name.endswith((".cpp", ".h", ".h.in")):
                    with open(path, encoding="utf-8") as source:
                        for line, value in untranslated_literals(source.read()):
                            problems.append(f"{relative}:{line}: {value} is shown untranslated")
                elif name.endswith(".desktop"):
                    for line, text in desktop_faults(path):
                        problems.append(f"{relative}:{line}: {text} is not a Russian key's")
                elif name.endswith((".metainfo.xml", ".metainfo.xml.in")):
                    for tag, text in appstream_faults(path):
                        problems.append(f"{relative}: <{tag}> {text} is not of xml:lang=\"ru\"")
    for problem in problems:
        print("FAIL:", problem)
    print(f"{len(problems)} Cyrillic texts outside the translations")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
