#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
# Builds resources/lexicon.tsv from the Hungarian LibreOffice help.
r"""Build resources/lexicon.tsv from the Hungarian LibreOffice help.

Input is the help tree shipped by Debian's ``libreoffice-help-hu`` package
(MPL-2.0). Every Hungarian keyword of the help index (``bookmarks.js``)
becomes a term; its meaning is the Hungarian text of the help section the
keyword points at.

Run by hand whenever the package is refreshed; the build only reads the TSV.
The package version (from its changelog) goes into resources/NOTICE.
The output depends on nothing but the input bytes: no timestamps, and every
choice is made over explicitly sorted data.

Output format (read by the C++ lexicon builder, lexicon_builder/):
  UTF-8, LF, no header, ``key<TAB>term<TAB>meaning`` per line, ascending key.
  In term and meaning, ``\\`` is a backslash, ``\t`` a tab, ``\n`` a
  newline; a meaning of exactly ``\N`` is NULL.

Usage:
  tools/lexicon_from_help.py [HELP_ROOT] [-o OUT] [--package-version V]
  tools/lexicon_from_help.py --check [-o OUT]
"""

import argparse
import gzip
import html
import os
import re
import sys
from html.parser import HTMLParser

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_HELP_ROOT = "/usr/share/libreoffice/help/hu"
DEFAULT_OUTPUT = os.path.join(REPO_ROOT, "resources", "lexicon.tsv")
PACKAGE = "libreoffice-help-hu"

# Shape of the shipped table. The C++ side sizes its key space and tests
# against these numbers, so they are fixed here rather than derived.
ENTRY_COUNT = 4601
FIRST_KEY = 1
LAST_KEY = 9156
LONG_LIMIT = 3000      # ordinary meanings are cut to at most this
LONG_COUNT = 5         # this many keep a longer text ...
LONG_MAX = 4985        # ... but never longer than this
TERM_MAX = 937
# Share of English text above which a topic counts as untranslated.
UNTRANSLATED = 0.85

# Help pages are rendered for one module; the Linux build shows UNIX cases.
SYSTEM = "UNIX"

# --------------------------------------------------------------------------
# Language guess
# --------------------------------------------------------------------------
# About a third of the index is untranslated English. A per-word vote is
# enough: Hungarian accented vowels and "sz"/"zs" are strong signals, a few
# function words and suffixes decide the rest.

HU_ACCENTS = frozenset("áéíóöőúüű")
HU_WORDS = frozenset("""
az és egy vagy hogy nem ha mint lásd még csak sem van nincs ki le fel meg el
ill stb pl ez ezt azt amely ami kell lehet illetve pedig minden
kurzor halom variancia kamat csere
""".split())
EN_WORDS = frozenset("""
the of and to in for with on by from are as at this that an or it you your
can not which use into if when new text table file all how what about
between without per its via only see more than other then set get add
insert show hide page default one two each cell sheet data object field
chart list will has have was were be been they their there these those
click select choose enter press open opens name type value values
empty paragraph removal
""".split())
# "a", "is" and "be" are words in both languages and say nothing.
HU_SUFFIXES = ("ban", "ben", "hoz", "hez", "höz", "nak", "nek", "val", "vel",
               "ból", "ből", "ról", "ről", "tól", "től", "ként", "ok", "ek",
               "ök", "ák", "ék", "ak", "ja", "je", "ott", "ett", "ött")
EN_LOOKALIKE_ENDINGS = ("ook", "eek", "eak", "oak", "ett", "ott")
EN_SUFFIXES = ("ing", "tion", "tions", "ment", "ments", "ness", "ity", "ies")
WORD_RE = re.compile(r"[^\W\d_]+")


