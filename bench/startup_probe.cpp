// SPDX-License-Identifier: MPL-2.0
// Start-up probe: the moment of the first paint after the listing is up, for bench/run.
// "ferdolin" builds the real windows and runs the real start-up; "floor LAYOUT" shows the same
// first screen with nothing of ours (bench/floor_window.h), from the layout that "layout LAYOUT"
// measures off the real program and writes. The first two print the wall-clock moment (ns since
// the epoch) of the first paint after the listing is up, then their peak RSS in KiB, and end
// there: under callgrind the count stops at the first paint too.
#include "app/program.h"
#include "bench/floor_window.h"
#include "bench/screen_layout.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/program_icon.h"
#include "platform/url_opener.h"

#include <QApplication>
#include <QTableView>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sys/resource.h>

namespace {

constexpr int kLayoutRows = 50; // one rowset, more than the grid shows

// Runs `then` once, after the first paint of the watched widget that comes when `ready` holds.
class FirstPaint : public QObject {
public:
    FirstPaint(std::function<bool()> ready, std::function<void()> then)
        : m_ready(std::move(ready)), m_then(std::move(then))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && m_ready()) {
            m_seen = true;
            QTimer::singleShot(0, m_then);
        }
        return false;
    }

private:
    std::function<bool()> m_ready;
    std::function<void()> m_then;
    bool m_seen = false;
};

// Prints the moment and the peak RSS, and ends the process: what comes after is no start-up.
[[noreturn]] void reportAndEnd()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "%lld %ld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
        usage.ru_maxrss);
    std::fflush(stdout);
    std::_Exit(0);
}

int runFloor(const char *layoutPath)
{
    const std::optional<bench::ScreenLayout> layout = bench::readLayout(layoutPath);
    if (!layout) {
        std::fprintf(stderr, "startup_probe: no layout in %s\n", layoutPath);
        return 1;
    }
    // What the real program shows is in its icon and its own Tahoma; so the floor has them too.
    QApplication::setWindowIcon(platform::programIcon());
    platform::registerEmbeddedFonts();
    bench::FloorWindow window(*layout);
    FirstPaint probe([] { return true; }, reportAndEnd);
    window.grid().viewport()->installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}

int runFerdolin(const char *layoutPath)
{
    app::prepareApplication();
    platform::MessageBoxDialogs dialogs;
    platform::DesktopUrlOpener opener;
    app::Program program(dialogs, opener, app::builtInLexicon);
    ui::TForm1 &form = program.Form1;
    const auto *grid = form.findChild<QTableView *>(QStringLiteral("DBGrid1"));
    const std::function<void()> then = [&form, grid, layoutPath] {
        if (!layoutPath)
            reportAndEnd();
        const bool written = bench::writeLayout(bench::captureLayout(form, *grid, kLayoutRows),
                                                QString::fromLocal8Bit(layoutPath));
        QCoreApplication::exit(written ? 0 : 1);
    };
    FirstPaint probe([grid] { return grid->model()->rowCount() > 0; }, then);
    grid->viewport()->installEventFilter(&probe);
    form.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "ferdolin") == 0)
        return runFerdolin(nullptr);
    if (argc > 2 && std::strcmp(mode, "layout") == 0)
        return runFerdolin(argv[2]);
    if (argc > 2 && std::strcmp(mode, "floor") == 0)
        return runFloor(argv[2]);
    std::fprintf(stderr, "usage: %s ferdolin | layout LAYOUT | floor LAYOUT\n", argv[0]);
    return 2;
}
