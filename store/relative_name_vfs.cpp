// SPDX-License-Identifier: MPL-2.0
// The engine's default file layer, taking a file's name as given instead of made absolute.
#include "store/relative_name_vfs.h"

#include "store/store_error.h"

#include <sqlite3.h>

#include <cstring>
#include <string>

namespace store {
namespace {

int keepNameAsGiven(sqlite3_vfs *, const char *name, int room, char *fullName)
{
    const size_t length = std::strlen(name);
    if (length >= static_cast<size_t>(room))
        return SQLITE_CANTOPEN;
    std::memcpy(fullName, name, length + 1);
    return SQLITE_OK;
}

sqlite3_vfs &defaultVfs()
{
    // Finding it initialises the engine first, which can fail.
    sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
    if (!vfs)
        throw StoreError("the database engine could not be initialised");
    return *vfs;
}

sqlite3_vfs *registerRelativeNameVfs()
{
    // A copy shares the default layer's functions and its private data, so files it opens are
    // the default layer's own files.
    static sqlite3_vfs vfs = defaultVfs();
    vfs.zName = "ferdolin-relative-name";
    vfs.xFullPathname = keepNameAsGiven;
    vfs.pNext = nullptr;
    if (const int rc = sqlite3_vfs_register(&vfs, 0); rc != SQLITE_OK)
        throw StoreError(std::string("the database engine refused its file layer: ") +
                         sqlite3_errstr(rc));
    return &vfs;
}

} // namespace

const char *relativeNameVfs()
{
    // A throw leaves the pointer unset, so the next call tries again.
    static const sqlite3_vfs *vfs = registerRelativeNameVfs();
    return vfs->zName;
}

} // namespace store
