// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a shown widget is told "showing", never "visible"; goes when Qt tells both.
#pragma once

class QObject;
class QWidget;

namespace ui::accessibility {

// From now on, whenever the page is shown, it and every widget on it get new accessible objects,
// which no screen reader has met yet, so none holds the states it cached while the page was
// hidden. The page is shown however it becomes current (a tab, a key, the menu, a search), and
// before the focus moves into it, so the focus is told of on the new objects.
void renewAccessibleObjectsWhenShown(QWidget *page);

// Drops the object's accessible object; the next one asked for is made anew, by
// whichever factory takes the object now. Qt's cache of accessible objects would keep one more
// watch on the object's end at each renewal, so it drops the cache's watch too. The cache is
// the private class QAccessibleCache, which Qt's interface never names: it is found by that
// class name. A Qt that renames it leaves the watches behind again, which the tests
// renewingAPageLeavesNoWatchOnItBehind and renewingKeepsEveryOtherWatchOnALine of
// tests/tst_accessibility.cpp catch.
void renewAccessibleObject(QObject *object);

} // namespace ui::accessibility
