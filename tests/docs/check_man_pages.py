"""The man pages say what the programs' --help says: every option, first-argument word, key and exit status
of `orvalo --help`, and every command, fault and option of `orvalo-card --help`, is in the program's page;
every option the page describes, every key it names and every command of orvalo-card's page is in --help.

check_man_pages.py ORVALO ORVALO_CARD ORVALO_PAGE ORVALO_CARD_PAGE"""

import re
import shlex
import subprocess
import sys

# Macros whose arguments are set one after the other without spaces, alternating fonts.
ALTERNATING = {"BR", "RB", "BI", "IB", "IR", "RI"}
# Macros whose arguments are words of the text.
WORDS = {"B", "I", "SM", "SB", "SH", "SS", "TP", "IP"}


def roff_text(line):
    """A line of man(7) source as the text it sets, fonts and escapes taken out."""
    if line.startswith(".") or line.startswith("'"):
        macro, _, rest = line[1:].partition(" ")
        if macro not in ALTERNATING and macro not in WORDS:
            return ""
        try:
            arguments = shlex.split(rest.replace("\\", "\\\\"))
        except ValueError:
            arguments = rest.split()
        line = ("" if macro in ALTERNATING else " ").join(arguments)
    line = re.sub(r"\\f(\(..|\[[^]]*\]|.)", "", line)
    line = re.sub(r"\\\((en|em|hy)", "-", line)
    line = re.sub(r"\\\(dq", '"', line)
    return line.replace("\\-", "-").replace("\\&", "").replace("\\e", "\\").replace("\\ ", " ")


class Page:
    def __init__(self, path):
        self.sections = {}
        self.items = {}
        section = ""
        tagged = False
        with open(path, encoding="utf-8") as source:
            for raw in source.read().splitlines():
                if raw.startswith(".SH"):
                    section = roff_text(raw).strip().strip('"')
                    continue
                if raw.startswith(".TP"):
                    tagged = True
                    continue
                text = roff_text(raw)
                self.sections[section] = self.sections.get(section, "") + " " + text
                if tagged and text:
                    self.items.setdefault(section, []).append(text.strip())
                    tagged = False
        self.text = " ".join(self.sections.values())

    def words(self, section=None):
        text = self.text if section is None else self.sections.get(section, "")
        return set(re.findall(r"[\w.+-]+", text)) | set(re.findall(r"-[\w-]+", text))


def usage(program):
    result = subprocess.run([program, "--help"], capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        sys.exit(f"{program} --help ended with status {result.returncode}: {result.stderr}")
    return result.stdout


def options(text):
    return set(re.findall(r"(?<![\w-])(--[a-z][a-z-]*[a-z]|-h)(?![\w-])", text))


def missing(what, names, page_words):
    return [f"{what} {name} is not in the man page" for name in sorted(names - page_words)]


def check_orvalo(program, page):
    help_text = usage(program)
    problems = []
    words = page.words()
    # Each option and first-argument word is an item of the page's OPTIONS.
    items = set()
    for item in page.items.get("OPTIONS", []):
        items |= set(re.findall(r"[\w-]+", item)) | options(item)
    problems += missing("--help's option", options(help_text), items)
    first_words = set(re.findall(r"^  ([A-Z]{4,})\s", help_text, re.MULTILINE))
    if not first_words:
        problems.append("--help lists no first-argument word (HIDE, EXIT, ...)")
    problems += missing("--help's first-argument word", first_words, items)
    keys_part = help_text.split("Keys:", 1)
    if len(keys_part) != 2:
        problems.append("--help lists no keys")
        keys = set()
    else:
        # The keys are the block under "Keys:", up to the next blank line.
        keys = set(keys_part[1].split("\n\n", 1)[0].split())
    problems += missing("--help's key", keys, words)
    statuses = set(re.findall(r"status (\d+)", help_text))
    problems += missing("--help's exit status", statuses, page.words("EXIT STATUS"))

    described = set()
    for item in page.items.get("OPTIONS", []):
        described |= options(item)
    problems += [f"the man page's option {name} is not in --help" for name in sorted(described - options(help_text))]
    named_keys = set(re.findall(r"\b(?:Volume|Pan|Mute|Solo|Record)\.[A-Za-z]+\b", page.text))
    problems += [f"the man page's key {name} is not in --help" for name in sorted(named_keys - keys)]
    return problems


def check_orvalo_card(program, page):
    help_text = usage(program)
    problems = []
    words = page.words()
    commands = set(re.findall(r"^  ([a-z][a-z-]*)\b", help_text, re.MULTILINE))
    if not commands:
        problems.append("orvalo-card --help lists no commands")
    page_commands = {item.split()[0] for item in page.items.get("COMMANDS", [])}
    problems += missing("orvalo-card --help's command", commands, page_commands)
    faults = set()
    for line in help_text.splitlines():
        match = re.match(r"^  fault ([\w|-]+)", line)
        if match:
            faults |= set(match.group(1).split("|"))
    fault_items = " ".join(item for item in page.items.get("COMMANDS", []) if item.startswith("fault"))
    problems += missing("orvalo-card --help's fault", faults, set(re.findall(r"[\w-]+", fault_items)))
    problems += missing("orvalo-card --help's option", options(help_text), words)
    problems += [f"orvalo-card's man page's command {name} is not in --help"
                 for name in sorted(page_commands - commands - options(help_text))]
    return problems


def main():
    orvalo, orvalo_card, orvalo_page, orvalo_card_page = sys.argv[1:5]
    problems = check_orvalo(orvalo, Page(orvalo_page)) + check_orvalo_card(orvalo_card, Page(orvalo_card_page))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
