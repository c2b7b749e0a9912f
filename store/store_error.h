// SPDX-License-Identifier: MPL-2.0
// The error every store failure travels as.
#pragma once

#include <stdexcept>
#include <string>

namespace store {

// Every store failure travels as this error; its text is the engine's or the system's own.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace store
