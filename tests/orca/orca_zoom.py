#!/usr/bin/python3
# SPDX-License-Identifier: MPL-2.0
# Zooming the grid and the entry window by keyboard with Orca: the level is heard.
"""Each zoom key must make Orca say the new level ("Nagyítás: 110%"), and no more than that,
in the grid and in the entry window, at the ends of the steps too, and must leave the focus where
it was: after the zoom the grid still reads its rows, the entry window its meaning.
"""
import re
import sys

from orca_session import OrcaSession, fail
from orca_walk import expect, step

# The windows' titles, as Orca introduces a window.
WINDOW = re.compile(r"^(?: Találat:|Ferdolin:)")


def zoom(orca, key, level, where):
    text = "Nagyítás: %d%%" % level
    said = step("%s in %s" % (key, where), orca.key_until(text, key, timeout=30))
    expect(said, text, "%s in %s" % (key, where))
    # The level alone: the window is not introduced again before it.
    heard_window = [line for line in said if WINDOW.search(line)]
    if heard_window:
        fail("%s in %s: Orca named the window again: %r" % (key, where, heard_window))


def main():
    with OrcaSession(sys.argv[1]) as orca:
        step("start", orca.start())
        step("Tab into the grid", orca.key("Tab"))
        zoom(orca, "ctrl+plus", 110, "the grid")
        zoom(orca, "ctrl+equal", 125, "the grid")
        zoom(orca, "ctrl+minus", 110, "the grid")
        zoom(orca, "ctrl+0", 100, "the grid")
        said = step("Down: the next row", orca.key("Down"))
        if not said:
            fail("the grid said nothing on Down after the zoom")

        said = step("Return: open the entry", orca.key("Return"))
        expect(said, " Találat:", "Return opens the entry window")
        for level in (110, 125, 150, 175, 200, 250, 300, 400, 400):
            zoom(orca, "ctrl+plus", level, "the entry window")
        zoom(orca, "ctrl+0", 100, "the entry window")
        for level in (90, 75, 67, 50, 50):
            zoom(orca, "ctrl+minus", level, "the entry window")
        said = step("where am I in the entry window", orca.key("KP_Enter"))
        expect(said, "Jelentés", "the meaning still has the focus after the zoom")
        step("Alt+F4: close the entry", orca.key("alt+F4"))
        print("PASS: Orca says the zoom level in the grid and in the entry window")


if __name__ == "__main__":
    main()
