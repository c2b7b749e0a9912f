# SPDX-License-Identifier: MPL-2.0
# Shows that the header check fails on the files it should, and only on those.
"""The header check over small fixture trees: a source tarball's (walked) and a git checkout's
(listed), each with files that have both lines, files that lack one, files whose comment below
the purpose line says that line again, and files that are not code."""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import check_headers

CHECK = Path(__file__).resolve().with_name("check_headers.py")
LICENCE = "SPDX-License-Identifier: MPL-2.0"

GOOD = {
    "store/thing.h": f"// {LICENCE}\n// The thing the store keeps.\n#pragma once\n",
    "store/thing.cpp": f"// {LICENCE}\n// The thing the store keeps.\n#include \"store/thing.h\"\n",
    "CMakeLists.txt": f"# {LICENCE}\n# The whole build.\nproject(x)\n",
    "tools/go.sh": f"#!/usr/bin/env bash\n# {LICENCE}\n# Goes to work.\nexit 0\n",
    "tools/lib/part.sh": f"# {LICENCE}\n# part: sourced, not run.\n# shellcheck shell=bash\n",
    "bench/run": f"#!/bin/sh\n# {LICENCE}\n# Runs the benchmarks.\n",
    "tools/draw.py": f"# {LICENCE}\n# Draws the artwork.\n\"\"\"Draws.\"\"\"\n",
    "packaging/setup.nsi.in": f"; {LICENCE}\n; The installer.\n",
    "packaging/app.rc.in": f"// {LICENCE}\n// The program's resources.\n",
    # Not code: no header asked for.
    "resources/lexicon.tsv": "1\tterm\tmeaning\n",
    "packaging/app.desktop": "[Desktop Entry]\n",
    "fuzz/corpus/seed": "%_\n",
    "build/generated.h": "#pragma once\n",  # the build folder inside the tree
}
BAD = {
    "store/bare.h": "#pragma once\n",
    "store/no_purpose.cpp": f"// {LICENCE}\n#include <string>\n",
    "store/late_licence.cpp": f"// The thing.\n// {LICENCE}\n",
    "store/wrong_comment.h": f"# {LICENCE}\n# The thing.\n",
    "tools/unlicensed.sh": "#!/usr/bin/env bash\n# Does a thing.\n",
    "tools/directive_only.sh": f"# {LICENCE}\n# shellcheck shell=bash\n",
    "tools/run": "#!/bin/sh\nexit 0\n",
    "ui/CMakeLists.txt": "add_library(ui)\n",
    "cmake/setting.cmake": f"# {LICENCE}\n#\n",
    "packaging/mode.nsh": f"// {LICENCE}\n// Who installs.\n",
    "packaging/mode.py": f"\"\"\"{LICENCE}\"\"\"\n",
    # A purpose line that runs on into the next line is not one line.
    "tests/tst_limits.cpp": f"// {LICENCE}\n// What the program holds must not grow: a session"
                            " under the\n// limits of descriptors that a small machine meets.\n",
}
# The comment below the purpose line gives what that line does not say.
SAID_ONCE = {
    "tools/once.sh": f"# {LICENCE}\n# Builds the program and starts it.\n"
                     "# The working copy is written into the current folder.\n",
    # The same things named again only in a later sentence.
    "tools/later.sh": f"# {LICENCE}\n# Checks the installer under Wine.\n"
                      "# check_installer.py says what. It runs the installer under Wine.\n",
    # Code between them: a comment further down may speak of the same thing.
    "store/query.h": f"// {LICENCE}\n// The store's one query over the lexicon.\n#pragma once\n"
                     "// The store's one query over the lexicon, its text bound.\n",
    # A few of the same words, as any comment on the same thing has.
    "tools/lint.sh": f"# {LICENCE}\n# Makes the Debian package from the everyday build and checks"
                     " it with lintian.\n# The package comes from the default preset's build, and"
                     " lintian must report no warning.\n",
    # Too few words that tell for a share to mean anything.
    "tools/plain.py": f"# {LICENCE}\n# The artwork.\n"
                      "\"\"\"Draws the artwork into resources/.\"\"\"\n",
}
# The comment below the purpose line says that line again, and the check names the sentence.
SAID_TWICE = {
    "run.sh": (f"#!/bin/sh\n# {LICENCE}\n# Builds Ferdolin and starts it.\n"
               "# Builds Ferdolin and starts it. The working copy is written here.\n",
               "Builds Ferdolin and starts it."),
    "store/CMakeLists.txt": (f"# {LICENCE}\n# The lexicon store: working copy and query, over"
                             " SQLite.\n"
                             "# The lexicon store: working copy and query. Plain C++ without Qt.\n",
                             "The lexicon store: working copy and query."),
    # Reworded, the same words in its first sentence, as plural and verb forms alike.
    "tools/sanitize.sh": (f"# {LICENCE}\n# Runs the whole test suite under the sanitizers.\n"
                          "# Builds the tests with a sanitizer and runs the suite, whole, there.\n"
                          "# A report fails it.\n",
                          "Builds the tests with a sanitizer and runs the suite, whole, there."),
    "tests/bus/read.py": (f"# {LICENCE}\n# Reads the program over the accessibility bus.\n"
                          "\"\"\"Reads the program over the accessibility bus.\n\n"
                          "Run inside a display.\"\"\"\n",
                          "Reads the program over the accessibility bus."),
    "tools/lib/lock.sh": (f"# {LICENCE}\n# take_lock: builds on a shared machine take turns.\n"
                          "# shellcheck shell=bash\n"
                          "# Sourced by the scripts that build: builds on a shared machine take"
                          " turns.\n",
                          "Sourced by the scripts that build: builds on a shared machine take"
                          " turns."),
    "cmake/Clock.cmake": (f"# {LICENCE}\n# The build's clock, the last commit's time.\n#\n"
                          "# The build's clock is the last commit's time, unless set.\n",
                          "The build's clock is the last commit's time, unless set."),
    "packaging/who.nsh": (f"; {LICENCE}\n; Who the installer installs for: one user, or all.\n"
                          "; Who the installer installs for. One user by default.\n",
                          "Who the installer installs for."),
}
GOOD |= SAID_ONCE
BAD |= {name: text for name, (text, _) in SAID_TWICE.items()}


