# SPDX-License-Identifier: MPL-2.0
# The parts of the installer checks that need no Wine.
"""Reading `reg query`, the snapshots of drive C: and how two differ, the uninstall command line,
and the portable archive's contents."""
import os
import tempfile
import unittest
from pathlib import Path

from check_installer import (CheckFailed, RegValue, archive_faults, difference, drive_c_relative,
                             files_of, installed_apps_entries, parse_reg_query, snapshot,
                             split_command_line)

UNINSTALL = r"HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall"

# As Wine's reg prints `reg query KEY /s`: CRLF line ends, four spaces between the fields, an
# empty string with nothing after its type.
LISTING = (
    f"\r\n{UNINSTALL}\r\n"
    f"\r\n{UNINSTALL}\\Ferdolin\r\n"
    "    DisplayName    REG_SZ    Ferdolin\r\n"
    "    Publisher    REG_SZ    \r\n"
    '    QuietUninstallString    REG_SZ    "C:\\Program Files\\Ferdolin\\Uninstall.exe" /S\r\n'
    "    EstimatedSize    REG_DWORD    0x6000\r\n"
    "    NoModify    REG_DWORD\r\n"
    f"\r\n{UNINSTALL}\\Ferdolin Extra\r\n"
    "    DisplayName    REG_SZ    Ferdolin Extra\r\n"
    "    (Default)    REG_EXPAND_SZ    Ferdolin\r\n"
    f"\r\n{UNINSTALL}\\Other\r\n"
    "    DisplayName    REG_EXPAND_SZ    Ferdolin\r\n"
    f"\r\n{UNINSTALL}\\Copy\r\n"
    "    DisplayName    REG_SZ    Ferdolin\r\n"
)


class RegQueryTest(unittest.TestCase):
    def test_values_by_key(self):
        keys = parse_reg_query(LISTING)
        self.assertEqual(list(keys), [UNINSTALL, UNINSTALL + "\\Ferdolin",
                                      UNINSTALL + "\\Ferdolin Extra", UNINSTALL + "\\Other",
                                      UNINSTALL + "\\Copy"])
        self.assertEqual(keys[UNINSTALL], {})
        self.assertEqual(keys[UNINSTALL + "\\Ferdolin"], {
            "DisplayName": RegValue("REG_SZ", "Ferdolin"),
            "Publisher": RegValue("REG_SZ", ""),
            "QuietUninstallString": RegValue(
                "REG_SZ", '"C:\\Program Files\\Ferdolin\\Uninstall.exe" /S'),
            "EstimatedSize": RegValue("REG_DWORD", "0x6000"),
            "NoModify": RegValue("REG_DWORD", ""),
        })
        self.assertEqual(keys[UNINSTALL + "\\Ferdolin Extra"]["(Default)"],
                         RegValue("REG_EXPAND_SZ", "Ferdolin"))

    def test_entries_named_ferdolin_are_counted_by_key(self):
        # A second entry under a key of another name is still a second entry of ours.
        entries = installed_apps_entries(parse_reg_query(LISTING))
        self.assertEqual(sorted(entries), [UNINSTALL + "\\Copy", UNINSTALL + "\\Ferdolin"])

    def test_nothing_listed(self):
        self.assertEqual(parse_reg_query(""), {})


class SnapshotTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.drive_c = self.root / "drive_c"

    def make(self, *paths):
        for path in paths:
            full = self.drive_c / path
            if path.endswith("/"):
                full.mkdir(parents=True, exist_ok=True)
            else:
                full.parent.mkdir(parents=True, exist_ok=True)
                full.touch()

    def test_what_is_watched(self):
        self.make("windows/system32/kernel32.dll",
                  "users/me/AppData/Local/Temp/~nsu1.tmp/Un_A.exe",
                  "users/me/Temp/x.tmp",
                  "users/me/AppData/Local/Programs/Ferdolin/Ferdolin.exe",
                  "Program Files/Ferdolin/")
        (self.root / "home-desktop").mkdir()
        (self.root / "home-desktop" / "private.txt").touch()
        os.symlink(self.root / "home-desktop", self.drive_c / "users/me/Desktop")
        self.assertEqual(snapshot(self.drive_c), {
            "users/", "users/me/", "users/me/AppData/", "users/me/AppData/Local/",
            "users/me/AppData/Local/Programs/Ferdolin/",
            "users/me/AppData/Local/Programs/Ferdolin/Ferdolin.exe",
            "users/me/Desktop",
            "Program Files/", "Program Files/Ferdolin/",
        })

    def test_an_empty_folder_left_behind_is_a_difference(self):
        self.make("ProgramData/")
        before = snapshot(self.drive_c)
        self.make("Program Files/Ferdolin/", "ProgramData/Ferdolin/Ferdolin.db")
        after = snapshot(self.drive_c)
        self.assertEqual(files_of(after - before), {"ProgramData/Ferdolin/Ferdolin.db"})
        self.assertEqual(difference(before, after, "removed", "left"),
                         "  left: Program Files/\n  left: Program Files/Ferdolin/\n"
                         "  left: ProgramData/Ferdolin/\n  left: ProgramData/Ferdolin/Ferdolin.db")

    def test_what_is_missing_comes_first(self):
        self.assertEqual(difference({"a", "b"}, {"b", "c"}), "  missing: a\n  unexpected: c")
        self.assertEqual(difference({"a"}, {"a"}), "")


class PathsAndCommandLinesTest(unittest.TestCase):
    def test_drive_c_paths(self):
        cases = [
            (r"C:\users\me\AppData", "users/me/AppData"),
            (r"c:\Program Files\Ferdolin\Ferdolin.exe", "Program Files/Ferdolin/Ferdolin.exe"),
        ]
        for windows_path, relative in cases:
            with self.subTest(windows_path):
                self.assertEqual(drive_c_relative(windows_path), relative)
        with self.assertRaisesRegex(CheckFailed, "not a path on drive C"):
            drive_c_relative(r"D:\Ferdolin")

    def test_quoted_command_lines(self):
        cases = [
            ('"C:\\Program Files\\Ferdolin\\Uninstall.exe" /S',
             ("C:\\Program Files\\Ferdolin\\Uninstall.exe", ["/S"])),
            ('"C:\\P\\Uninstall.exe"', ("C:\\P\\Uninstall.exe", [])),
            ('"C:\\P\\Uninstall.exe"  /S  _?=C:\\P ', ("C:\\P\\Uninstall.exe", ["/S", "_?=C:\\P"])),
        ]
        for command_line, split in cases:
            with self.subTest(command_line):
                self.assertEqual(split_command_line(command_line), split)

    def test_unquoted_command_lines(self):
        # Windows would run C:\Program with the rest as arguments.
        for command_line in ("C:\\Program Files\\Ferdolin\\Uninstall.exe /S", "", '"" /S'):
            with self.subTest(command_line), self.assertRaises(CheckFailed):
                split_command_line(command_line)


class PortableArchiveTest(unittest.TestCase):
    NOTICES = ["licenses/", "licenses/notices.txt", "licenses/LICENSE.txt", "licenses/GPL-3.txt"]

    def test_faults(self):
        cases = [
            ("the program and the notices", ["Ferdolin.exe", *self.NOTICES], b"exe", []),
            ("a file beside them", ["Ferdolin.exe", "readme.txt", *self.NOTICES], b"exe",
             ["the archive holds more than the program and the notices: readme.txt"]),
            ("a notice in a subfolder", ["Ferdolin.exe", "licenses/old/a.txt", *self.NOTICES],
             b"exe", ["the archive holds more than the program and the notices: "
                      "licenses/old/a.txt"]),
            ("no licence", ["Ferdolin.exe", "licenses/notices.txt"], b"exe",
             ["the archive has no licenses/LICENSE.txt"]),
            ("no program", self.NOTICES, None, ["the archive has no Ferdolin.exe"]),
            ("another program", ["Ferdolin.exe", *self.NOTICES], b"old",
             ["the archive's Ferdolin.exe is not the one built"]),
        ]
        for name, names, program, faults in cases:
            with self.subTest(name):
                self.assertEqual(archive_faults(names, program, b"exe"), faults)


if __name__ == "__main__":
    unittest.main()
