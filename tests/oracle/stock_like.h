// SPDX-License-Identifier: MPL-2.0
// Evaluates "text LIKE pattern" with the engine's own LIKE or with ours.
#pragma once

#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace fixtures {

// Evaluates "text LIKE pattern" on an in-memory connection: with the engine's own LIKE, or with
// ours registered on it. Texts are bound with their full length, NUL bytes and all.
// nullopt stands for SQL NULL, and an error's message comes back as the string "error: ...".
class LikeEvaluator {
public:
    explicit LikeEvaluator(bool ours);
    ~LikeEvaluator();
    LikeEvaluator(const LikeEvaluator &) = delete;
    LikeEvaluator &operator=(const LikeEvaluator &) = delete;

    std::string evaluate(const std::optional<std::string> &pattern,
                         const std::optional<std::string> &text);

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace fixtures
