# SPDX-License-Identifier: MPL-2.0
# The target path and the working folder of a Windows shortcut (.lnk).
"""The two fields say what a Start-menu entry starts and where. Follows the Shell Link binary format
([MS-SHLLINK]): header, optional ID list, link info, then the string data."""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR = 0x1, 0x2, 0x4, 0x8, 0x10
IS_UNICODE = 0x80


def c_string(data, offset, wide):
    if wide:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    code_page = "mbcs" if sys.platform == "win32" else "latin-1"
    return data[offset:data.index(b"\0", offset)].decode(code_page)


def fields(data):
    header_size, = struct.unpack_from("<I", data, 0)
    flags, = struct.unpack_from("<I", data, 0x14)
    offset = header_size
    if flags & HAS_ID_LIST:
        id_list_size, = struct.unpack_from("<H", data, offset)
        offset += 2 + id_list_size

    target = ""
    if flags & HAS_LINK_INFO:
        info = offset
        info_size, info_header_size, _, _, base_offset, _, suffix_offset = struct.unpack_from(
            "<7I", data, info)
        wide = info_header_size >= 0x24
        if wide:
            base_offset, suffix_offset = struct.unpack_from("<2I", data, info + 0x1C)
        target = (c_string(data, info + base_offset, wide)
                  + c_string(data, info + suffix_offset, wide))
        offset += info_size

    working_dir = ""
    wide = bool(flags & IS_UNICODE)
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR):
        if not flags & flag:
            continue
        count, = struct.unpack_from("<H", data, offset)
        offset += 2
        size = count * (2 if wide else 1)
        text = data[offset:offset + size].decode("utf-16-le" if wide else "latin-1")
        offset += size
        if flag == HAS_WORKING_DIR:
            working_dir = text.rstrip("\0")  # some writers count the terminator too
    return target, working_dir
