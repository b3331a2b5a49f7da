#!/usr/bin/env python3
"""Fails while a shipped catalogue lacks a translation of one of the program's texts.

Runs lupdate over the program's sources into copies of the shipped catalogues (the catalogues themselves
stay as they are), so that a text added to the sources but not yet to a catalogue counts as missing, then
reads every message of every copy: each needs a finished translation with the same %1 placeholders and,
where the source text has a keyboard accelerator (&), exactly one accelerator of its own.

usage: check_translations.py LUPDATE SOURCE_DIR SOURCE_LIST TS...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(\d+)")
# An accelerator is a single & before a character; && is an ampersand.
ACCELERATOR = re.compile(r"&(?!&)(?=\S)")


def accelerators(text):
    return len(ACCELERATOR.findall(text.replace("&&", "")))


def faults_of(catalogue, name):
    faults = []
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{name}: {context_name}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            text = (translation.text or "") if translation is not None else ""
            if kind in ("unfinished", "missing") or not text:
                faults.append(f"{where}: not translated")
                continue
            if kind in ("vanished", "obsolete"):
                continue
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                faults.append(f"{where}: the placeholders differ in {text!r}")
            if accelerators(source) and accelerators(text) != 1:
                faults.append(f"{where}: needs one accelerator (&) in {text!r}")
    return faults


def main(lupdate, source_dir, source_list, catalogues):
    if not catalogues:
        print("no catalogues to check")
        return 1
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for catalogue in catalogues:
            copy = os.path.join(folder, os.path.basename(catalogue))
            shutil.copyfile(catalogue, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", source_dir,
                              "@" + source_list, "-ts", *copies], capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            return 1
        for copy in copies:
            faults += faults_of(copy, os.path.basename(copy))
    for fault in faults:
        print(fault)
    print(f"{len(catalogues)} catalogues checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 5:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]))
