#!/usr/bin/env python3
# SPDX-License-Identifier: MPL-2.0
# Makes the portable archive: Ferdolin.exe and the licence notices, the same bytes each time.
"""The same inputs give the same bytes. Every entry has the build's time (SOURCE_DATE_EPOCH), a
fixed mode and its place in name order, and carries no extra field: nothing of the umask, the
files' own times or the order in which the file system lists a folder.

Usage: portable_archive.py OUTPUT.zip PROGRAM LICENSES_DIR
"""
import os
import sys
import time
import zipfile


def entry(name, seconds, mode):
    info = zipfile.ZipInfo(name, date_time=time.gmtime(seconds)[:6])
    info.create_system = 3  # Unix, so that unzip restores the mode
    info.external_attr = (0o100000 | mode) << 16
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def main(output, program, licenses_dir):
    # Zip times start in 1980; without a build time, the archive records the time it is made.
    seconds = max(int(os.environ.get("SOURCE_DATE_EPOCH", time.time())), 315532800)
    members = [("Ferdolin.exe", program, 0o755)]
    members += [("licenses/" + name, os.path.join(licenses_dir, name), 0o644)
                for name in sorted(os.listdir(licenses_dir))]
    with zipfile.ZipFile(output + ".part", "w") as archive:
        for name, path, mode in members:
            with open(path, "rb") as source:
                archive.writestr(entry(name, seconds, mode), source.read(), compresslevel=9)
    os.replace(output + ".part", output)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(*sys.argv[1:])