def word_vote(word):
    """Return (hungarian, english) weight of one lower-case word."""
    if HU_ACCENTS.intersection(word):
        return 2, 0
    if word in HU_WORDS:
        return 1, 0
    if word in EN_WORDS:
        return 0, 1
    if "sz" in word or "zs" in word:
        return 1, 0
    if word.endswith(EN_SUFFIXES) or "th" in word or "w" in word:
        return 0, 1
    if len(word) > 3 and word.startswith("cs") and word[2] in "aeiou":
        return 1, 0
    if len(word) > 3 and word.endswith(HU_SUFFIXES) \
            and not word.endswith(EN_LOOKALIKE_ENDINGS):
        return 1, 0
    # English plural: consonant + s. Hungarian adjectives end in vowel + s.
    if len(word) > 3 and word[-1] == "s" and word[-2] not in "aeiouys":
        return 0, 1
    return 0, 0


def language_votes(text):
    hu = en = 0
    for word in WORD_RE.findall(text.lower()):
        h, e = word_vote(word)
        hu += h
        en += e
    return hu, en


def is_hungarian(text):
    hu, en = language_votes(text)
    return hu > en


def is_english(text):
    hu, en = language_votes(text)
    return en > hu


# --------------------------------------------------------------------------
# Index
# --------------------------------------------------------------------------

BOOKMARK_RE = re.compile(
    r'\{url:"((?:[^"\\]|\\.)*)", app:"((?:[^"\\]|\\.)*)", '
    r'text:"((?:[^"\\]|\\.)*)"\}')
JS_ESCAPE_RE = re.compile(r"\\(u[0-9a-fA-F]{4}|.)")


def js_unescape(s):
    def repl(m):
        c = m.group(1)
        if c[0] == "u" and len(c) == 5:
            return chr(int(c[1:], 16))
        return {"n": "\n", "t": "\t", "r": "\r"}.get(c, c)
    return JS_ESCAPE_RE.sub(repl, s)


def collapse(text):
    return " ".join(text.split())


def tidy_term(raw):
    """Index keyword as a reader should see it."""
    text = collapse(html.unescape(js_unescape(raw)))
    # The index writes "keyword -- subkeyword".
    return re.sub(r"\s*--\s*", " – ", text).strip(" –")


def read_bookmarks(help_root):
    path = os.path.join(help_root, "bookmarks.js")
    with open(path, encoding="utf-8") as f:
        source = f.read()
    entries = []
    for order, m in enumerate(BOOKMARK_RE.finditer(source)):
        url, app, text = (js_unescape(g) for g in m.groups())
        page, _, anchor = url.partition("#")
        page = page.split("?", 1)[0]
        if page.startswith("hu/"):
            page = page[3:]
        entries.append({"order": order, "page": page, "anchor": anchor,
                        "app": app, "raw": text, "term": tidy_term(text)})
    if not entries:
        sys.exit("no keywords found in %s" % path)
    return entries


# --------------------------------------------------------------------------
# Pages
# --------------------------------------------------------------------------

VOID_TAGS = frozenset("area base br col embed hr img input link meta param "
                      "source track wbr".split())
# Never text of a help topic: page chrome, code listings, pictures.
SKIP_TAGS = frozenset("script style noscript header aside footer nav button "
                      "img meta input pre code svg".split())
SKIP_IDS = frozenset(["SearchFrame", "DonationFrame", "DEBUG"])
# "howtoget" is the menu path box, the rest are code samples and icon slots.
SKIP_CLASSES = frozenset(["howtoget", "bascode", "pycode", "noteicon",
                          "debug"])
BLOCK_TAGS = frozenset("p div li ul ol dl dt dd table thead tbody tr td th "
                       "blockquote section br".split())
HEADING_TAGS = {"h1": 1, "h2": 2, "h3": 3, "h4": 4, "h5": 5, "h6": 6}


class Node:
    __slots__ = ("tag", "attrs", "children")

    def __init__(self, tag, attrs):
        self.tag = tag
        self.attrs = attrs
        self.children = []


