// SPDX-License-Identifier: MPL-2.0
// libFuzzer target: our LIKE against the engine's on the same pattern and text.
// The input's first byte chooses where the rest splits into pattern and text.
#include "tests/oracle/stock_like.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static fixtures::LikeEvaluator stock(false), ours(true);
    if (size == 0)
        return 0;
    const std::size_t split = 1 + (size - 1) * data[0] / 256;
    const std::string pattern(reinterpret_cast<const char *>(data + 1), split - 1);
    const std::string text(reinterpret_cast<const char *>(data + split), size - split);
    if (stock.evaluate(pattern, text) != ours.evaluate(pattern, text))
        std::abort();
    return 0;
}
