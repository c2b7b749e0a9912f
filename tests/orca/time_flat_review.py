#!/usr/bin/python3
# SPDX-License-Identifier: MPL-2.0
# Times Orca's flat review on each page of Ferdolin; a measurement, not a test.
"""The lexicon page is timed at the top of the listing and after Ctrl+End, and what each flat
review reads out is printed. Run it under orca-walk.sh's display and bus, as
    tests/orca/orca-walk.sh --time PROGRAM [LEXICON.db]
where PROGRAM is Ferdolin, or lexicon_program with the lexicon it is to carry.
"""
import sys

from orca_session import OrcaSession


def review(orca, where):
    seconds, said = orca.timed_key("KP_Subtract", "Entering flat review", timeout=300)
    read = orca.double_key("KP_Add")
    orca.key_until("Leaving flat review", "KP_Subtract", timeout=300)
    print("%-28s %6.2f s  first: %r" % (where, seconds, said[1:2]), flush=True)
    for line in read:
        print("    " + line[:160], flush=True)


def main():
    with OrcaSession(sys.argv[1], sys.argv[2:]) as orca:
        orca.start()
        orca.key("Tab")
        review(orca, "lexicon page, top")
        orca.key_until("", "ctrl+End", timeout=300)
        review(orca, "lexicon page, Ctrl+End")
        orca.key("ctrl+Tab")
        review(orca, "search page")
        orca.key("ctrl+Tab")
        review(orca, "about page")


if __name__ == "__main__":
    main()