class TreeBuilder(HTMLParser):
    """Small DOM: the help's generated HTML is regular enough for it."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = Node("#root", {})
        self.stack = [self.root]

    def handle_starttag(self, tag, attrs):
        node = Node(tag, {k: (v if v is not None else "") for k, v in attrs})
        self.stack[-1].children.append(node)
        if tag not in VOID_TAGS:
            self.stack.append(node)

    def handle_startendtag(self, tag, attrs):
        node = Node(tag, {k: (v if v is not None else "") for k, v in attrs})
        self.stack[-1].children.append(node)

    def handle_endtag(self, tag):
        for i in range(len(self.stack) - 1, 0, -1):
            if self.stack[i].tag == tag:
                del self.stack[i:]
                return

    def handle_data(self, data):
        self.stack[-1].children.append(data)


def find_display_area(node):
    if isinstance(node, str):
        return None
    if node.attrs.get("id") == "DisplayArea":
        return node
    for child in node.children:
        found = find_display_area(child)
        if found is not None:
            return found
    return None


class Block:
    __slots__ = ("kind", "level", "text")

    def __init__(self, kind, level, text):
        # "h" heading, "p" text, "link" a paragraph that is only a link
        # (navigation), "stop" start of the related-topics list.
        self.kind = kind
        self.level = level
        self.text = text


def node_text(node):
    if isinstance(node, str):
        return node
    return "".join(node_text(c) for c in node.children)


def is_number_table(node):
    """Example data (columns of figures) is not text worth keeping."""
    text = node_text(node)
    letters = sum(1 for ch in text if ch.isalpha())
    digits = sum(1 for ch in text if ch.isdigit())
    return digits > letters


class BlockWriter:
    """Flattens the topic into blocks, resolving switches for one module."""

    def __init__(self, module):
        self.module = module
        self.blocks = []
        self.anchors = {}
        self.buf = []
        self.link_depth = 0
        self.unlinked = False   # text outside links in the current block

    def flush(self, kind="p", level=0):
        text = collapse("".join(self.buf))
        if text and kind == "p" and not self.unlinked:
            kind = "link"
        self.buf = []
        self.unlinked = False
        if text:
            self.blocks.append(Block(kind, level, text))

    def visible_cases(self, node):
        """Mimic the help viewer: the matching case wins, else default."""
        want = SYSTEM if node.attrs.get("id", "").startswith("swlnsys") \
            else self.module
        cases = [c for c in node.children
                 if not isinstance(c, str) and c.tag == "span"
                 and "id" in c.attrs]
        shown = [c for c in cases if c.attrs["id"].startswith(want)]
        if not shown:
            shown = [c for c in cases if c.attrs["id"].startswith("default")]
        return shown

    def walk(self, node):
        if isinstance(node, str):
            self.buf.append(node)
            if self.link_depth == 0 and node.strip():
                self.unlinked = True
            return
        tag, attrs = node.tag, node.attrs
        classes = set(attrs.get("class", "").split())
        if tag in SKIP_TAGS or attrs.get("id") in SKIP_IDS \
                or classes & SKIP_CLASSES:
            return
        if classes & {"related", "relatedtopics"}:
            # Everything after "Kapcsolódó témakörök" is a list of links.
            self.flush()
            self.blocks.append(Block("stop", 0, ""))
            return
        if tag == "table" and is_number_table(node):
            return
        if tag == "a" and "name" in attrs:
            self.anchors.setdefault(attrs["name"], len(self.blocks))
        if tag == "span" and classes & {"switch", "switchinline"} \
                and "id" in attrs:
            for case in self.visible_cases(node):
                for child in case.children:
                    self.walk(child)
            return
        if "hidden" in attrs:
            return
        if tag in HEADING_TAGS:
            self.flush()
            for child in node.children:
                self.walk(child)
            self.flush("h", HEADING_TAGS[tag])
            return
        block = tag in BLOCK_TAGS
        link = tag == "a" and "href" in attrs
        if block:
            self.flush()
        self.link_depth += link
        for child in node.children:
            self.walk(child)
        self.link_depth -= link
        if block:
            self.flush()


def read_page(path, module):
    with open(path, encoding="utf-8") as f:
        source = f.read()
    builder = TreeBuilder()
    builder.feed(source)
    builder.close()
    area = find_display_area(builder.root)
    writer = BlockWriter(module)
    if area is not None:
        for child in area.children:
            writer.walk(child)
        writer.flush()
    return writer.blocks, writer.anchors


def section_blocks(blocks, start):
    """Blocks of the section beginning at block index ``start``.

    A heading opens a section that runs to the next heading of the same or
    a higher level; an anchor in running text covers the text up to the
    next heading.
    """
    if start >= len(blocks) or blocks[start].kind == "stop":
        return []
    first = blocks[start]
    if first.kind == "h":
        limit, i = first.level, start + 1
    else:
        limit, i = 99, start
    out = []
    while i < len(blocks):
        b = blocks[i]
        if b.kind == "stop" or (b.kind == "h" and b.level <= limit):
            break
        out.append(b)
        i += 1
    return out


def opening_blocks(blocks):
    """Text under the page title, up to the first subheading."""
    start = 0
    for i, b in enumerate(blocks):
        if b.kind == "h" and b.level == 1:
            start = i + 1
            break
    out = []
    for b in blocks[start:]:
        if b.kind in ("h", "stop"):
            break
        out.append(b)
    return out


def render(blocks):
    """Blocks as one line of text.

    English leftovers of a partly translated page, link-only lines and
    subheadings left with nothing under them are dropped.
    """
    text_blocks = [b for b in blocks if b.kind in ("h", "p")]
    kept = [b for b in text_blocks if not is_english(b.text)]
    total = sum(len(b.text) for b in text_blocks)
    if total - sum(len(b.text) for b in kept) >= UNTRANSLATED * total:
        # A mostly untranslated topic: what is left in Hungarian are
        # fragments ("Szintaxis: ...", "Kattintson az OK gombra.").
        return ""
    parts = []
    for i, b in enumerate(kept):
        text = b.text
        if b.kind == "h":
            if i + 1 == len(kept) or kept[i + 1].kind == "h":
                continue
            if text[-1] not in ".:?!":
                text += ":"
        parts.append(text)
    if not any(is_hungarian(p) for p in parts):
        return ""
    return collapse(" ".join(parts))


# --------------------------------------------------------------------------
# Meanings
# --------------------------------------------------------------------------

ABBREVIATIONS = frozenset("pl stb ill kb ún vö ld sz db dr ca etc eg ie "
                          "vs max min".split())
SENTENCE_END_RE = re.compile(r"[.!?][)\"”»]?(?= )")


def cut_at_sentence(text, limit):
    """Longest prefix of whole sentences not longer than ``limit``."""
    if len(text) <= limit:
        return text
    best = None
    for m in SENTENCE_END_RE.finditer(text, 0, limit + 1):
        end = m.end()
        if end > limit:
            break
        before = text[:m.start()].rsplit(" ", 1)[-1]
        word = before.lower().strip("(\"„")
        # "1. lépés", "pl. a" and the like are not sentence ends.
        if word.isdigit() or word in ABBREVIATIONS or len(word) == 1:
            continue
        nxt = text[end + 1:end + 2]
        if nxt and not (nxt.isupper() or nxt.isdigit() or nxt in "\"„(=<"):
            continue
        best = end
    if best is None:
        cut = text.rfind(" ", 0, limit)
        return text[:cut if cut > 0 else limit - 1].rstrip() + "…"
    return text[:best]


def build_candidates(help_root, entries):
    pages = {}
    cands = []
    for e in entries:
        key = (e["page"], e["app"])
        if key not in pages:
            path = os.path.join(help_root, e["page"])
            pages[key] = read_page(path, e["app"]) \
                if os.path.isfile(path) else ([], {})
        blocks, anchors = pages[key]
        start = anchors.get(e["anchor"])
        title = start is not None and start < len(blocks) \
            and blocks[start].kind == "h" and blocks[start].level == 1
        if start is None or title:
            # A keyword on the page title (or on no anchor at all) is
            # about the whole topic: the page's opening describes it,
            # else (no opening, or an untranslated one) the whole topic.
            section = opening_blocks(blocks)
            text = render(section)
            if not text and start is not None:
                section = section_blocks(blocks, start)
                text = render(section)
        else:
            section = section_blocks(blocks, start)
            if not any(b.kind == "p" for b in section):
                section = opening_blocks(blocks)
            # An untranslated section renders empty and the keyword is
            # left out: the page opening would describe something else.
            text = render(section)
        e = dict(e)
        e["meaning"] = text
        # "Genuinely empty": the source has no text at all for it, in
        # any language, not merely no Hungarian text.
        e["empty_source"] = not any(b.kind in ("p", "link")
                                    for b in section)
        e["position"] = start if start is not None else -1
        cands.append(e)
    return cands


def choose(cands):
    """Pick the shipped entries; every tie is broken by index order."""
    hungarian = [c for c in cands
                 if c["term"] and is_hungarian(c["term"])
                 and len(c["term"]) <= TERM_MAX]
    # One entry per term: prefer one with text, then the earlier keyword.
    by_term = {}
    for c in sorted(hungarian, key=lambda c: (not c["meaning"], c["order"])):
        by_term.setdefault(c["term"], c)
    unique = sorted(by_term.values(), key=lambda c: c["order"])

    with_text = [c for c in unique if c["meaning"]]
    empty = [c for c in unique if not c["meaning"] and c["empty_source"]]
    null_entry = empty[0] if empty else None
    need = ENTRY_COUNT - (1 if null_entry else 0)
    if len(with_text) < need:
        sys.exit("only %d Hungarian keywords with text, %d needed"
                 % (len(with_text), need))
    # Too many: cross-references ("lásd: ...") go first, then the ones
    # with the least text.
    ranked = sorted(with_text, key=lambda c: (
        "lásd" in c["term"], -min(len(c["meaning"]), LONG_LIMIT),
        c["order"]))
    chosen = ranked[:need]
    if null_entry is None:
        # No keyword without text in the source: the one with the least
        # text among those chosen stands in, by design.
        null_entry = min(chosen, key=lambda c: (len(c["meaning"]),
                                                c["order"]))
        chosen.remove(null_entry)
        null_entry = dict(null_entry, null_reason="shortest text")
    else:
        null_entry = dict(null_entry, null_reason="no text in source")
    null_entry["meaning"] = None
    return chosen + [null_entry]


def sentence_count(text):
    return len(SENTENCE_END_RE.findall(text))


def fit_lengths(chosen):
    """Exactly LONG_COUNT meanings stay longer than LONG_LIMIT.

    Those go to the long sections that read most like prose (most
    sentences), each text once and not to a "lásd" cross-reference; the
    rest are cut back at a sentence end.
    """
    pool = []
    for c in chosen:
        if c["meaning"] and len(c["meaning"]) > LONG_LIMIT:
            cut = cut_at_sentence(c["meaning"], LONG_MAX)
            if len(cut) > LONG_LIMIT and not cut.endswith("…"):
                pool.append((("lásd" in c["term"]), -sentence_count(cut),
                             c["order"], cut, c))
    pool.sort(key=lambda t: t[:3])
    keep, texts = set(), set()
    for _, _, order, cut, c in pool:
        if len(keep) == LONG_COUNT:
            break
        if cut not in texts:
            texts.add(cut)
            keep.add(order)
            c["meaning"] = cut
    if len(keep) < LONG_COUNT:
        sys.exit("only %d sections longer than %d" % (len(keep), LONG_LIMIT))
    for c in chosen:
        if c["meaning"] and c["order"] not in keep:
            c["meaning"] = cut_at_sentence(c["meaning"], LONG_LIMIT)


def assign_keys(chosen):
    """Keys follow the help's page order and spread over the key range."""
    ordered = sorted(chosen, key=lambda c: (c["page"], c["position"],
                                            c["term"], c["order"]))
    n = len(ordered)
    span = LAST_KEY - FIRST_KEY
    for i, c in enumerate(ordered):
        # Integer steps of span/(n-1) (about 2): distinct keys, gaps
        # between them, and both ends of the range used.
        c["key"] = FIRST_KEY + (i * span) // (n - 1)
    return ordered


