// SPDX-License-Identifier: MPL-2.0
// Start-up probe: the moment of the first paint after the listing is up, for bench/run.
// Start-up probe: "ferdolin" builds the real windows and runs the real start-up; "floor" shows
// a bare window with a 50-row table, the least any Qt Widgets program does. Either way the probe
// prints the wall-clock moment (ns since the epoch) of the first paint after the listing is up,
// then its peak RSS in KiB, and quits.
#include "app/program.h"
#include "platform/dialogs.h"
#include "platform/url_opener.h"
#include "ui/data_source.h"
#include "ui/lexicon_page.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<bool()> ready) : m_ready(std::move(ready)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && m_ready()) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%lld %ld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                            usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    std::function<bool()> m_ready;
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool floor = argc > 1 && std::strcmp(argv[1], "floor") == 0;
    if (floor) {
        QStandardItemModel model(50, 2);
        for (int row = 0; row < 50; ++row)
            for (int column = 0; column < 2; ++column)
                model.setItem(row, column, new QStandardItem(QStringLiteral("sor %1").arg(row)));
        QTableView view;
        view.setModel(&model);
        view.resize(702, 552);
        FirstPaint probe([] { return true; });
        view.viewport()->installEventFilter(&probe);
        view.show();
        return QApplication::exec();
    }
    app::prepareApplication();
    platform::MessageBoxDialogs dialogs;
    platform::DesktopUrlOpener opener;
    app::Program program(dialogs, opener, app::builtInLexicon);
    ui::TForm1 &form = program.Form1;
    const auto *listing = form.findChild<const QAbstractItemModel *>(QStringLiteral("DataSource1"));
    FirstPaint probe([listing] { return listing->rowCount() > 0; });
    form.findChild<QTableView *>(QStringLiteral("DBGrid1"))->viewport()->installEventFilter(&probe);
    form.show();
    return QApplication::exec();
}
