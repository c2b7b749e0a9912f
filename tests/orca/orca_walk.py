#!/usr/bin/python3
# SPDX-License-Identifier: MPL-2.0
# A blind user's walk through Ferdolin with Orca, by keyboard alone.
"""Checks what Orca says: the size of the whole result where the user asks where they are in the
grid; plain column titles; the last entry on Ctrl+End; the hit count and the first hit when a
search lands in the grid; that Ctrl+Tab leaves the grid; a selected search text whole; that
Return opens the entry window and its term can be heard again; that Say All reads the meaning to
its end and leaves the caret there, with no warning from the program; and a plain line of the about
page after a flat review on the lexicon page. Then a flat review on each page after flat reviews on
the others, in three orders and by each way to a page (Ctrl+Tab, the menu, the tab bar, a search):
each reads every plain line of its page, the lexicon page's rows in sight under the column titles
with no "row header", the search page's caption once with the box after it (empty, too), no bare
"frame" anywhere, and speaks soon after KP_Subtract (each time is printed). Last, the search text
recalled in the search box: Up speaks it, Down brings back what was typed, Alt+Down speaks it in
the list, and Return picks it. The counts and the
terms are read over the accessibility bus, so the walk holds for whatever lexicon the program
carries.
"""
import os
import re
import sys

import pyatspi

from orca_session import OrcaSession, fail

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import atspi_tree  # noqa: E402
from atspi_tree import walk  # noqa: E402

# Typed key by key: letters that the keyboard lacks (ü, é) xdotool maps in for a moment, and a
# busy program may read the map after it is gone, so the walk types plain letters.
SEARCH_TEXT = "adatb"
PAGES = ("Lexikon", "Keresés", "Bemutatkozás")
MENU_LETTERS = {"Lexikon": "l", "Keresés": "k", "Bemutatkozás": "b"}
# A line that shows only on the page.
PAGE_MARKS = {"Lexikon": "Kifejezés", "Keresés": "Keresendő kifejezés:", "Bemutatkozás": "E-mail: "}
# Far above what a flat review takes, far below the half minute it took when the grid's table
# offered every cell of the result; the times themselves are printed, and measured apart.
FLAT_REVIEW_LIMIT = 10.0
COUNT = re.compile(r"Keresés eredménye /találat/: (\d+)")


def application():
    app = atspi_tree.application()
    if app is None:
        fail("Ferdolin is not on the accessibility bus")
    return app


def hit_count_label():
    """The name of the search page's count label: the number it shows."""
    for node in walk(application()):
        if node.getRole() == pyatspi.ROLE_LABEL and any(
                relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                for relation in node.getRelationSet()):
            return node.name
    fail("no labelled hit count on the bus")


def grid_table():
    grid = next((n for n in walk(application()) if n.getRole() == pyatspi.ROLE_TABLE), None)
    if grid is None:
        fail("no grid on the bus")
    return grid.queryTable()


def first_term():
    return grid_table().getAccessibleAt(0, 0).name


def last_term():
    table = grid_table()
    return table.getAccessibleAt(table.nRows - 1, 0).name


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def on_screen(node):
    """The node and what is below it, as far as it shows, leaving out the menu bar and the
    status bar, whose lines are no page's."""
    if node is None or not showing(node) or node.getRole() in (pyatspi.ROLE_MENU_BAR,
                                                               pyatspi.ROLE_STATUS_BAR):
        return
    yield node
    if node.getRole() == pyatspi.ROLE_TABLE:
        return
    for i in range(node.childCount):
        yield from on_screen(node.getChildAtIndex(i))


def page_lines():
    """What a flat review of the page on screen must read, in screen order where it matters:
    the page's plain lines and links, and on the lexicon page the column titles and the terms of
    the rows in sight (the table's children)."""
    window = next(n for n in walk(application()) if n.getRole() == pyatspi.ROLE_FRAME)
    lines, terms = [], []
    for node in on_screen(window):
        role = node.getRole()
        if role in (pyatspi.ROLE_LABEL, pyatspi.ROLE_LINK) and node.name.strip():
            lines.append(node.name)
        elif role == pyatspi.ROLE_TABLE:
            table = node.queryTable()
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER:
                    lines.append(child.name)
                elif table.getColumnAtIndex(i) == 0:
                    terms.append(child.name)
    return lines, terms