# --------------------------------------------------------------------------
# TSV
# --------------------------------------------------------------------------

def escape_field(text):
    return (text.replace("\\", "\\\\").replace("\t", "\\t")
            .replace("\n", "\\n"))


def unescape_field(text):
    return re.sub(r"\\(.)", lambda m: {"t": "\t", "n": "\n"}.get(
        m.group(1), m.group(1)), text)


def write_tsv(path, rows):
    lines = []
    for c in rows:
        meaning = "\\N" if c["meaning"] is None \
            else escape_field(c["meaning"])
        lines.append("%d\t%s\t%s\n" % (c["key"], escape_field(c["term"]),
                                       meaning))
    data = "".join(lines).encode("utf-8")
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def check_tsv(path):
    """Validate the shipped shape; returns a list of problems."""
    problems = []
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as exc:
        return ["not UTF-8: %s" % exc]
    if "\r" in text:
        problems.append("CR found")
    if not text.endswith("\n"):
        problems.append("last line not terminated")
    keys, terms, meanings = [], [], []
    for n, line in enumerate(text.split("\n")[:-1], 1):
        fields = line.split("\t")
        if len(fields) != 3:
            problems.append("line %d: %d fields" % (n, len(fields)))
            continue
        if not re.fullmatch(r"[1-9][0-9]*", fields[0]):
            problems.append("line %d: bad key %r" % (n, fields[0]))
            continue
        keys.append(int(fields[0]))
        term = unescape_field(fields[1])
        meaning = None if fields[2] == "\\N" else unescape_field(fields[2])
        if re.search(r"\\[^\\tn]|\\$", fields[1].replace("\\\\", "")) or (
                meaning is not None and re.search(
                    r"\\[^\\tn]|\\$", fields[2].replace("\\\\", ""))):
            problems.append("line %d: stray backslash" % n)
        for name, value in (("term", term), ("meaning", meaning)):
            if value is not None and ("\n" in value or "\r" in value):
                problems.append("line %d: line break in %s" % (n, name))
        if not term:
            problems.append("line %d: empty term" % n)
        if meaning == "":
            problems.append("line %d: empty meaning" % n)
        terms.append(term)
        meanings.append(meaning)

    count = len(keys)
    nulls = sum(1 for m in meanings if m is None)
    lengths = [len(m) for m in meanings if m is not None]
    long_count = sum(1 for n in lengths if n > LONG_LIMIT)
    term_lengths = [len(t) for t in terms] or [0]
    if count != ENTRY_COUNT:
        problems.append("%d entries, want %d" % (count, ENTRY_COUNT))
    if keys and (keys[0] != FIRST_KEY or keys[-1] != LAST_KEY):
        problems.append("key range %d..%d" % (keys[0], keys[-1]))
    if any(b <= a for a, b in zip(keys, keys[1:])):
        problems.append("keys not strictly ascending")
    if keys and keys[-1] - keys[0] + 1 == count:
        problems.append("keys have no gaps")
    if terms == sorted(terms):
        problems.append("key order is the alphabetical order of terms")
    if len(set(terms)) != len(terms):
        problems.append("duplicate terms")
    if nulls != 1:
        problems.append("%d NULL meanings, want 1" % nulls)
    if long_count != LONG_COUNT:
        problems.append("%d meanings over %d, want %d"
                        % (long_count, LONG_LIMIT, LONG_COUNT))
    if lengths and max(lengths) > LONG_MAX:
        problems.append("meaning of %d characters" % max(lengths))
    if min(term_lengths) < 1 or max(term_lengths) > TERM_MAX:
        problems.append("term length %d..%d" % (min(term_lengths),
                                                max(term_lengths)))

    content = "".join(terms) + "".join(m for m in meanings if m)
    print("entries: %d" % count)
    if keys:
        print("keys: %d..%d" % (keys[0], keys[-1]))
    print("NULL meanings: %d" % nulls)
    print("meanings over %d: %d, longest %d"
          % (LONG_LIMIT, long_count, max(lengths) if lengths else 0))
    print("term length: %d..%d" % (min(term_lengths), max(term_lengths)))
    print("characters present: %s" % (" ".join(
        c for c in "è½⅓№" if c in content) or "none"))
    return problems