def make_tree(root, files):
    for name, text in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text, encoding="utf-8")


def named(faults):
    return sorted(line.split(":")[0] for line in faults)


class HeaderCheckTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        make_tree(self.root, GOOD | BAD)

    def test_tarball_tree_names_every_file_without_its_lines(self):
        self.assertEqual(named(check_headers.faults(self.root)), sorted(BAD))

    def test_script_fails_naming_each_file_and_passes_once_they_are_gone(self):
        run = subprocess.run([sys.executable, "-B", str(CHECK), str(self.root)],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        for name in BAD:
            self.assertIn(f"FAIL: {name}: ", run.stdout)
        for name in BAD:
            (self.root / name).unlink()
        run = subprocess.run([sys.executable, "-B", str(CHECK), str(self.root)],
                             capture_output=True, text=True)
        self.assertEqual((run.returncode, run.stdout.strip()), (0, "headers: every file has both"))

    def test_a_purpose_said_again_is_named_with_the_sentence_that_repeats_it(self):
        for name, (_, sentence) in SAID_TWICE.items():
            with self.subTest(name):
                fault = check_headers.header_fault(self.root / name,
                                                   check_headers.comment_of(self.root / name))
                self.assertIn(f"says that line again (\"{sentence[:67]}", fault or "")
                self.assertIn("keep the purpose line", fault)

    @unittest.skipUnless(shutil.which("git"), "git is not installed")
    def test_checkout_checks_the_tracked_files_only(self):
        git = ["git", "-C", str(self.root), "-c", "user.name=t", "-c", "user.email=t@t"]
        subprocess.run(git + ["init", "-q"], check=True)
        subprocess.run(git + ["add", "store", "tools"], check=True)
        tracked = sorted(name for name in BAD if name.startswith(("store/", "tools/")))
        self.assertEqual(named(check_headers.faults(self.root)), tracked)


if __name__ == "__main__":
    unittest.main()
