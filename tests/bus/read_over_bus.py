#!/usr/bin/python3
# SPDX-License-Identifier: MPL-2.0
# Reads Ferdolin as a screen reader does, over the AT-SPI accessibility bus.
"""Run inside an X display and a private D-Bus session (see read-over-bus.sh). Starts the
accessibility bus, then the program in a scratch folder, and checks that these can be read:
the hit count after start-up and after a search, the grid's table with exactly that many rows
each time, the search page's caption once and no bare frame, the term in the entry window and no
bare frame there, the end of its meaning without a warning, F3 selecting a mark of the search
text that is a run of its own, the find bar's box named by its caption and its count, both
status panels inside a status bar, and the search text recalled with Up after the search: the
change of the box's text and its caret at the end, and in the Alt+Down list the focus on that
text. Exits non-zero, naming what could not be read.
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_tree import (  # noqa: E402
    SEARCH_CAPTION, application, find, labelled_by, search_box, walk)

SEARCH_TEXT = sys.argv[2] if len(sys.argv) > 2 else "függvény"
COUNT_CAPTION = "Keresés eredménye /találat/:"
ENTRY_CAPTION = " Találat:"
FIND_CAPTION = "Keresés a szövegben:"


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def wait_for(what, probe, timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree changes under us while the program builds it
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def hit_count(app):
    label = find(app, lambda n: n.getRole() == pyatspi.ROLE_LABEL and labelled_by(n, COUNT_CAPTION))
    return label.name if label is not None else None


def expect_search_page_read_once(box):
    """The search page as a screen reader reads it line by line (Orca's flat review): the
    caption once, the box by what it is, and no bare "frame" for the bars that part the page.
    The caption names the box through the relation alone, for an empty box is read by its
    name."""
    if box.name:
        fail("the search box has a name of its own, %r, besides its caption's relation" % box.name)
    page = box.parent
    captions = [n for n in walk(page) if SEARCH_CAPTION in n.name]
    if len(captions) != 1:
        fail("the search page names its caption %d times: %r"
             % (len(captions), [(n.getRoleName(), n.name) for n in captions]))
    frames = [n for n in walk(page) if n.getRole() == pyatspi.ROLE_FRAME]
    if frames:
        fail("the search page holds %d frames, which Orca reads as \"frame\"" % len(frames))
    bars = [n for n in walk(page)
            if n != page and n.getRole() == pyatspi.ROLE_FILLER and not n.name]
    print("search page: the caption once, the box unnamed beside it, %d bars as space" % len(bars))


def finish_reading_all(meaning, program_output):
    """Does to the meaning what Orca does when it has read all of it to the end: asks for the
    character at the end and puts the caret there; and one past the end, which is the end. The
    program writes no warning of the cursor's position."""
    text = meaning.queryText()
    end = text.characterCount
    if text.getText(end, end + 1) != "":
        fail("the meaning has a character past its end")
    text.setCaretOffset(end)
    text.setCaretOffset(end + 1)
    if text.caretOffset != end:
        fail("the caret stands at %d after one past the end of %d" % (text.caretOffset, end))
    said = open(program_output, encoding="utf-8", errors="replace").read()
    if "QTextCursor" in said:
        fail("the program warned at the end of the meaning: " + said.strip())
    print("end of the meaning: %d characters, the caret at the end, no warning" % end)


def expect_f3_selects_a_mark(meaning):
    """F3 from the end of the meaning goes round to its first mark and selects it; the mark is
    a run of attributes of its own, its fill and its line, and the text stays the plain text."""
    text = meaning.queryText()
    plain = text.getText(0, -1)
    subprocess.run(["xdotool", "key", "F3"], check=True)
    start, end = wait_for("a selection after F3", lambda: (lambda s: s if s[1] > s[0] else None)(
        text.getSelection(0)))
    if text.caretOffset != end:
        fail("after F3 the caret stands at %d, not at the end of the mark %d-%d"
             % (text.caretOffset, start, end))
    if text.getText(start, end).casefold() != SEARCH_TEXT.casefold():
        fail("F3 selected %r, not the search text %r" % (text.getText(start, end), SEARCH_TEXT))
    pairs, run_start, run_end = text.getAttributeRun(start, False)
    attributes = dict(pair.split(":", 1) for pair in pairs)
    if (attributes.get("underline") != "single" or "bg-color" not in attributes
            or (run_start, run_end) != (start, end)):
        fail("the mark at %d-%d is no run of its own: %r over %d-%d"
             % (start, end, attributes, run_start, run_end))
    if text.getText(0, -1) != plain:
        fail("the meaning's text changed with its marks")
    print("F3: the mark at %d-%d selected, a run of %r" % (start, end, attributes))


def expect_find_bar_read(entry):
    """Ctrl+F opens the find bar: its box is named by its caption, holds the search text, and
    the count is on the screen as text; Return goes on to the next mark."""
    subprocess.run(["xdotool", "key", "ctrl+f"], check=True)
    box = wait_for("the find bar's box", lambda: find(
        entry, lambda n: n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
        and labelled_by(n, FIND_CAPTION)))
    if box.queryText().getText(0, -1) != SEARCH_TEXT:
        fail("the find bar's box holds %r, not the search text" % box.queryText().getText(0, -1))
    # A label, or on Qt 6.4 a notification, which Orca speaks each time it is shown again.
    count = wait_for("the find bar's count", lambda: find(
        entry, lambda n: n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_NOTIFICATION)
        and " / " in n.name))
    total = count.name.split(" / ")[1]
    print("find bar: the box labelled %r, the count %r (%s)"
          % (FIND_CAPTION, count.name, count.getRoleName()))
    subprocess.run(["xdotool", "key", "Return"], check=True)
    expected = "%d / %s" % (2 if int(total) > 1 else 1, total)
    wait_for("the count %s after Return" % expected, lambda: count.name == expected)
    print("find bar: Return, the count %r" % count.name)


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() in ("press", "click"):
            actions.doAction(i)
            return
    fail("no press action on " + node.name)


