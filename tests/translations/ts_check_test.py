#!/usr/bin/env python3
"""Every shipped translation is whole and up to date with the sources: lupdate brings a copy of
each .ts file up to date with the sources as the build's update target would, and the copy may
hold no unfinished entry (a text new or changed since it was translated, or a plural form left
empty), no obsolete or vanished one (a text the sources no longer have), no translation whose
placeholders (%1, %2, %n) differ from its source's, and none that breaks a line without the CR
where its source breaks lines with CR LF (the message dialog ends its lines at a CR).

usage: ts_check_test.py <lupdate> <sources list> <plural sources list> <plurals .ts> <.ts>...
                        -- <lupdate option>...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:\d+|n)")


def text_of(element):
    """An element's text with the bytes lupdate writes as <byte value="xd"/> put back."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)


def faults_of(ts_path, shipped_name):
    faults = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            where = f"{shipped_name}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("unfinished", "obsolete", "vanished"):
                faults.append(f"{where} is {kind}")
                continue
            forms = translation.findall("numerusform")
            texts = [text_of(form) for form in forms] if forms else [text_of(translation)]
            if any(not text for text in texts):
                faults.append(f"{where} has an empty translation")
            wanted = sorted(set(PLACEHOLDER.findall(source)))
            for text in texts:
                if sorted(set(PLACEHOLDER.findall(text))) != wanted:
                    faults.append(f"{where}: {text!r} has other placeholders than {wanted}")
                if "\r\n" in source and text.count("\n") != text.count("\r\n"):
                    faults.append(f"{where}: {text!r} breaks a line without its CR")
    return faults


def main(argv):
    split = argv.index("--")
    lupdate, sources, plural_sources, plurals, *ts_files = argv[1:split]
    options = argv[split + 1:]
    faults = []
    with tempfile.TemporaryDirectory() as work:
        for shipped in [plurals] + ts_files:
            copy = os.path.join(work, os.path.basename(shipped))
            shutil.copyfile(shipped, copy)
            extra, listed = (["-pluralonly"], plural_sources) if shipped == plurals else ([], sources)
            run = subprocess.run([lupdate, "-silent", *options, *extra, "@" + listed, "-ts", copy],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                faults.append(f"lupdate failed on {shipped}: {run.stderr}")
                continue
            faults += faults_of(copy, "translations/" + os.path.basename(shipped))
    for fault in faults:
        print("FAIL:", fault)
    print(f"{len(faults)} faults in {len(ts_files) + 1} translations")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
