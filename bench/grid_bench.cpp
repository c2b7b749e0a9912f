// SPDX-License-Identifier: MPL-2.0
// Pages down the lexicon page's grid and paints each screenful, as Page Down held down does.
// Usage: grid_bench DB PAGES [TEXT]: after the search for TEXT (the listing without one), PAGES
// presses of Page Down, each followed by painting the grid's rows; prints
// "<pages> <median ms a page> <total ms>".
#include "platform/fonts.h"
#include "store/lexicon_connection.h"
#include "store/lexicon_query.h"
#include "ui/data_source.h"
#include "ui/lexicon_page.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: grid_bench DB PAGES [TEXT]\n");
        return 2;
    }
    platform::registerEmbeddedFonts();
    store::LexiconConnection connection;
    connection.setDatabase(argv[1]);
    connection.open();
    store::LexiconQuery query(connection);
    ui::DataSource source(query);
    ui::LexiconPage page(source);
    page.resize(673, 510);
    page.show();
    if (argc == 4)
        source.runSearch(argv[3]);
    else
        source.runListing();
    auto *grid = page.findChild<QTableView *>(QStringLiteral("DBGrid1"));
    QImage rows(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);

    using Clock = std::chrono::steady_clock;
    const int pages = std::atoi(argv[2]);
    std::vector<double> ms;
    ms.reserve(size_t(pages));
    const auto start = Clock::now();
    for (int n = 0; n < pages; ++n) {
        const auto pageStart = Clock::now();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(grid, &press);
        grid->viewport()->render(&rows);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pageStart).count());
    }
    const double total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::sort(ms.begin(), ms.end());
    std::printf("%d %.3f %.1f\n", pages, ms.empty() ? 0.0 : ms[ms.size() / 2], total);
    return 0;
}
