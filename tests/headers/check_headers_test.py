# SPDX-License-Identifier: MPL-2.0
# Shows that the header check fails on the files it should, and only on those.
"""The header check over small fixture trees: a source tarball's (walked) and a git checkout's
(listed), each with files that have both lines, files that lack one, and files that are not code."""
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
}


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

    @unittest.skipUnless(shutil.which("git"), "git is not installed")
    def test_checkout_checks_the_tracked_files_only(self):
        git = ["git", "-C", str(self.root), "-c", "user.name=t", "-c", "user.email=t@t"]
        subprocess.run(git + ["init", "-q"], check=True)
        subprocess.run(git + ["add", "store", "tools"], check=True)
        tracked = sorted(name for name in BAD if name.startswith(("store/", "tools/")))
        self.assertEqual(named(check_headers.faults(self.root)), tracked)


if __name__ == "__main__":
    unittest.main()