# --------------------------------------------------------------------------

def package_version(help_root):
    """Version from the package's own changelog next to the help tree."""
    share = os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(help_root))))
    path = os.path.join(share, "doc", PACKAGE, "changelog.Debian.gz")
    try:
        with gzip.open(path, "rt", encoding="utf-8") as f:
            first = f.readline()
    except OSError:
        return None
    m = re.match(r"\S+ \(([^)]+)\)", first)
    return m.group(1) if m else None


NOTICE_TEXT = """\
lexicon.tsv
===========

The terms and meanings in lexicon.tsv come from the Hungarian help of
LibreOffice, as shipped by Debian's package

    {package} {version}

The terms are the Hungarian keywords of the help index; each meaning is the
Hungarian help text of the topic the keyword points to, reduced to plain
text and shortened at a sentence end where it is long.

Copyright 2000, 2010 Oracle and/or its affiliates.
Copyright (c) 2000, 2010 LibreOffice contributors and/or their affiliates.

This content is licensed under the Mozilla Public License, version 2.0
(MPL-2.0). A copy of the licence is available at https://mozilla.org/MPL/2.0/
(on Debian systems also in /usr/share/common-licenses/MPL-2.0).

lexicon.tsv was generated from that package by tools/lexicon_from_help.py
in this repository; the changes are the conversion described above.
"""


