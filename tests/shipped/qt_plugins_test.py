# SPDX-License-Identifier: MPL-2.0
# Shows that the plugin check finds a plugin's metadata in an exe's bytes, and misses none.
"""tests/shipped/qt_plugins.py over small byte fixtures: plugin metadata as moc writes it (an
indefinite CBOR map), laid among other bytes, including ones that look like its start."""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import qt_plugins

CHECK = Path(__file__).resolve().with_name("qt_plugins.py")
PLATFORM = qt_plugins.INTERFACES["platforms"]
STYLE = qt_plugins.INTERFACES["styles"]


def text(value):
    raw = value.encode()
    head = bytes([0x60 + len(raw)]) if len(raw) < 24 else bytes([0x78, len(raw)])
    return head + raw


def metadata(iid, class_name, keys):
    """The bytes moc writes for a plugin: IID (2), class name (3), its JSON file (4)."""
    key_list = bytes([0x80 + len(keys)]) + b"".join(text(k) for k in keys)
    return (b"\xbf\x02" + text(iid) + b"\x03" + text(class_name)
            + b"\x04\xa1" + text("Keys") + key_list + b"\xff")


WINDOWS = metadata(PLATFORM, "QWindowsIntegrationPlugin", ["windows"])
VISTA = metadata(STYLE, "QModernWindowsStylePlugin", ["windowsvista", "windows11"])
NOISE = b"MZ\x90\x00" + b"\xbf\x02\x78\xff" + b"\x00" * 40 + b"\xbf\x02\x79"


class PluginsFound(unittest.TestCase):
    def test_every_plugin_among_other_bytes(self):
        found = qt_plugins.plugins_in(NOISE + VISTA + b"\x00" * 7 + WINDOWS + NOISE)
        self.assertEqual(found, [
            (STYLE, "QModernWindowsStylePlugin", ["windowsvista", "windows11"]),
            (PLATFORM, "QWindowsIntegrationPlugin", ["windows"]),
        ])

    def test_what_is_missing(self):
        cases = [
            ("both there", NOISE + WINDOWS + VISTA, []),
            ("no platform plugin", NOISE + VISTA, ["platforms=windows"]),
            ("another platform only",
             metadata(PLATFORM, "QOffscreenIntegrationPlugin", ["offscreen"]) + VISTA,
             ["platforms=windows"]),
            ("the key under another interface",
             metadata(STYLE, "Odd", ["windows"]) + VISTA, ["platforms=windows"]),
            ("no plugin at all", NOISE, ["platforms=windows", "styles=windowsvista"]),
        ]
        for name, data, absent in cases:
            with self.subTest(name):
                found = qt_plugins.plugins_in(data)
                self.assertEqual(
                    qt_plugins.missing(found, ["platforms=windows", "styles=windowsvista"]),
                    absent)


class ExitStatus(unittest.TestCase):
    def run_on(self, data, *wanted):
        with tempfile.TemporaryDirectory() as folder:
            exe = os.path.join(folder, "Ferdolin.exe")
            Path(exe).write_bytes(data)
            return subprocess.run([sys.executable, "-B", str(CHECK), exe, *wanted],
                                  capture_output=True, text=True, check=False)

    def test_status(self):
        self.assertEqual(self.run_on(NOISE + WINDOWS, "platforms=windows").returncode, 0)
        failed = self.run_on(NOISE + VISTA, "platforms=windows")
        self.assertEqual(failed.returncode, 1)
        self.assertIn("holds no platforms plugin with the key windows", failed.stdout)
        # Asked for nothing, it proves nothing.
        self.assertEqual(self.run_on(NOISE + WINDOWS).returncode, 1)


if __name__ == "__main__":
    unittest.main()
