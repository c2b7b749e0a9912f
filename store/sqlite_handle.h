// SPDX-License-Identifier: MPL-2.0
// Owners of one sqlite3 connection handle and one statement handle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// Owns one sqlite3 connection handle.
class Database {
public:
    Database() = default;
    ~Database();
    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens read-write, creating the file if it is missing. The name is passed on unchanged
    // (see os.h for what a path's text is); vfs names the engine's file layer, or its default.
    static Database openReadWrite(const std::string &path, const char *vfs = nullptr);
    // Opens an existing file for reading only, for checks that must not change it.
    static Database openReadOnly(const std::string &path);

    void exec(const std::string &sql);
    void close() noexcept;
    bool isOpen() const { return m_db != nullptr; }
    sqlite3 *handle() const { return m_db; }
    std::string lastError() const;

private:
    explicit Database(sqlite3 *db) : m_db(db) {}
    static Database open(const std::string &path, int flags, const char *vfs);
    sqlite3 *m_db = nullptr;
};

// Owns one prepared statement. Text is bound and read as UTF-8.
class Statement {
public:
    Statement() = default;
    Statement(const Database &db, const std::string &sql);
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bindText(int index, std::string_view utf8);
    void bindInt(int index, std::int64_t value);
    // Rewinds the statement and unbinds every parameter (unbound ones read as NULL).
    void reset();
    // True while a row is available; false once the statement is done.
    bool step();
    bool isPrepared() const { return m_stmt != nullptr; }

    int columnIndex(std::string_view name) const;
    bool columnIsNull(int column) const;
    std::string columnText(int column) const;
    std::int64_t columnInt(int column) const;

private:
    sqlite3_stmt *m_stmt = nullptr;
    sqlite3 *m_db = nullptr;
};

} // namespace store
