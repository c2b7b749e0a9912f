#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
# Fails naming every source file of ours whose first lines lack the licence line or a purpose line.
"""Our code files open with two comment lines, after a shebang line where there is one: the
licence (`SPDX-License-Identifier: MPL-2.0`, as LICENSE says) and one line on what the file is for.
Data (lexicon, images, package lists, corpora) and installed texts that are not code are left out.
Usage: check_headers.py [SOURCE_ROOT]; without it, the checkout this script lies in."""
import os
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


def header_fault(path, comment):
    """What is wrong with the file's first lines, or None when they hold both lines."""
    lines = path.read_text(encoding="utf-8", errors="replace").lstrip("\ufeff").splitlines()[:3]
    if lines and lines[0].startswith(SHEBANG):
        lines = lines[1:]
    if not lines or lines[0].strip() != f"{comment} {LICENCE}":
        return f"no '{comment} {LICENCE}' as its first line"
    purpose = lines[1].strip() if len(lines) > 1 else ""
    text = purpose[len(comment):].strip() if purpose.startswith(comment) else ""
    if len(text.split()) < 2 or text.startswith(("SPDX-", "shellcheck ")):
        return f"no '{comment}' line saying what it is for after the licence line"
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
    print(f"{len(found)} file(s) without their header" if found else "headers: every file has both")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
