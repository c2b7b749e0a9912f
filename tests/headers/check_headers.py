#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
# Fails naming every source file of ours whose first lines lack the licence line or a purpose line.
"""Our code files open with two comment lines, after a shebang line where there is one: the
licence (`SPDX-License-Identifier: MPL-2.0`, as LICENSE says) and one line on what the file is for,
a sentence of its own. A comment right below that line (or a Python module's docstring) gives what
the line does not say: one that opens with the line's first words, or whose first sentence holds
most of its words, fails.
Data (lexicon, images, package lists, corpora) and installed texts that are not code are left out.
Usage: check_headers.py [SOURCE_ROOT]; without it, the checkout this script lies in."""
import os
import re
import subprocess
import sys
from pathlib import Path

LICENCE = "SPDX-License-Identifier: MPL-2.0"
# How a file's name ends, and the comment that opens its lines.
COMMENT_BY_SUFFIX = {
    ".cpp": "//", ".h": "//", ".h.in": "//", ".rc.in": "//",
    ".py": "#", ".sh": "#", ".cmake": "#", ".cmake.in": "#",
    ".nsi.in": ";", ".nsh": ";",
}
COMMENT_BY_NAME = {"CMakeLists.txt": "#"}
# The licence line may follow a shebang line; nothing else comes before it.
SHEBANG = "#!"
DOCSTRING = '"""'
# The comment below the purpose line says it again when it opens with the purpose line's first
# words, or when its first sentence holds this share of the purpose line's words, the little words
# below left out.
OPENING_WORDS = 4
REPEATED_SHARE = 0.8
LITTLE_WORDS = frozenset(
    "a an and any are as at be but by each every for from has have if in into is it its no nor "
    "not of on one only or our own so than that the their them then there these they this those "
    "to too up us was we were what when where which who whose will with".split())
# A word, with the dots, slashes and hyphens inside a name (Ferdolin.exe, tools/lib, 64-bit).
WORD = re.compile(r"\w+(?:[.'’/-]\w+)*")
SENTENCE_ENDS = (".", "!", "?")
SENTENCE_END = re.compile(r"(?<=[.!?])\s")


def tracked_files(root):
    """The files of a git checkout, or every file below root in a source tarball (whose
    build folder and caches are left out, as .gitignore leaves them out of the checkout)."""
    if (root / ".git").exists():
        listing = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], check=True,
                                 capture_output=True).stdout.decode()
        return [root / name for name in listing.split("\0") if name]
    found = []
    for folder, subfolders, names in os.walk(root):
        here = Path(folder)
        subfolders[:] = sorted(s for s in subfolders if s not in (".git", "__pycache__")
                               and not (here == root and s == "build"))
        found += [here / name for name in sorted(names)]
    return found


def comment_of(path):
    """The comment that opens this file's lines, or None when the file is not code of ours."""
    if path.name in COMMENT_BY_NAME:
        return COMMENT_BY_NAME[path.name]
    for suffix, comment in COMMENT_BY_SUFFIX.items():
        if path.name.endswith(suffix):
            return comment
    if "." not in path.name:  # run.sh's kin without an extension: scripts by their shebang
        with open(path, "rb") as f:
            if f.read(2) == SHEBANG.encode():
                return "#"
    return None


def words_that_tell(text):
    """The text's words, in small letters and with a plural's or a verb's final s left off, but
    not its little words: what two wordings of the same thing share."""
    found = set()
    for word in WORD.findall(text.lower()):
        if word not in LITTLE_WORDS:
            found.add(word[:-1] if len(word) > 3 and word.endswith("s") else word)
    return found


def paragraph_below(lines, comment):
    """The comment that follows the purpose line, as one text: its comment lines up to a blank
    one or code (shellcheck's directives and blank lines before it passed over), or in Python the
    module's docstring."""
    opening = lines[0].lstrip() if lines else ""
    if comment == "#" and opening.startswith(DOCSTRING):
        text = "\n".join([opening[len(DOCSTRING):]] + lines[1:]).split(DOCSTRING)[0]
        return " ".join(text.split("\n\n")[0].split())
    said = []
    for line in lines:
        line = line.strip()
        if not line.startswith(comment):
            break
        text = line[len(comment):].strip()
        if text.startswith("shellcheck "):
            continue
        if not text and said:
            break
        if text:
            said.append(text)
    return " ".join(said)


def repeated_purpose(purpose, lines, comment):
    """The first sentence below the purpose line when it says the purpose line again, or None."""
    first = SENTENCE_END.split(paragraph_below(lines, comment), maxsplit=1)[0]
    opening = WORD.findall(purpose.lower())[:OPENING_WORDS]
    if len(opening) == OPENING_WORDS and WORD.findall(first.lower())[:OPENING_WORDS] == opening:
        return first
    told = words_that_tell(purpose)
    if len(told) >= 3 and len(told & words_that_tell(first)) >= REPEATED_SHARE * len(told):
        return first
    return None


def header_fault(path, comment):
    """What is wrong with the file's first lines, or None when they hold both lines."""
    lines = path.read_text(encoding="utf-8", errors="replace").lstrip("\ufeff").splitlines()
    if lines and lines[0].startswith(SHEBANG):
        lines = lines[1:]
    if not lines or lines[0].strip() != f"{comment} {LICENCE}":
        return f"no '{comment} {LICENCE}' as its first line"
    purpose = lines[1].strip() if len(lines) > 1 else ""
    text = purpose[len(comment):].strip() if purpose.startswith(comment) else ""
    if len(text.split()) < 2 or text.startswith(("SPDX-", "shellcheck ")):
        return f"no '{comment}' line saying what it is for after the licence line"
    if not text.endswith(SENTENCE_ENDS):
        return ("its purpose line runs on into the next one: say what the file is for in one line"
                " that ends its sentence, and the rest below it")
    again = repeated_purpose(text, lines[2:], comment)
    if again:
        shown = again if len(again) <= 70 else again[:67] + "..."
        return (f"the comment below the purpose line says that line again (\"{shown}\"): keep the"
                " purpose line, and let the lines below give only what it does not say, or drop"
                " them")
    return None


def faults(root):
    found = []
    for path in tracked_files(root):
        comment = comment_of(path) if path.is_file() else None
        fault = comment and header_fault(path, comment)
        if fault:
            found.append(f"{path.relative_to(root).as_posix()}: {fault}")
    return found


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    found = faults(root.resolve())
    for line in found:
        print(f"FAIL: {line}")
    print(f"{len(found)} file(s) whose first lines need mending" if found
          else "headers: every file has both")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