def centre_of(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def expect_table_rows(app, count, when):
    """The grid's table holds the whole result: as many rows as the count shows."""
    grid = wait_for("the grid", lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_TABLE))
    table = grid.queryTable()
    if str(table.nRows) != count:
        fail("%s the table reports %d rows; the count shows %s" % (when, table.nRows, count))
    print("table rows %s: %d" % (when, table.nRows))
    return table


def events_after(keys, kinds, quiet=1.5):
    """The events of these kinds that the program sends after xdotool presses the keys, as
    (kind, detail1, any_data, role, name) of their source, until it has been quiet a while."""
    events = []

    def note(event):
        events.append((event.type, event.detail1, event.any_data, event.source.getRole(),
                       event.source.name))

    pyatspi.Registry.registerEventListener(note, *kinds)
    try:
        subprocess.run(["xdotool", "key", "--delay", "100"] + keys, check=True)
        context = GLib.MainContext.default()
        deadline = time.monotonic() + quiet
        seen = 0
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            if len(events) != seen:
                seen = len(events)
                deadline = time.monotonic() + quiet
            time.sleep(0.05)
    finally:
        pyatspi.Registry.deregisterEventListener(note, *kinds)
    return events


def click_on(node):
    x, y = centre_of(node)
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def page_tab(app, name):
    tab = find(app, lambda n: n.getRole() == pyatspi.ROLE_PAGE_TAB and n.name == name)
    if tab is None:
        fail("no page tab %r" % name)
    return tab


def expect_search_text_recalled(app, searched):
    """Up in the search box brings back the text searched for: a screen reader is told of the
    box's new text and of the caret at its end. Alt+Down then opens the list with the focus on
    that text, and Escape closes it."""
    click_on(page_tab(app, "Keresés"))
    box = wait_for("the search box on its page",
                   lambda: (lambda b: b if b and b.getState().contains(pyatspi.STATE_SHOWING)
                            else None)(search_box(app)))
    box.queryEditableText().setTextContents("xyz")
    click_on(box)
    wait_for("the focus in the search box",
             lambda: search_box(app).getState().contains(pyatspi.STATE_FOCUSED))
    events = events_after(["Up"], ["object:text-changed", "object:text-caret-moved"])
    inserted = [e[2] for e in events if e[0].startswith("object:text-changed:insert")]
    carets = [e[1] for e in events if e[0] == "object:text-caret-moved"]
    if searched not in inserted:
        fail("Up told of no insertion of %r; the events: %r" % (searched, events))
    if not carets or carets[-1] != len(searched):
        fail("after Up the caret is told to be at %r, not at the end, %d" % (carets, len(searched)))
    held = search_box(app).queryText().getText(0, -1)
    if held != searched:
        fail("after Up the box reads %r, not %r" % (held, searched))
    print("Up in the search box: %r inserted, the caret at %d" % (searched, carets[-1]))

    events = events_after(["alt+Down"], ["object:state-changed:focused"])
    focused = [e for e in events if e[1] == 1]
    if not focused or focused[-1][3] != pyatspi.ROLE_LIST_ITEM or focused[-1][4] != searched:
        fail("Alt+Down gave the focus to %r, not to the list item %r" % (focused, searched))
    lists = [e for e in focused if e[3] == pyatspi.ROLE_LIST]
    if not lists or lists[-1][4] != "Korábbi keresések":
        fail("the list is not named \"Korábbi keresések\": %r" % focused)
    events = events_after(["Escape"], ["object:state-changed:focused"])
    if not search_box(app).getState().contains(pyatspi.STATE_FOCUSED):
        fail("Escape did not give the focus back to the box: %r" % events)
    print("Alt+Down: the focus on %r in the list %r; Escape back to the box"
          % (searched, lists[-1][4]))
    click_on(page_tab(app, "Lexikon"))


