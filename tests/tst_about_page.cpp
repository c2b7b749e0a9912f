// SPDX-License-Identifier: MPL-2.0
// The about page: its lines as designed, and which of them hand an address to the desktop.
#include "tests/support/find_child.h"
#include "tests/support/running_program.h"
#include "ui/about_page.h"
#include "ui/link_line.h"
#include "ui/maker_settings.h"

#include <QLabel>
#include <QtTest>

using fixtures::RunningProgram;
using namespace ui::maker;

namespace {

// A maker setting as this build has it.
QString maker(const char *setting) { return QString::fromUtf8(setting); }

} // namespace

// Checks the about page inside a running program made anew for each run of a test. The tests find
// the page's lines by object name, then either compare their looks with a table or send them mouse
// and key events. What a line hands over is read from the program's opener, whose list grows in
// order, so comparing the whole list catches a repeated address as well as a wrong one.
class AboutPageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RunningProgram> program;
    // Found under form1 and not owned here; init() looks it up again for each new program.
    ui::AboutPage *page = nullptr;

private slots:
    // Qt Test calls this before each test function and before each row of its data, so a row
    // starts with nothing opened by the one before.
    void init()
    {
        program = std::make_unique<RunningProgram>(fixtures::plainEntries(2));
        program->start();
        program->form1->selectPage(ui::AboutPageIndex);
        page = fixtures::child<ui::AboutPage>(program->form1, "TabSheet3");
    }
    // Runs after a failed check too, since QCOMPARE and QVERIFY only return from the test
    // function.
    void cleanup() { program.reset(); }

    void linesAreAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("pixels");
        // A letter left out is checked as well: "b" asks for bold and for neither italic nor
        // underline.
        QTest::addColumn<QString>("style"); // b, i, u
        QTest::addColumn<QString>("text");
        QTest::newRow("Label1") << "Label1" << 32 << 32 << "b"
                                << "Ferdolin";
        QTest::newRow("Label2") << "Label2" << 96 << 24 << "bi"
                                << "Készítette: " + maker(kName) + ".";
        QTest::newRow("Label3") << "Label3" << 160 << 21 << "" << maker(kAddress);
        QTest::newRow("Label4") << "Label4" << 192 << 21 << ""
                                << "Tel.: " + maker(kPhone) + ".";
        QTest::newRow("Label5") << "Label5" << 218 << 21 << "u"
                                << "E-mail: " + maker(kEmail);
        QTest::newRow("Label6") << "Label6" << 274 << 21 << "u" << maker(kWeb1);
        QTest::newRow("Label7") << "Label7" << 308 << 21 << "u" << maker(kWeb2);
        QTest::newRow("Label8") << "Label8" << 342 << 21 << "u" << maker(kWeb3);
        QTest::newRow("Label9") << "Label9" << 376 << 21 << "u"
                                << "Android alkalmazások - Google Play ";
        QTest::newRow("Label13") << "Label13" << 424 << 21 << "i" << maker(kClosingLine);
    }

    void linesAreAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(int, top);
        QFETCH(int, pixels);
        QFETCH(QString, style);
        QFETCH(QString, text);
        const auto *label = page->findChild<QLabel *>(name);
        QVERIFY(label);
        // Only the top differs from line to line. The boxes may overlap: Label4 covers 192 to 230,
        // while Label5 starts at 218.
        QCOMPARE(label->geometry(), QRect(12, top, 646, 39));
        QCOMPARE(label->text(), text);
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        // This is the family asked for, so the check holds even where Tahoma isn't installed and
        // another font is drawn.
        QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
        // Qt gives -1 here for a font sized in points, so the size has to be set in pixels.
        QCOMPARE(label->font().pixelSize(), pixels);
        QCOMPARE(label->font().bold(), style.contains('b'));
        QCOMPARE(label->font().italic(), style.contains('i'));
        QCOMPARE(label->font().underline(), style.contains('u'));
        // The underline marks a link, so the same letter decides the cursor.
        QCOMPARE(label->cursor().shape(),
                 style.contains('u') ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void eachLinkOpensItsOwnAddressOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("hint");
        const QString web = QStringLiteral("Cím behívása Internet programba !");
        QTest::newRow("e-mail") << "Label5"
                                << "mailto:" + maker(kEmail) << "E-mail küldése a készítőnek !";
        QTest::newRow("web 1") << "Label6" << maker(kWeb1) << web;
        QTest::newRow("web 2") << "Label7" << maker(kWeb2) << web;
        QTest::newRow("web 3") << "Label8" << maker(kWeb3) << web;
        QTest::newRow("store") << "Label9" << maker(kStorePage) << web;
    }

    void eachLinkOpensItsOwnAddressOnce()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, hint);
        auto *label = page->findChild<QLabel *>(name);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(300, 10));
        // Compared before the key press, so a click that opened twice can't pass for one click and
        // one key.
        QCOMPARE(program->opener.opened, QStringList{address});
        QCOMPARE(label->statusTip(), hint);
        QCOMPARE(label->toolTip(), hint);
        label->setFocus();
        QTest::keyClick(label, Qt::Key_Return);
        QCOMPARE(program->opener.opened, (QStringList{address, address})); // and by keyboard
        // The mail line fails the prefix test, and Label9 shows a caption in place of its address.
        if (address.startsWith(QLatin1String("https://")) && name != QLatin1String("Label9"))
            QCOMPARE(label->text(), address); // a web line shows exactly what it opens
    }

    void aDoubleClickOpensOnce()
    {
        // A double-click is a click and then a double-click: one address handed over, not two.
        // (QTest's double-click event comes without its release; a real one has it.)
        auto *Label6 = fixtures::child<QLabel>(page, "Label6");
        QTest::mouseClick(Label6, Qt::LeftButton, {}, QPoint(300, 10));
        QTest::mouseDClick(Label6, Qt::LeftButton, {}, QPoint(300, 10));
        QTest::mouseRelease(Label6, Qt::LeftButton, {}, QPoint(300, 10));
        // The first click accounts for the one address; the second press and its release must add
        // none.
        QCOMPARE(program->opener.opened.size(), 1);
        // The next click after it is a click of its own again.
        QTest::mouseClick(Label6, Qt::LeftButton, {}, QPoint(300, 10));
        QCOMPARE(program->opener.opened.size(), 2);
    }

    void keyboardFocusOnALinkIsVisible()
    {
        program->form1->activateWindow();
        // hasFocus() is true only in the active window, so the test can't go on before this.
        QVERIFY(QTest::qWaitForWindowActive(program->form1));
        auto *Label6 = fixtures::child<QLabel>(page, "Label6");
        auto *Label7 = fixtures::child<QLabel>(page, "Label7");
        // Taken before the focus moves, as the picture to compare with.
        const QImage unfocused = Label7->grab().toImage();
        Label6->setFocus();
        QTest::keyClick(Label6, Qt::Key_Tab); // as a keyboard user moves on
        // Also pins the tab order: Label7 comes straight after Label6.
        QVERIFY(Label7->hasFocus());
        QVERIFY(Label7->grab().toImage() != unfocused);
    }

    void linesWithoutLinksOpenNothing()
    {
        for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label13"}) {
            auto *label = page->findChild<QLabel *>(QLatin1String(name));
            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(300, 10));
            QVERIFY(label->toolTip().isEmpty());
        }
        // A press that slides off the line before release is no click either.
        auto *Label6 = fixtures::child<QLabel>(page, "Label6");
        QTest::mousePress(Label6, Qt::LeftButton, {}, QPoint(300, 10));
        // y = 80 lies below the line's 39 px box, though the release still goes to Label6, where
        // the press was.
        QTest::mouseRelease(Label6, Qt::LeftButton, {}, QPoint(300, 80));
        // One check at the end covers the clicks on all five plain lines and the slide, because
        // the list is never cleared in between.
        QVERIFY(program->opener.opened.isEmpty());
    }
};

QTEST_MAIN(AboutPageTest)
#include "tst_about_page.moc"