def write_notice(path, version):
    text = NOTICE_TEXT.format(package=PACKAGE, version=version)
    with open(path, "wb") as f:
        f.write(text.encode("utf-8"))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("help_root", nargs="?", default=DEFAULT_HELP_ROOT,
                        help="Hungarian help folder (default: %(default)s)")
    parser.add_argument("-o", "--output", default=DEFAULT_OUTPUT,
                        help="TSV to write (default: resources/lexicon.tsv);"
                             " NOTICE is written beside it")
    parser.add_argument("--package-version",
                        help="version of %s, if its changelog is not "
                             "beside the help tree" % PACKAGE)
    parser.add_argument("--check", action="store_true",
                        help="only validate an existing TSV")
    args = parser.parse_args(argv)

    if not args.check:
        if not os.path.isfile(os.path.join(args.help_root, "bookmarks.js")):
            parser.error("no bookmarks.js in %s: install %s or pass the "
                         "folder of an unpacked copy" % (args.help_root,
                                                         PACKAGE))
        version = args.package_version or package_version(args.help_root)
        if not version:
            parser.error("cannot find the package changelog; "
                         "pass --package-version")
        entries = read_bookmarks(args.help_root)
        cands = build_candidates(args.help_root, entries)
        chosen = choose(cands)
        fit_lengths(chosen)
        rows = assign_keys(chosen)
        write_tsv(args.output, rows)
        write_notice(os.path.join(os.path.dirname(
            os.path.abspath(args.output)), "NOTICE"), version)
        null = [c for c in rows if c["meaning"] is None][0]
        print("%s %s: %d keywords, %d Hungarian with text"
              % (PACKAGE, version, len(entries),
                 sum(1 for c in cands if c["meaning"]
                     and is_hungarian(c["term"]))))
        print("NULL meaning: %s (%s)" % (null["term"], null["null_reason"]))
        for c in rows:
            if c["meaning"] and len(c["meaning"]) > LONG_LIMIT:
                print("long: %d %s" % (len(c["meaning"]), c["term"]))

    problems = check_tsv(args.output)
    for p in problems:
        print("problem: " + p, file=sys.stderr)
    print("check: " + ("FAILED" if problems else "ok"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
