// SPDX-License-Identifier: MPL-2.0
// Replaces the engine's two-argument LIKE on a connection with ours.
#pragma once

struct sqlite3;

namespace store {

// Replaces the engine's two-argument LIKE on this connection with ours: the same answers
// (see like_match.h), with the pattern prepared once per statement. Throws StoreError.
void registerLikeFunction(sqlite3 *db);

} // namespace store