def flat_review(orca, page, how):
    """A flat review of the page on screen, all of it read out, then left."""
    lines, terms = page_lines()
    name = "flat review on %s (%s)" % (page, how)
    if not any(line.startswith(PAGE_MARKS[page]) for line in lines):
        fail("%s: the page on screen is not %s; it shows %r" % (name, page, lines))
    seconds, said = orca.timed_key("KP_Subtract", "Entering flat review")
    print("%s: spoke after %.2f s" % (name, seconds), flush=True)
    if seconds > FLAT_REVIEW_LIMIT:
        fail("%s: Orca spoke %.1f s after KP_Subtract" % (name, seconds))
    read = step(name + ", read whole", orca.double_key("KP_Add"))
    orca.key_until("Leaving flat review", "KP_Subtract")
    for line in lines:
        expect(read, line.strip(), name)
    if "frame" in read:
        fail("%s: a bare \"frame\" is read: %r" % (name, read))
    if page == "Keresés":
        expect_caption_once_then_box(read, name)
    if any("row header" in line for line in read):
        fail("%s: a row header is spoken: %r" % (name, read))
    # Each row in sight is a line of its own, after the column titles and after the row above.
    place = next((i for i, line in enumerate(read) if line.startswith("Kifejezés")), -1)
    for term in terms:
        place = next((i for i in range(place + 1, len(read)) if read[i].startswith(term)), None)
        if place is None:
            fail("%s: the row %r is not read as a line after the one above it: %r"
                 % (name, term, read))


def expect_caption_once_then_box(read, name):
    """The search page's caption is read once, and on the next line the box: its text, or, empty,
    what it is."""
    captions = [i for i, line in enumerate(read) if line == atspi_tree.SEARCH_CAPTION]
    if len(captions) != 1:
        fail("%s: the caption is read %d times: %r" % (name, len(captions), read))
    box = atspi_tree.search_box(application()).queryText().getText(0, -1) or "text"
    if read[captions[0] + 1:captions[0] + 2] != [box]:
        fail("%s: the caption is not followed by the box, %r: %r" % (name, box, read))


def meaning_box(term):
    """The entry window's text box, named by the term it explains."""
    box = atspi_tree.find(application(), lambda n: n.getRole() == pyatspi.ROLE_TEXT
                          and n.name == term)
    if box is None:
        fail("no text box named %r on the bus" % term)
    return box.queryText()


