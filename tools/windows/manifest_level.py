# SPDX-License-Identifier: MPL-2.0
# The execution level that a Windows program's manifests request.
"""A level is asInvoker, highestAvailable or requireAdministrator, or "none" where there is no
manifest or it names no level. Windows reads that level before the program starts:
requireAdministrator and highestAvailable bring up the elevation prompt. Follows the PE format: the
resource directory (data directory 2), type RT_MANIFEST (24), then any name and language."""
import re
import struct

RT_MANIFEST = 24
SUBDIRECTORY = 0x80000000


def manifests(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)  # PE32+ or PE32
    resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    if resource_rva == 0:
        return []

    def offset_of(rva):
        for index in range(sections):
            header = optional + optional_size + index * 40
            size, address, raw_size, raw_offset = struct.unpack_from("<4I", data, header + 8)
            if address <= rva < address + max(size, raw_size):
                return rva - address + raw_offset
        raise ValueError(f"address {rva:#x} is in no section")

    root = offset_of(resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", data, root + directory + 12)
        for index in range(named + numbered):
            yield struct.unpack_from("<II", data, root + directory + 16 + index * 8)

    found = []
    for type_id, types in entries(0):
        if type_id != RT_MANIFEST or not types & SUBDIRECTORY:
            continue
        for _, names in entries(types & ~SUBDIRECTORY):
            for _, leaf in entries(names & ~SUBDIRECTORY):
                rva, size = struct.unpack_from("<II", data, root + leaf)
                found.append(data[offset_of(rva):offset_of(rva) + size].decode("utf-8", "replace"))
    return found


def requested_level(manifest):
    match = re.search(r'requestedExecutionLevel[^>]*\blevel\s*=\s*["\']([^"\']+)', manifest)
    return match.group(1) if match else "none"


def levels(data):
    """The level each manifest of the program (its bytes) requests; ["none"] without one."""
    return [requested_level(manifest) for manifest in manifests(data)] or ["none"]
