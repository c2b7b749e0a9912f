#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
# The PE headers of what we ship for Windows ask for ASLR and DEP.
"""The headers are read from `objdump -p`. ASLR means high entropy (dynamic base, high-entropy VA),
and DEP the NX compatible flag. The programs we link ourselves (--linked-here) also keep their
relocations, without which Windows cannot move them, and record no link time, so that two builds of
one commit are the same bytes. NSIS builds the installer from a prebuilt stub whose relocations it
strips by design (makensis rewrites the stub and cannot keep them valid), so the installer is held
to the flags alone.

Usage: pe_headers.py OBJDUMP [--linked-here] FILE...
"""
import re
import subprocess
import sys

NEEDED = ("HIGH_ENTROPY_VA", "DYNAMIC_BASE", "NX_COMPAT")


def header_faults(dump, linked_here):
    """What is wrong with one file's headers, as objdump -p prints them."""
    faults = []
    flags = re.search(r"^DllCharacteristics\s+[0-9a-fA-F]+\n((?:\t+\S+\n)*)", dump, re.M)
    present = set(flags[1].split()) if flags else set()
    faults += [f"no {flag}" for flag in NEEDED if flag not in present]
    if not linked_here:
        return faults
    if "relocations stripped" in dump:
        faults.append("its relocations are stripped")
    if not re.search(r"^Entry 5 [0-9a-fA-F]+ [0-9a-fA-F]*[1-9a-fA-F][0-9a-fA-F]* Base Relocation",
                     dump, re.M):
        faults.append("no base relocation table")
    stamp = re.search(r"^Time/Date\s+(.*)$", dump, re.M)
    if not stamp or "1970" not in stamp[1]:
        faults.append(f"it records the link time {stamp[1] if stamp else '(none found)'}")
    return faults


def main(arguments):
    objdump, *files = arguments
    linked_here = "--linked-here" in files
    files = [f for f in files if f != "--linked-here"]
    status = 0
    for path in files:
        dump = subprocess.run([objdump, "-p", path], check=True, capture_output=True,
                              text=True).stdout
        faults = header_faults(dump, linked_here)
        for fault in faults:
            print(f"FAIL: {path}: {fault}")
        if not faults:
            print(f"PASS: {path}: {', '.join(NEEDED)}"
                  + (", relocations kept, no link time" if linked_here else ""))
        status |= bool(faults)
    return status


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    sys.exit(main(sys.argv[1:]))
