#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
# Gives every member of a Debian package's ar container the mode 0644.
"""CPack writes each member with the mode its temporary file had, which the umask chose; dpkg
ignores it, but two packages of one build would differ in it.

Usage: ar_member_modes.py PACKAGE.deb...
"""
import sys

MAGIC = b"!<arch>\n"
HEADER = 60  # name 16, time 12, owner 6, group 6, mode 8, size 10, end 2
MODE = slice(40, 48)
SIZE = slice(48, 58)


def with_fixed_modes(data):
    if not data.startswith(MAGIC):
        raise ValueError("not an ar archive")
    out = bytearray(data)
    at = len(MAGIC)
    while at < len(out):
        header = out[at:at + HEADER]
        if len(header) != HEADER or header[58:60] != b"`\n":
            raise ValueError(f"a broken member header at byte {at}")
        out[at + MODE.start:at + MODE.stop] = b"100644".ljust(8)
        size = int(header[SIZE])
        at += HEADER + size + size % 2  # members start on even bytes
    return bytes(out)


def main(paths):
    for path in paths:
        with open(path, "rb") as package:
            data = package.read()
        fixed = with_fixed_modes(data)
        if fixed != data:
            with open(path, "wb") as package:
                package.write(fixed)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1:])
