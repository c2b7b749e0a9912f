#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
# Ferdolin.exe holds the Qt plugins it needs: the "windows" platform and the native style.
"""The plugins it needs are those it names in its CMake. A static Qt plugin that the program links
leaves its metadata in the exe, as moc wrote it: a CBOR map of the interface (key 2), the class (key
3) and the plugin's JSON file (key 4, whose "Keys" are the names Qt asks for, "windows" for a
platform). An exe without its platform plugin links and starts, and then stops at once with "no Qt
platform plugin could be initialized"; this reads the metadata instead of starting it, so it needs
no Windows.

Usage: qt_plugins.py EXE TYPE=KEY...   (TYPE: platforms or styles; for example platforms=windows)
Prints the plugins found; the exit status is 1 when one of those asked for is missing.
"""
import re
import sys

INTERFACES = {
    "platforms": "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3",
    "styles": "org.qt-project.Qt.QStyleFactoryInterface",
}
BREAK = object()


def cbor_item(data, at):
    """The CBOR item at offset `at` of data, and the offset after it (the subset moc writes)."""
    initial = data[at]
    major, info = initial >> 5, initial & 0x1F
    at += 1
    if major == 7:
        if info == 31:
            return BREAK, at
        return {20: False, 21: True, 22: None}.get(info), at
    if info < 24:
        argument = info
    elif info in (24, 25, 26, 27):
        size = 1 << (info - 24)
        argument = int.from_bytes(data[at:at + size], "big")
        at += size
    elif info == 31 and major in (4, 5):
        argument = None  # indefinite length, up to a break
    else:
        raise ValueError(f"CBOR item {initial:#x} is not one moc writes")
    if major == 0:
        return argument, at
    if major == 1:
        return -1 - argument, at
    if major in (2, 3):
        raw = data[at:at + argument]
        return (raw.decode("utf-8") if major == 3 else raw), at + argument
    items = []
    count = argument if major == 4 else (None if argument is None else 2 * argument)
    while count is None or len(items) < count:
        item, at = cbor_item(data, at)
        if item is BREAK:
            break
        items.append(item)
    if major == 4:
        return items, at
    return dict(zip(items[0::2], items[1::2])), at


def plugins_in(data):
    """(interface, class name, keys) of every plugin metadata map in data."""
    found = []
    for start in re.finditer(rb"\xbf\x02[\x78\x79]", data):
        try:
            metadata, _ = cbor_item(data, start.start())
        except (ValueError, IndexError, UnicodeDecodeError, TypeError):
            continue
        if isinstance(metadata, dict) and isinstance(metadata.get(2), str):
            keys = metadata.get(4, {}).get("Keys", []) if isinstance(metadata.get(4), dict) else []
            found.append((metadata[2], metadata.get(3), keys))
    return found


def missing(found, wanted):
    """The TYPE=KEY of wanted that no plugin found has."""
    absent = []
    for asked in wanted:
        kind, key = asked.split("=", 1)
        if not any(iid == INTERFACES[kind] and key in keys for iid, _, keys in found):
            absent.append(asked)
    return absent


def main(arguments):
    exe, *wanted = arguments
    with open(exe, "rb") as program:
        found = plugins_in(program.read())
    for iid, class_name, keys in found:
        print(f"{class_name}: {iid}, keys {', '.join(keys)}")
    absent = missing(found, wanted)
    for asked in absent:
        kind, key = asked.split("=", 1)
        print(f"FAIL: {exe} holds no {kind} plugin with the key {key}")
    return 1 if absent or not wanted else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
