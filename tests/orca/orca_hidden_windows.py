#!/usr/bin/python3
# SPDX-License-Identifier: MPL-2.0
# Orca reads nothing of the entry window once it is closed, by each way out of it.
"""Opens the entry window from the grid, reads it (its text to the end, or flat review), and leaves
it by Alt+F4, by Escape (which closes nothing, so the close box follows) and by the close box
(WM_DELETE_WINDOW). Then, from the grid, Say All and a flat review of the whole window (KP_Add
twice: Orca 48 runs Say All on the first press, which goes on past the main window's last object
to the application's next window). Neither may speak the entry window or come upon it: its
caption is not said, and Orca's log of the reading names no object of it.
"""
import os
import re
import subprocess
import sys

from orca_session import OrcaSession, fail

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from window_close import press_close_box  # noqa: E402

CAPTION = " Találat:"
# The entry window as Orca's log names an object: "[dialog |  Találat:]" on Orca 43,
# "[dialog: ' Találat:']" on Orca 48.
ENTRY_IN_LOG = re.compile(r"\[dialog(?:: '| \| )" + re.escape(CAPTION))


def step(name, said):
    print("%s: %r" % (name, said), flush=True)
    return said


def press_entry_close_box(orca):
    found = subprocess.run(["xdotool", "search", "--name", "^%s$" % CAPTION],
                           capture_output=True, text=True).stdout.split()
    if not found:
        fail("no entry window to close")
    mark = orca.mark()
    for window in found:
        press_close_box(int(window))
    orca.wait_quiet()
    return orca.spoken(mark)


def leave(orca, way):
    if way == "Escape":
        said = step("Escape", orca.key("Escape"))
        if any("Ferdolin:" in line for line in said):
            fail("Escape closed the entry window, which has no key of its own that closes it")
        way = "close box"
    if way == "close box":
        return step("the close box", press_entry_close_box(orca))
    return step(way, orca.key("alt+F4"))


def read_from_the_grid(orca, way):
    """Say All and a flat review of the whole window, from the grid: nothing of the entry
    window in what is said or in what Orca came upon."""
    mark = orca.mark()
    said = step("after %s: KP_Add twice from the grid" % way, orca.double_key("KP_Add"))
    orca.key("KP_Subtract")  # out of flat review
    met = [line for line in orca.logged(mark).splitlines() if ENTRY_IN_LOG.search(line)]
    if any(CAPTION.strip() in line for line in said):
        fail("after %s Orca read the closed entry window: %r" % (way, said))
    if met:
        fail("after %s Orca came upon the closed entry window: %s" % (way, met[0]))
    if not any("Kifejezés" in line for line in said):
        fail("after %s the flat review did not read the lexicon page: %r" % (way, said))


def main():
    with OrcaSession(sys.argv[1]) as orca:
        step("start", orca.start())
        step("Tab into the grid", orca.key("Tab"))
        read_from_the_grid(orca, "start-up")
        for reading in ("Say All in the text", "flat review"):
            for way in ("Alt+F4", "Escape", "close box"):
                said = step("Return: open the entry", orca.key("Return"))
                if not any(CAPTION in line for line in said):
                    fail("Return did not open the entry window: %r" % said)
                if reading == "flat review":
                    step("flat review of the entry", orca.key("KP_Subtract"))
                    step("read it whole", orca.double_key("KP_Add"))
                    orca.key("KP_Subtract")
                else:
                    step("Say All in the text", orca.key("KP_Add"))
                said = leave(orca, way)
                if not any("Ferdolin:" in line for line in said):
                    fail("%s did not bring the main window back: %r" % (way, said))
                read_from_the_grid(orca, "%s, %s" % (reading, way))
        print("PASS: after each way out of the entry window, Say All and flat review from the "
              "grid read nothing of it", flush=True)


if __name__ == "__main__":
    main()
