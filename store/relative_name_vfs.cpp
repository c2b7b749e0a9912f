#include "store/relative_name_vfs.h"

#include <sqlite3.h>

#include <cstring>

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

sqlite3_vfs *registerRelativeNameVfs()
{
    static sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
    vfs.zName = "ferdolin-relative-name";
    vfs.xFullPathname = keepNameAsGiven;
    vfs.pNext = nullptr;
    sqlite3_vfs_register(&vfs, 0);
    return &vfs;
}

} // namespace

std::size_t longestEnginePath()
{
    return static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
}

const char *relativeNameVfs()
{
    static const sqlite3_vfs *vfs = registerRelativeNameVfs();
    return vfs->zName;
}

} // namespace store