def click(roles, name):
    """The pointer's moves to click the control of this name and one of these roles, as the bus
    places it."""
    node = next((n for n in walk(application()) if n.getRole() in roles and n.name == name), None)
    if node is None:
        fail("no %r on the bus" % name)
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return ["mousemove", str(extents.x + extents.width // 2),
            str(extents.y + extents.height // 2), "click", "1"]


def go(orca, current, page, how):
    """Brings the page up by the way named, from the page on screen."""
    if how == "Ctrl+Tab":
        for _ in range((PAGES.index(page) - PAGES.index(current)) % len(PAGES)):
            orca.key("ctrl+Tab")
    elif how == "menu":
        # Opened with the pointer: in this headless session Alt+L opens it only the first time.
        orca.pointer(*click((pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM), "Lehetőségek"))
        orca.wait_quiet()
        orca.key(MENU_LETTERS[page])
    elif how == "tab bar":
        orca.pointer(*click((pyatspi.ROLE_PAGE_TAB,), page))
        orca.wait_quiet()
    return page


def step(name, said):
    print("%s: %r" % (name, said), flush=True)
    return said


def expect(said, text, what):
    if not any(text in line for line in said):
        fail("%s: Orca did not say %r; it said %r" % (what, text, said))


def expect_plain_title(said, title, what):
    expect(said, title + " column header", what)
    if any(COUNT.search(line) for line in said):
        fail("%s: the column title carries the count: %r" % (what, said))


def spoken_count(said, what):
    for line in said:
        found = COUNT.search(line)
        if found:
            return found.group(1)
    fail("%s: Orca said no hit count; it said %r" % (what, said))


def expect_marks_and_find_bar(orca, meaning):
    """From the end of the meaning, F3 goes round to the first mark of the search text and Orca
    speaks it on its line; Ctrl+F opens the find bar, whose box Orca names by its caption with
    the count; Return goes on, and Orca speaks the new count; Escape goes back to the meaning."""
    said = step("F3: the first mark", orca.key("F3"))
    start, end = meaning.getSelection(0)
    if meaning.getText(start, end).casefold() != SEARCH_TEXT.casefold():
        fail("F3 selected %r, not the search text" % meaning.getText(start, end))
    line = meaning.getTextAtOffset(start, pyatspi.TEXT_BOUNDARY_LINE_START)[0].strip()
    # Orca speaks a selection as "... selected"; the line comes as an announcement, which Qt
    # has from 6.8 on.
    qt = tuple(int(part) for part in application().get_toolkit_version().split(".")[:2])
    if qt >= (6, 8):
        expect(said, line, "the line of the mark F3 went to")
    else:
        expect(said, meaning.getText(start, end), "the mark F3 went to")
        print("Qt %d.%d: Orca speaks the selected mark, not its line" % qt)
    said = step("Ctrl+F: the find bar", orca.key("ctrl+f"))
    expect(said, "Keresés a szövegben:", "the find bar's box by its caption")
    count = next((line for line in said if re.search(r"\d+ / \d+", line)), None)
    if count is None:
        fail("the find bar's count is not spoken: %r" % said)
    total = int(re.search(r"\d+ / (\d+)", count).group(1))
    said = step("Return: the next mark", orca.key("Return"))
    expect(said, "%d / %d" % (2 if total > 1 else 1, total), "the count after Return")
    said = step("Escape: back to the meaning", orca.key("Escape"))


def recall_the_search_text(orca):
    """From the grid to the search box, a new text typed over the one searched for, then Up, the
    list, and back to what was typed."""
    step("Ctrl+Tab to the search page", orca.key("ctrl+Tab"))
    # The page gives the focus back where it was, the search button after the click on it.
    for _ in range(3):
        if atspi_tree.search_box(application()).getState().contains(pyatspi.STATE_FOCUSED):
            break
        step("Shift+Tab towards the box", orca.key("shift+Tab"))
    else:
        fail("Shift+Tab does not reach the search box")
    # Shorter than the search text: Orca 43 speaks a recalled text only where the caret moves, and
    # Qt tells of no caret where the two texts are of a length.
    typed = "xy"
    step("type a text not searched for over the one selected", orca.type(typed))
    said = step("Up: the search text back", orca.key("Up"))
    expect(said, SEARCH_TEXT, "Up in the search box")
    if typed in " ".join(said):
        fail("Up in the search box spoke the text it replaced: %r" % said)
    said = step("Down: what was typed", orca.key("Down"))
    expect(said, typed, "Down back to the text typed")
    # Orca 48 names the list too ("Korábbi keresések List with 1 item"); Orca 43 speaks the text
    # alone, and its where am I, KP_Enter, reaches the list as Enter under Orca 48.
    said = step("Alt+Down: the list", orca.key("alt+Down"))
    expect(said, SEARCH_TEXT, "the search text chosen in the list Alt+Down opens")
    said = step("Return: the text picked", orca.key("Return"))
    expect(said, SEARCH_TEXT, "the picked text in the box")
    typed = atspi_tree.search_box(application()).queryText().getText(0, -1)
    if typed != SEARCH_TEXT:
        fail("the search box holds %r after picking %r" % (typed, SEARCH_TEXT))


def main():
    with OrcaSession(sys.argv[1]) as orca:
        step("start", orca.start())

        said = step("Tab into the grid", orca.key("Tab"))
        listing = spoken_count(said, "entering the grid")
        if listing != hit_count_label():
            fail("the grid's count %s is not the listing's %s" % (listing, hit_count_label()))
        expect(said, first_term(), "the first entry when the focus comes into the grid")
        said = step("where am I in the grid", orca.key("KP_Enter"))
        expect(said, "row 1 of %s" % listing, "the place in the whole listing")

        said = step("Right: the next column", orca.key("Right"))
        expect_plain_title(said, "Jelentés", "a column move")
        said = step("Left: back", orca.key("Left"))
        expect_plain_title(said, "Kifejezés", "a column move back")
        said = step("Ctrl+End: the last entry", orca.key("ctrl+End"))
        expect(said, last_term(), "Ctrl+End")
        said = step("where am I at the end", orca.key("KP_Enter"))
        expect(said, "row %s of %s" % (listing, listing), "the place at the end of the listing")
        said = step("Ctrl+Home: the first entry", orca.key("ctrl+Home"))
        expect(said, first_term(), "Ctrl+Home")

        said = step("Ctrl+Tab", orca.key("ctrl+Tab"))
        expect(said, "Keresendő kifejezés: text", "Ctrl+Tab leaves the grid for the search box")
        flat_review(orca, "Keresés", "with the box empty")

        step("type the search text", orca.type(SEARCH_TEXT))
        typed = atspi_tree.search_box(application()).queryText().getText(0, -1)
        if typed != SEARCH_TEXT:
            fail("the search box holds %r after typing %r" % (typed, SEARCH_TEXT))
        step("Tab to the search button", orca.key("Tab"))
        said = step("Shift+Tab: back into the box", orca.key("shift+Tab"))
        expect(said, SEARCH_TEXT + " selected", "the selected search text, whole")
        step("Tab to the search button", orca.key("Tab"))
        said = step("Space: search", orca.key("space"))
        hits = spoken_count(said, "after the search")
        if hits != hit_count_label() or hits == listing:
            fail("Orca said %s hits; the count label shows %s, the listing %s"
                 % (hits, hit_count_label(), listing))
        term = first_term()
        expect(said, term, "the first hit after the search")
        said = step("where am I among the hits", orca.key("KP_Enter"))
        expect(said, "row 1 of %s" % hits, "the place among the hits")

        said = step("Return: open the entry", orca.key("Return"))
        expect(said, " Találat:", "Return opens the entry window")
        expect(said, term, "the entry window's term")
        said = step("where am I in the entry window", orca.key("KP_Enter"))
        expect(said, term, "the term heard again in the entry window")
        meaning = meaning_box(term)
        last_word = meaning.getText(0, -1).split()[-1]
        step("Say All: the meaning to its end", orca.key_until(last_word, "KP_Add"))
        if meaning.caretOffset != meaning.characterCount:
            fail("the caret stands at %d of %d after Say All"
                 % (meaning.caretOffset, meaning.characterCount))
        if "QTextCursor" in orca.program_output():
            fail("Say All to the end made the program warn: " + orca.program_output().strip())

        expect_marks_and_find_bar(orca, meaning)

        said = step("Alt+F4: close the entry", orca.key("alt+F4"))
        expect(said, term, "back in the grid on the first hit")

        # A flat review reads every page, the hidden ones too; the about page must still be
        # read once it is shown.
        step("flat review on and off on the lexicon page",
             orca.key_until("Leaving flat review", "KP_Subtract", "KP_Subtract"))

        said = step("Ctrl+Shift+Tab to the about page", orca.key("ctrl+shift+Tab"))
        expect(said, "E-mail: ", "the about page's first link line")
        said = step("flat review: the line above", orca.key("KP_Subtract", "KP_Home"))
        expect(said, "Tel.: ", "the plain line above the first link")
        step("leave flat review", orca.key("KP_Subtract"))

        # Each page after flat reviews on the others, in three orders, by each way to a page.
        page = "Bemutatkozás"
        flat_review(orca, page, "after the lexicon page's")
        for how, order in (("Ctrl+Tab", ("Lexikon", "Keresés", "Bemutatkozás")),
                           ("menu", ("Keresés", "Lexikon", "Bemutatkozás")),
                           ("tab bar", ("Lexikon", "Bemutatkozás", "Keresés"))):
            for target in order:
                page = go(orca, page, target, how)
                flat_review(orca, page, "by " + how)
        mark = orca.mark()
        orca.pointer(*click((pyatspi.ROLE_PUSH_BUTTON,), "Keresés indítása"))
        said = step("click: search again", orca.wait_for_speech(mark, hits, "the search"))
        expect(said, hits, "the hit count when the search lands on the lexicon page")
        flat_review(orca, "Lexikon", "after a search")
        recall_the_search_text(orca)
        print("PASS: Orca reads the whole result's size, plain titles, the last entry, the count, "
              "the first hit, the selected search text, the entry's term, every page in flat "
              "review, and a recalled search text")


if __name__ == "__main__":
    main()
