// SPDX-License-Identifier: MPL-2.0
// A file layer for the engine that takes a file's name as given.
#pragma once

namespace store {

// The name of a file layer for the engine that is the default one, except that it takes a
// file's name as given instead of making it absolute first: a name relative to the current
// directory stays short however deep that directory is, where the default layer refuses a path
// longer than its own limit (512 bytes on Unix). Registers the layer on first use; throws
// StoreError when the engine cannot be set up or refuses it.
const char *relativeNameVfs();

} // namespace store
