// SPDX-License-Identifier: MPL-2.0
// Both windows have Windows' thin fixed frame, and lie wholly within the screen's work area.
#include "tests/support/fixture_lexicon.h"
#include "tests/support/running_program.h"
#include "ui/Unit2.h"

#include <QtTest>

#include <windows.h>

namespace {

LONG_PTR styleOf(QWidget *window)
{
    return GetWindowLongPtrW(reinterpret_cast<HWND>(window->winId()), GWL_STYLE);
}

QRect fromRECT(const RECT &rect)
{
    return {QPoint(int(rect.left), int(rect.top)),
            QPoint(int(rect.right) - 1, int(rect.bottom) - 1)};
}

// The window, frame included, in device pixels; under Wine all of it can be seen.
QRect outerRect(QWidget *window)
{
    RECT rect{};
    GetWindowRect(reinterpret_cast<HWND>(window->winId()), &rect);
    return fromRECT(rect);
}

// The screen's area that windows may take, without the taskbar, in device pixels.
QRect workArea(QWidget *window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(
        MonitorFromWindow(reinterpret_cast<HWND>(window->winId()), MONITOR_DEFAULTTONEAREST),
        &monitor);
    return fromRECT(monitor.rcWork);
}

QString described(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

class WindowsFrameTest : public QObject {
    Q_OBJECT
    std::unique_ptr<fixtures::RunningProgram> program;

    QWidget *window(const QString &name) const
    {
        if (name == QLatin1String("Form1"))
            return program->form1;
        return program->form2;
    }

private slots:
    void init()
    {
        program = std::make_unique<fixtures::RunningProgram>(fixtures::awkwardEntries());
        program->start();
        program->form2->setEntry({"kifejezés", "jelentés", 1});
        program->form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(program->form2));
    }
    void cleanup()
    {
        program->form2->hide();
        program.reset();
    }

    void theFrameIsThinAndFixed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("minimises");
        QTest::newRow("the main window") << "Form1" << true;
        QTest::newRow("the entry window") << "Form2" << false;
    }
    void theFrameIsThinAndFixed()
    {
        QFETCH(QString, name);
        QFETCH(bool, minimises);
        const LONG_PTR style = styleOf(window(name));
        QVERIFY2(!(style & WS_THICKFRAME), "a frame that resizes");
        QVERIFY2(!(style & WS_MAXIMIZEBOX), "a maximise box");
        QVERIFY2(style & WS_SYSMENU, "no system menu");
        QCOMPARE(bool(style & WS_MINIMIZEBOX), minimises);
    }

    // The system menu's "Maximise" still reaches a window without a maximise box under Wine:
    // the window goes back to its own size.
    void maximisingKeepsTheSize_data() { theFrameIsThinAndFixed_data(); }
    void maximisingKeepsTheSize()
    {
        QFETCH(QString, name);
        QWidget *shown = window(name);
        const QSize before = outerRect(shown).size();
        SendMessageW(reinterpret_cast<HWND>(shown->winId()), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        QTRY_COMPARE(outerRect(shown).size(), before);
        QVERIFY(!shown->isMaximized());
    }

    // Frame and all, on any screen and at any DPI setting: where the window does not fit as
    // designed, its client scrolls inside a window that does.
    void theWindowLiesWithinTheWorkArea_data() { theFrameIsThinAndFixed_data(); }
    void theWindowLiesWithinTheWorkArea()
    {
        QFETCH(QString, name);
        QWidget *shown = window(name);
        QTRY_VERIFY2(workArea(shown).contains(outerRect(shown)),
                     qPrintable(QStringLiteral("%1 in %2 at %3 DPI")
                                    .arg(described(outerRect(shown)), described(workArea(shown)))
                                    .arg(GetDpiForWindow(reinterpret_cast<HWND>(shown->winId())))));
    }
};

QTEST_MAIN(WindowsFrameTest)
#include "tst_windows_frame.moc"
