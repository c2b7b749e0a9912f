// SPDX-License-Identifier: MPL-2.0
// Owners of one sqlite3 connection handle and one statement handle.
#include "store/sqlite_handle.h"

#include "store/store_error.h"

#include <sqlite3.h>

#include <utility>

namespace store {

// Wraps the engine's C calls so that handles are released by destructors and failed opens,
// prepares, binds and steps are thrown as StoreError. A Database is opened first, and a Statement
// is then prepared on it, keeping a borrowed connection pointer for its error texts. Values are
// bound, step() moves from row to row, and the column readers look at the current row; reset()
// readies the statement for another run. Moving either object empties its source, so one owner
// releases the handle.
Database::~Database() { close(); }

Database::Database(Database &&other) noexcept : m_db(std::exchange(other.m_db, nullptr)) {}

Database &Database::operator=(Database &&other) noexcept
{
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

Database Database::open(const std::string &path, int flags, const char *vfs)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, vfs);
    // The engine usually hands back a connection even when opening fails. Taking ownership before
    // the check closes it when the throw unwinds, after its message has been copied into the
    // error.
    Database owner(db);
    if (rc != SQLITE_OK)
        throw StoreError(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return owner;
}

Database Database::openReadWrite(const std::string &path, const char *vfs)
{
    return open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
}

Database Database::openReadOnly(const std::string &path)
{
    return open(path, SQLITE_OPEN_READONLY, nullptr);
}

void Database::exec(const std::string &sql)
{
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The engine allocates the message, so it is copied before being freed, and freed before
        // the throw.
        std::string text = message ? message : lastError();
        sqlite3_free(message);
        throw StoreError(text);
    }
}

void Database::close() noexcept
{
    // Statements are owned elsewhere and finalised first; close_v2 copes if one is late.
    if (m_db)
        sqlite3_close_v2(std::exchange(m_db, nullptr));
}

std::string Database::lastError() const
{
    return m_db ? sqlite3_errmsg(m_db) : "database is not open";
}

namespace {

// True when the text after the first statement holds nothing but white space, semicolons and
// comments: preparing it yields no statement.
bool isEmptyRest(sqlite3 *db, const char *rest, const char *end)
{
    // After "SELECT 1; -- done" the rest is a comment, which prepares to a null statement with
    // SQLITE_OK. After "SELECT 1; SELECT 2" it gives a statement, and after "SELECT 1; oops" an
    // error; both count as text left over.
    sqlite3_stmt *next = nullptr;
    const int rc = sqlite3_prepare_v2(db, rest, static_cast<int>(end - rest), &next, nullptr);
    sqlite3_finalize(next);
    return rc == SQLITE_OK && next == nullptr;
}

} // namespace

Statement::Statement(const Database &db, const std::string &sql) : m_db(db.handle())
{
    if (!m_db)
        throw StoreError("database is not open");
    const char *end = sql.c_str() + sql.size();
    const char *rest = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &m_stmt, &rest) !=
        SQLITE_OK)
        throw StoreError(sqlite3_errmsg(m_db));
    // A second statement would never run; say so instead of dropping it.
    if (rest && !isEmptyRest(m_db, rest, end)) {
        // The destructor does not run for an object whose constructor throws, so the statement is
        // finalised here by hand.
        sqlite3_finalize(std::exchange(m_stmt, nullptr));
        throw StoreError("SQL text left over after the first statement: " + std::string(rest, end));
    }
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

Statement::Statement(Statement &&other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_db(std::exchange(other.m_db, nullptr))
{
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

void Statement::bindText(int index, std::string_view utf8)
{
    // SQLITE_TRANSIENT has the engine copy the bytes, so the caller's view may end right after the
    // call. Parameter indexes start at 1, whereas columns start at 0.
    if (sqlite3_bind_text64(m_stmt, index, utf8.data(), utf8.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK)
        throw StoreError(sqlite3_errmsg(m_db));
}

void Statement::bindInt(int index, std::int64_t value)
{
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        throw StoreError(sqlite3_errmsg(m_db));
}

void Statement::reset()
{
    // Resetting alone keeps the old bindings, hence the second call.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw StoreError(sqlite3_errmsg(m_db));
}

int Statement::columnIndex(std::string_view name) const
{
    const int count = sqlite3_column_count(m_stmt);
    for (int i = 0; i < count; ++i) {
        // The comparison ignores ASCII case, and the first of several columns with the same name
        // wins.
        if (sqlite3_stricmp(sqlite3_column_name(m_stmt, i), std::string(name).c_str()) == 0)
            return i;
    }
    throw StoreError("no such column: " + std::string(name));
}

bool Statement::columnIsNull(int column) const
{
    // Ask this before columnText() or columnInt(): reading a value can convert it, after which its
    // type is no longer defined.
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

std::string Statement::columnText(int column) const
{
    // The text is fetched before its length, because fetching may convert the value and change its
    // byte count. The explicit length keeps embedded zero bytes. NULL comes back as an empty
    // string; columnIsNull() tells the two apart.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)))
                : std::string();
}

// NULL reads as 0.
std::int64_t Statement::columnInt(int column) const { return sqlite3_column_int64(m_stmt, column); }

} // namespace store
