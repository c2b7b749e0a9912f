// SPDX-License-Identifier: MPL-2.0
// Qt 6.4.2, 6.8.2: a tab holds no page, so Orca 48 leaves the page for the newly selected tab.
#pragma once

#include <QTabWidget>

namespace ui::accessibility {

// A tab widget whose pages a screen reader finds inside their tabs, as GTK's notebook offers
// them. In Qt's own tree the tabs and the pages are cousins (tab bar and page stack). Qt 6.7 and
// later tell of the newly selected tab, and Orca 48 handles that after the focus that moved into
// the new page (it takes focus events first), then, seeing the focus outside the selected tab,
// moves its focus back to the tab. Inside the selected tab, the focus stays where it is.
class PageTabs : public QTabWidget {
    Q_OBJECT
public:
    // BAR, where given, stands for the stock tab bar.
    explicit PageTabs(QWidget *parent = nullptr, QTabBar *bar = nullptr);

protected:
    // The tabs' objects go by their number, and a page's parent is its tab from now on.
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    // Qt's own objects for the tab bar and the page stack, made while this was only a
    // QTabWidget (assistive technology listening), give way to the ones above.
    void renewAccessibleObjects(QWidget *page = nullptr);
};

} // namespace ui::accessibility
