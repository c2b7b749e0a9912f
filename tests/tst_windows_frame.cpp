// SPDX-License-Identifier: MPL-2.0
// Both windows have Windows' thin fixed frame: no resize edges, no maximise box, no resizing.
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

QSize outerSize(QWidget *window)
{
    RECT rect{};
    GetWindowRect(reinterpret_cast<HWND>(window->winId()), &rect);
    return {int(rect.right - rect.left), int(rect.bottom - rect.top)};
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
        const QSize before = outerSize(shown);
        SendMessageW(reinterpret_cast<HWND>(shown->winId()), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        QTRY_COMPARE(outerSize(shown), before);
        QVERIFY(!shown->isMaximized());
    }
};

QTEST_MAIN(WindowsFrameTest)
#include "tst_windows_frame.moc"