def on_the_bus(process):
    """The program's accessible application; a program that has ended fails at once."""
    if process.poll() is not None:
        fail("Ferdolin ended (status %d) before it was on the accessibility bus"
             % process.returncode)
    return application()


class ProgramOnTheBus:
    """The accessibility bus, then the program in a scratch folder of its own, its error output
    kept in `output`; both end with the block."""

    def __init__(self, program):
        self.program = os.path.abspath(program)

    def __enter__(self):
        self.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.folder = tempfile.mkdtemp(prefix="ferdolin-bus-")
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        time.sleep(0.5)
        self.output = os.path.join(self.folder, "ferdolin.err")
        self.process = subprocess.Popen([self.program], cwd=self.folder, env=environment,
                                        stderr=open(self.output, "w"))
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait(10)
        self.bus.terminate()
        subprocess.run(["rm", "-rf", self.folder])

    def application(self):
        return wait_for("Ferdolin on the accessibility bus", lambda: on_the_bus(self.process))


def main():
    with ProgramOnTheBus(sys.argv[1]) as session:
        program_output = session.output
        app = session.application()
        count = wait_for("the hit count labelled by its caption", lambda: hit_count(app))
        if not count.isdigit() or int(count) == 0:
            fail("the hit count reads %r after start-up" % count)
        print("count after start-up: " + count)
        expect_table_rows(app, count, "after start-up")

        bar = wait_for("a status bar",
                       lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR))
        if bar.childCount != 2:
            fail("the status bar has %d children, expected the two panels" % bar.childCount)
        clock = wait_for("the clock in panel 1", lambda: bar.getChildAtIndex(1).name)
        print("status panel 1 (clock): " + clock)

        box = search_box(app)
        if box is None:
            fail("no search box labelled by its caption")
        expect_search_page_read_once(box)
        box.queryEditableText().setTextContents(SEARCH_TEXT)
        button = find(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                      and n.name == "Keresés indítása")
        if button is None:
            fail("no search button")
        press(button)
        found = wait_for("the count after the search",
                         lambda: (lambda c: c if c not in (None, count) else None)(hit_count(app)))
        print("count after searching %r: %s" % (SEARCH_TEXT, found))
        expect_search_text_recalled(app, SEARCH_TEXT)
        table = expect_table_rows(app, found, "after the search")
        first_term = wait_for("the first term in the grid",
                              lambda: table.getAccessibleAt(0, 0).name)
        x, y = centre_of(table.getAccessibleAt(0, 0))

        # Panel 0 shows the hint of what the pointer rests on: here, the grid.
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
        hint = wait_for("a hint in panel 0", lambda: bar.getChildAtIndex(0).name)
        print("status panel 0 (hint): " + hint)

        subprocess.run(["xdotool", "click", "--repeat", "2", "--delay", "80", "1"], check=True)
        entry = wait_for("the entry window", lambda: find(
            pyatspi.Registry.getDesktop(0), lambda n: n.name == ENTRY_CAPTION and n.getRole() in (
                pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)))
        heading = wait_for("the term heading", lambda: find(
            entry, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == first_term))
        print("entry window heading: " + heading.name)
        bare = [n for n in walk(entry) if n.getRole() == pyatspi.ROLE_FRAME and not n.childCount]
        if bare:
            fail("the entry window holds %d frames with nothing in them, read as \"frame\""
                 % len(bare))
        meaning = wait_for("the meaning", lambda: find(
            entry, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == first_term))
        finish_reading_all(meaning, program_output)
        expect_f3_selects_a_mark(meaning)
        expect_find_bar_read(entry)
        print("PASS: the count, the term, a mark, the find bar, both status panels and a recalled "
              "search text are read over the bus")


if __name__ == "__main__":
    main()
