// SPDX-License-Identifier: MPL-2.0
// The main window's pages, in the order of their tabs.
#pragma once

namespace ui {

// The main window's pages, in the order of their tabs.
enum Page { LexiconPageIndex = 0, SearchPageIndex = 1, AboutPageIndex = 2 };

} // namespace ui
