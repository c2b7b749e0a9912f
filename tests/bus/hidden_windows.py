#!/usr/bin/python3
# SPDX-License-Identifier: MPL-2.0
# After each way out of the entry window, and of a box and a menu, nothing hidden is left to read.
"""The windows that were open and are closed again, as a screen reader finds them over the bus.

Run inside an X display and a private D-Bus session (see read-over-bus.sh). Opens the entry
window from the grid and leaves it by each way out: Alt+F4 (the window manager's, openbox's),
Escape (which closes nothing, so the close box follows), and the close box (WM_DELETE_WINDOW).
While it is open it is among the application's windows and shows, and its find bar, opened with
Ctrl+F and closed with Escape, shows nothing once closed; after each way out the window is no
longer among them. The same for the exit question answered with "Nem" and for the menu opened
and left. After each, a walk of the whole tree from the application finds nothing showing under
something that does not show. Exits non-zero, naming what was left.
"""
import os
import subprocess
import sys
import time

import pyatspi

from read_over_bus import ProgramOnTheBus, centre_of, fail, press, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_tree import find, walk  # noqa: E402
from window_close import press_close_box  # noqa: E402

ENTRY_CAPTION = " Találat:"
FIND_CAPTION = "Keresés a szövegben:"
EXIT_CAPTION = "Figyelem:"
WINDOW_ROLES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def windows(app):
    # A window that hides between the count and the asking is asked for as nothing.
    listed = (app.getChildAtIndex(i) for i in range(app.childCount))
    return [window for window in listed if window is not None]


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def open_window(app, is_it, what):
    return wait_for(what + " among the application's windows, showing", lambda: next(
        (w for w in windows(app) if is_it(w) and showing(w)), None))


def expect_gone(app, is_it, what, way):
    """The window is no longer among the application's; nothing of it is left in a walk."""
    deadline = time.monotonic() + 10
    while any(is_it(w) for w in windows(app)):
        if time.monotonic() > deadline:
            left = [(n.getRoleName(), n.name, showing(n)) for w in windows(app) if is_it(w)
                    for n in walk(w)]
            fail("%s is still among the application's windows after %s: %r" % (what, way, left))
        time.sleep(0.2)
    expect_nothing_hidden_shows(app, "after %s of %s" % (way, what))
    print("%s: gone after %s" % (what, way), flush=True)


def expect_nothing_hidden_shows(app, when):
    """No object says it shows while the object that holds it does not."""
    def below(node, shown, depth=0):
        if node is None or depth > 40:
            return
        if shown is False and showing(node):
            fail("%s: %s %r shows inside something hidden" % (when, node.getRoleName(), node.name))
        for i in range(node.childCount):
            below(node.getChildAtIndex(i), showing(node), depth + 1)
    for window in windows(app):
        if not showing(window):
            fail("%s: the window %r is among the application's but does not show"
                 % (when, window.name))
        below(window, True)


def entry_window(node):
    return node.name == ENTRY_CAPTION and node.getRole() in WINDOW_ROLES


def click(node):
    x, y = centre_of(node)
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def exit_question(node):
    return node.name == EXIT_CAPTION and node.getRole() in WINDOW_ROLES


def x_window(caption):
    found = subprocess.run(["xdotool", "search", "--name", "^%s$" % caption],
                           capture_output=True, text=True).stdout.split()
    if not found:
        fail("no X window named %r" % caption)
    return [int(window) for window in found]


def expect_find_bar_closes(app, entry):
    """Ctrl+F shows the find bar, its caption and its box, and Escape takes them out of sight."""
    def find_bar_showing():
        return find(entry, lambda n: n.name == FIND_CAPTION and showing(n))
    key("ctrl+f")
    wait_for("the find bar showing", find_bar_showing)
    key("Escape")
    wait_for("the find bar closed", lambda: not find_bar_showing())
    expect_nothing_hidden_shows(app, "after the find bar was closed")


def leave_entry(app, way):
    if way == "Escape":
        key("Escape")
        time.sleep(1)
        if not any(entry_window(w) and showing(w) for w in windows(app)):
            fail("Escape closed the entry window, which has no key of its own that closes it")
        way = "close box"
    if way == "Alt+F4":
        key("alt+F4")
    else:
        for window in x_window(ENTRY_CAPTION):
            press_close_box(window)


def main():
    openbox = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        with ProgramOnTheBus(sys.argv[1]) as session:
            app = session.application()
            wait_for("the grid", lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_TABLE))
            key("Tab")  # from the page tab into the grid
            for way in ("Alt+F4", "Escape", "close box"):
                key("Return")
                entry = open_window(app, entry_window, "the entry window")
                expect_find_bar_closes(app, entry)
                leave_entry(app, way)
                expect_gone(app, entry_window, "the entry window", way)

            item = wait_for("the menu", lambda: find(app, lambda n: n.getRole() in (
                pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM) and n.name == "Lehetőségek"))
            click(item)
            wait_for("the menu's items showing",
                     lambda: find(item, lambda n: n.name == "Kilépés" and showing(n)))
            key("Escape")
            wait_for("the menu closed",
                     lambda: not find(item, lambda n: n.name == "Kilépés" and showing(n)))
            expect_nothing_hidden_shows(app, "after the menu was left")
            print("the menu: nothing of it shows after Escape", flush=True)

            click(item)
            click(wait_for("the menu's items showing", lambda: find(
                item, lambda n: n.name == "Kilépés" and showing(n))))
            box = open_window(app, exit_question, "the exit question")
            press(find(box, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Nem"))
            expect_gone(app, exit_question, "the exit question", "Nem")
            if session.process.poll() is not None:
                fail("the program ended after \"Nem\"")
            print("PASS: no hidden window is among the application's, nothing hidden shows",
                  flush=True)
    finally:
        openbox.terminate()


if __name__ == "__main__":
    main()
