// SPDX-License-Identifier: MPL-2.0
// Generated LIKE patterns and texts, and the built lexicon opened for a test.
#pragma once

#include "store/lexicon_connection.h"

#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <string>
#include <vector>

namespace fixtures {

// Up to maxPieces pieces in a row. The first two pieces are the wildcards "%" and "_", which
// only a pattern takes.
inline std::string randomLikeText(std::mt19937 &random, const std::vector<std::string> &pieces,
                                  int maxPieces, bool wildcards)
{
    std::uniform_int_distribution<int> count(0, maxPieces);
    std::uniform_int_distribution<size_t> piece(wildcards ? 0 : 2, pieces.size() - 1);
    std::string text;
    for (int n = count(random); n > 0; --n)
        text += pieces[piece(random)];
    return text;
}

// Opens a copy of the built lexicon, in dir: the connection may write beside its file. False
// when the copy could not be made.
inline bool openBuiltLexicon(store::LexiconConnection &connection, const QTemporaryDir &dir,
                             const QString &built)
{
    const QString copy = dir.filePath(QStringLiteral("lexicon.db"));
    if (!QFile::copy(built, copy))
        return false;
    connection.setDatabase(copy.toStdString());
    connection.open();
    return true;
}

} // namespace fixtures
