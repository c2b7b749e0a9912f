// SPDX-License-Identifier: MPL-2.0
// Build-time tool: makes the lexicon database from its text source, or checks its schema.
// Usage:
//   build_lexicon SOURCE.tsv OUT.db
//   build_lexicon --check DATABASE.db
#include "lexicon_builder/lexicon_database.h"
#include "lexicon_builder/lexicon_source.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    try {
        if (argc == 3 && std::string(argv[1]) == "--check") {
            const std::string mismatch = lexicon_builder::lexiconSchemaMismatch(argv[2]);
            if (mismatch.empty())
                return 0;
            std::cerr << argv[2] << ": not a lexicon database: " << mismatch << '\n';
            return 1;
        }
        if (argc != 3) {
            std::cerr << "usage: build_lexicon SOURCE.tsv OUT.db | --check DATABASE.db\n";
            return 2;
        }
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) {
            std::cerr << argv[1] << ": cannot be read\n";
            return 1;
        }
        lexicon_builder::writeLexiconDatabase(lexicon_builder::readLexiconSource(in), argv[2]);
        return 0;
    } catch (const std::exception &error) {
        std::cerr << "build_lexicon: " << error.what() << '\n';
        return 1;
    }
}
