// SPDX-License-Identifier: MPL-2.0
// Reading in the entry window: the search text marked, F3 from mark to mark, and the find bar.
#include "tests/support/find_child.h"
#include "tests/support/running_program.h"
#include "ui/Unit2.h"
#include "ui/lexicon_page.h"
#include "ui/marked_heading.h"
#include "ui/search_page.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using fixtures::RunningProgram;

namespace {

using Spans = QList<std::pair<int, int>>; // start, length

// "hő" marks: H is ASCII and matches either case, ő only its own. The meaning has five of them,
// at 0, 14, 43, 52 and 66 (the last inside a longer word); "HŐ" at 36 is none.
const char *const kTerm = "Hőcserélő és HŐ";
const char *const kMeaning =
    "hő átadása és hőmérséklet között; a HŐ nem Hő, és a hő.\nVégül a kőhő.";

Spans spansOf(const QList<ui::MarkRange> &marks)
{
    Spans spans;
    for (const ui::MarkRange &mark : marks)
        spans.append({mark.start, mark.length});
    return spans;
}

Spans spansOf(const QList<QTextEdit::ExtraSelection> &selections)
{
    Spans spans;
    for (const QTextEdit::ExtraSelection &selection : selections)
        spans.append({selection.cursor.selectionStart(),
                      selection.cursor.selectionEnd() - selection.cursor.selectionStart()});
    return spans;
}

// Where each "hő" or "Hő" stands in a text: what the marks must be for that search.
Spans hoSpans(const QString &text)
{
    Spans spans;
    for (qsizetype at = 0; (at = text.indexOf(QStringLiteral("ő"), at)) >= 0; ++at) {
        if (at > 0 && text.at(at - 1).toLower() == QLatin1Char('h'))
            spans.append({int(at - 1), 2});
    }
    return spans;
}

// What assistive technology is told, in order: the event, its object, and the text it carries
// (the caret's offset, the selection, the announced text or the new description).
struct Told {
    QAccessible::Event type;
    QObject *object;
    QString text;
};
QList<Told> told;
void noteWhatIsTold(QAccessibleEvent *event)
{
    QString text;
    if (event->type() == QAccessible::TextCaretMoved)
        text = QString::number(static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition());
    else if (event->type() == QAccessible::TextSelectionChanged) {
        const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
        text =
            QStringLiteral("%1-%2").arg(selection->selectionStart()).arg(selection->selectionEnd());
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    else if (event->type() == QAccessible::Announcement)
        text = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    else if (event->type() == QAccessible::ObjectShow)
        text = event->accessibleInterface()->text(QAccessible::Name);
    else
        return;
    told.append({event->type(), event->object(), text});
}

QStringList toldOf(QObject *object, QAccessible::Event type)
{
    QStringList texts;
    for (const Told &notice : std::as_const(told)) {
        if (notice.object == object && notice.type == type)
            texts.append(notice.text);
    }
    return texts;
}

template <typename Act> void listenWhile(Act act)
{
    told.clear();
    QAccessible::installUpdateHandler(noteWhatIsTold);
    act();
    QAccessible::installUpdateHandler(nullptr);
}

std::pair<int, int> selectionOf(const QPlainTextEdit *box)
{
    const QTextCursor cursor = box->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

} // namespace

class EntryReadingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RunningProgram> program;
    ui::TForm2 *window = nullptr;
    ui::MarkedHeading *heading = nullptr;
    QPlainTextEdit *meaning = nullptr;

    void search(const QString &text)
    {
        fixtures::child<QLineEdit>(program->form1, "Edit1")->setText(text);
        fixtures::child<ui::SearchPage>(program->form1, "TabSheet2")->BitBtn1Click();
    }
    void reset() { fixtures::child<ui::SearchPage>(program->form1, "TabSheet2")->BitBtn2Click(); }

    // Opens the grid's current entry as a double-click does, and looks at it while it is open.
    template <typename Look> void whileOpenFromTheGrid(Look look)
    {
        QTimer reader;
        reader.setSingleShot(true);
        connect(&reader, &QTimer::timeout, window, [this, &look] {
            look();
            window->close();
        });
        reader.start(0);
        fixtures::child<ui::LexiconPage>(program->form1, "TabSheet1")->DBGrid1DblClick();
    }

    // The entry shown as after a search for the text, the window active, the caret at the start.
    void showEntry(const QString &searchText, const char *meaningText = kMeaning)
    {
        window->setEntry({kTerm, meaningText, 1}, searchText);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        meaning->setFocus();
    }

    QWidget *findBar() { return fixtures::child<QWidget>(window, "FindBar"); }
    QLineEdit *findText() { return fixtures::child<QLineEdit>(window, "FindText"); }
    QLabel *findCountLabel() { return fixtures::child<QLabel>(window, "FindCount"); }
    QString findCount() { return findCountLabel()->text(); }

private slots:
    void init()
    {
        program = std::make_unique<RunningProgram>(std::vector<lexicon_builder::SourceEntry>{
            {1, kTerm, kMeaning}, {2, "Víz", "Folyadék."}});
        program->start();
        window = program->form2;
        heading = fixtures::child<ui::MarkedHeading>(window, "Panel1");
        meaning = fixtures::child<QPlainTextEdit>(window, "Memo1");
    }
    void cleanup()
    {
        window->hide();
        program.reset();
    }

    // The search's text, as the grid opens the entry: marked in the heading and the meaning,
    // the text itself untouched; after a reset nothing is marked.
    void theSearchTextIsMarkedWhereTheGridOpensTheEntry()
    {
        search(QStringLiteral("hő"));
        Spans headingMarks, meaningMarks;
        QString shownText, copied;
        whileOpenFromTheGrid([&] {
            headingMarks = spansOf(heading->marks());
            meaningMarks = spansOf(meaning->extraSelections());
            shownText = meaning->toPlainText();
            meaning->selectAll();
            meaning->copy();
            copied = QGuiApplication::clipboard()->text();
        });
        QCOMPARE(headingMarks, hoSpans(QString::fromUtf8(kTerm)));
        QCOMPARE(meaningMarks, hoSpans(QString::fromUtf8(kMeaning)));
        QCOMPARE(meaningMarks.size(), 5);
        QCOMPARE(shownText, QString::fromUtf8(kMeaning));
        QCOMPARE(copied, QString::fromUtf8(kMeaning));

        reset();
        whileOpenFromTheGrid([&] {
            headingMarks = spansOf(heading->marks());
            meaningMarks = spansOf(meaning->extraSelections());
        });
        QVERIFY(headingMarks.isEmpty());
        QVERIFY(meaningMarks.isEmpty());
    }

    // Without marks the heading is the design's label, pixel for pixel; with them only the
    // marked span changes.
    void theHeadingLooksAsDesignedOutsideItsMarks()
    {
        window->setEntry({kTerm, kMeaning, 1}, QString());
        QLabel plain(QString::fromUtf8(kTerm));
        plain.setFrameStyle(heading->frameStyle());
        plain.setAlignment(heading->alignment());
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(heading->font());
        plain.setPalette(heading->palette());
        plain.resize(heading->size());
        const QImage unmarked = heading->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(unmarked, plain.grab().toImage().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(heading->text(), QString::fromUtf8(kTerm));

        window->setEntry({kTerm, kMeaning, 1}, QStringLiteral("cserél"));
        QCOMPARE(spansOf(heading->marks()), Spans({{2, 6}}));
        const QImage marked = heading->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(heading->text(), QString::fromUtf8(kTerm));
        QRect changed;
        for (int y = 0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x)
                if (marked.pixel(x, y) != unmarked.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        // The term is centred; what changed is "cserél", give or take the slant of its letters.
        const QFontMetrics metrics(heading->font());
        const QString term = QString::fromUtf8(kTerm);
        const int left = (heading->width() - metrics.horizontalAdvance(term)) / 2;
        const int slant = metrics.height() / 3;
        QVERIFY(!changed.isEmpty());
        QVERIFY2(changed.left() >= left + metrics.horizontalAdvance(term.left(2)) - slant &&
                     changed.right() <= left + metrics.horizontalAdvance(term.left(8)) + slant,
                 qPrintable(QStringLiteral("%1 to %2").arg(changed.left()).arg(changed.right())));
    }

    // A screen reader asks for the attributes at an offset: a mark is a run of its own, the
    // text between marks a run with nothing to tell.
    void marksAreRunsOfAttributes_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("marked");
        const int length = int(QString::fromUtf8(kMeaning).size());
        QTest::newRow("first letter of the first mark") << 0 << 0 << 2 << true;
        QTest::newRow("last letter of the first mark") << 1 << 0 << 2 << true;
        QTest::newRow("just after the first mark") << 2 << 2 << 14 << false;
        QTest::newRow("just before the second mark") << 13 << 2 << 14 << false;
        QTest::newRow("in the second mark") << 15 << 14 << 16 << true;
        QTest::newRow("in the last mark") << length - 2 << length - 3 << length - 1 << true;
        QTest::newRow("after the last mark") << length - 1 << length - 1 << length << false;
    }
    void marksAreRunsOfAttributes()
    {
        QFETCH(int, offset);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, marked);
        window->setEntry({kTerm, kMeaning, 1}, QStringLiteral("hő"));
        QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(meaning)->textInterface();
        QVERIFY(text);
        int runStart = -1, runEnd = -1;
        const QString attributes = text->attributes(offset, &runStart, &runEnd);
        QCOMPARE(runStart, start);
        QCOMPARE(runEnd, end);
        QCOMPARE(attributes.contains(QLatin1String("background-color:rgb(")), marked);
        QCOMPARE(attributes.contains(QLatin1String("text-underline-type:single;")), marked);
        QCOMPARE(text->text(0, text->characterCount()), QString::fromUtf8(kMeaning));
    }

    void noSearchNoRuns()
    {
        window->setEntry({kTerm, kMeaning, 1}, QString());
        int start = -1, end = -1;
        QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(meaning)->textInterface();
        QCOMPARE(text->attributes(20, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, text->characterCount());
    }

    // F3 selects the next mark after the caret, Shift+F3 the one before; both go round.
    void f3StepsFromMarkToMark_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QList<int>>("keys"); // 1 for F3, -1 for Shift+F3
        QTest::addColumn<QList<int>>("starts");
        const Spans marks = hoSpans(QString::fromUtf8(kMeaning));
        QList<int> at;
        for (const auto &mark : marks)
            at.append(mark.first);
        QTest::newRow("from the start, the first mark") << 0 << QList<int>{1} << QList<int>{at[0]};
        QTest::newRow("on through all, then round")
            << 0 << QList<int>{1, 1, 1, 1, 1, 1}
            << QList<int>{at[0], at[1], at[2], at[3], at[4], at[0]};
        QTest::newRow("from inside a word, the next")
            << at[1] + 1 << QList<int>{1} << QList<int>{at[2]};
        QTest::newRow("back from the start goes round to the last")
            << 0 << QList<int>{-1} << QList<int>{at[4]};
        QTest::newRow("back and forth")
            << at[2] + 1 << QList<int>{-1, -1, 1} << QList<int>{at[2], at[1], at[2]};
    }
    void f3StepsFromMarkToMark()
    {
        QFETCH(int, caret);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, starts);
        showEntry(QStringLiteral("hő"));
        QTextCursor cursor = meaning->textCursor();
        cursor.setPosition(caret);
        meaning->setTextCursor(cursor);
        for (qsizetype step = 0; step < keys.size(); ++step) {
            QTest::keyClick(meaning, Qt::Key_F3,
                            keys[step] < 0 ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(selectionOf(meaning), std::make_pair(starts[step], 2));
            QCOMPARE(meaning->textCursor().position(), starts[step] + 2);
        }
        QCOMPARE(QApplication::focusWidget(), meaning);
    }

    void f3WithoutMarksLeavesTheCaret()
    {
        showEntry(QString());
        QTextCursor cursor = meaning->textCursor();
        cursor.setPosition(5);
        meaning->setTextCursor(cursor);
        QTest::keyClick(meaning, Qt::Key_F3);
        QCOMPARE(selectionOf(meaning), std::make_pair(5, 0));
    }

    // The bar starts with the search's text and its first mark; Return and Shift+Return (and
    // the buttons) go on and back, round at both ends; the count follows.
    void theFindBarCountsAndGoesRound()
    {
        showEntry(QStringLiteral("hő"));
        QVERIFY(findBar()->isHidden());
        QTest::keyClick(meaning, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(findBar()->isVisible());
        QCOMPARE(QApplication::focusWidget(), findText());
        QCOMPARE(findText()->text(), QStringLiteral("hő"));
        const Spans marks = hoSpans(QString::fromUtf8(kMeaning));
        QCOMPARE(findCount(), QStringLiteral("1 / 5"));
        QCOMPARE(selectionOf(meaning), marks[0]);

        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int mark;
        } steps[] = {{Qt::Key_Return, {}, 1},
                     {Qt::Key_Enter, {}, 2},
                     {Qt::Key_F3, {}, 3},
                     {Qt::Key_Return, {}, 4},
                     {Qt::Key_Return, {}, 0},
                     {Qt::Key_Return, Qt::ShiftModifier, 4},
                     {Qt::Key_F3, Qt::ShiftModifier, 3}};
        for (const auto &step : steps) {
            QTest::keyClick(findText(), step.key, step.modifiers);
            QCOMPARE(findCount(), QStringLiteral("%1 / 5").arg(step.mark + 1));
            QCOMPARE(selectionOf(meaning), marks[step.mark]);
        }
        fixtures::child<QToolButton>(window, "FindNext")->click();
        QCOMPARE(findCount(), QStringLiteral("5 / 5"));
        fixtures::child<QToolButton>(window, "FindPrevious")->click();
        QCOMPARE(findCount(), QStringLiteral("4 / 5"));
        QCOMPARE(QApplication::focusWidget(), findText());
    }

    // While the bar's box has the focus, the current mark, which is the meaning's selection, is
    // still drawn in the selection's colours, where a palette (Windows') draws an unfocused
    // selection in the window's own.
    void theCurrentMarkShowsWhileTheBoxHasTheFocus()
    {
        const QPalette before = QApplication::palette();
        QPalette unfocusedPlain = before;
        unfocusedPlain.setColor(QPalette::Inactive, QPalette::Highlight,
                                before.color(QPalette::Active, QPalette::Window));
        unfocusedPlain.setColor(QPalette::Inactive, QPalette::HighlightedText,
                                before.color(QPalette::Active, QPalette::WindowText));
        QApplication::setPalette(unfocusedPlain);
        showEntry(QStringLiteral("hő"));
        QTest::keyClick(meaning, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), findText());
        QTextCursor mark = meaning->textCursor();
        mark.setPosition(mark.selectionStart());
        const QRect line = meaning->cursorRect(mark).adjusted(1, 0, 8, 0);
        const QImage shown = meaning->viewport()->grab(line).toImage();
        const QColor fill = meaning->palette().color(QPalette::Active, QPalette::Highlight);
        int filled = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y) == fill)
                    ++filled;
        QApplication::setPalette(before);
        QVERIFY2(filled > 0, "the current mark is not drawn in the selection's fill");
    }

    // Every match of the bar's text is marked, the current one otherwise than the rest; the
    // text follows the search's rule, and F3 follows it while the bar is open.
    void theFindBarMarksByItsOwnText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Spans>("marks");
        QTest::addColumn<QString>("count");
        QTest::newRow("a word") << "között" << Spans{{26, 6}} << "1 / 1";
        QTest::newRow("an ASCII letter in either case")
            << "éS" << Spans{{11, 2}, {47, 2}} << "1 / 2";
        QTest::newRow("another letter in its own case only")
            << "ÁTAD" << Spans{} << "Nincs találat";
        QTest::newRow("_ for any one letter") << "h_m" << Spans{{14, 3}} << "1 / 1";
        QTest::newRow("% inside: shortest, leftmost first")
            << "a%a" << Spans{{5, 5}, {34, 17}} << "1 / 2";
        QTest::newRow("nothing") << "zzz" << Spans{} << "Nincs találat";
        QTest::newRow("empty") << "" << Spans{} << "";
    }
    void theFindBarMarksByItsOwnText()
    {
        QFETCH(QString, text);
        QFETCH(Spans, marks);
        QFETCH(QString, count);
        showEntry(QStringLiteral("hő"));
        QTest::keyClick(meaning, Qt::Key_F, Qt::ControlModifier);
        findText()->selectAll();
        findText()->insert(text); // as typed; keyClicks knows no letter past ASCII
        QCOMPARE(spansOf(meaning->extraSelections()), marks);
        QCOMPARE(findCount(), count);
        if (marks.isEmpty())
            return;
        QCOMPARE(selectionOf(meaning), marks[0]);
        const QList<QTextEdit::ExtraSelection> drawn = meaning->extraSelections();
        for (qsizetype index = 1; index < drawn.size(); ++index)
            QVERIFY(drawn[index].format.background() != drawn[0].format.background());
        QTest::keyClick(findText(), Qt::Key_F3);
        QCOMPARE(selectionOf(meaning), marks[marks.size() > 1 ? 1 : 0]);
    }

    // Escape closes only the bar; the focus goes back to the meaning, F3 follows the search's
    // marks again, and the window is the design's, part for part.
    void escapeClosesTheBarAlone()
    {
        showEntry(QStringLiteral("hő"));
        const auto geometries = [this] {
            QList<QRect> all;
            for (const char *name : {"Panel1", "Panel2", "Memo1"})
                all.append(fixtures::child<QWidget>(window, name)->geometry());
            all.append(window->rect());
            return all;
        };
        const QList<QRect> designed{
            {0, 0, 410, 41}, {0, 41, 410, 306}, {7, 7, 396, 292}, {0, 0, 410, 347}};
        QCOMPARE(geometries(), designed);
        QTest::keyClick(meaning, Qt::Key_F, Qt::ControlModifier);
        findText()->selectAll();
        findText()->insert(QStringLiteral("között"));
        // Open, the bar lies at the window's foot, over no part of the meaning's box.
        const QRect bar(findBar()->mapTo(window, QPoint()), findBar()->size());
        QCOMPARE(bar.bottom(), window->rect().bottom());
        QCOMPARE(bar.width(), window->width());
        QVERIFY(QRect(meaning->mapTo(window, QPoint()), meaning->size()).bottom() < bar.top());
        QCOMPARE(window->size(), QSize(410, 347));

        QTest::keyClick(findText(), Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QVERIFY(findBar()->isHidden());
        QCOMPARE(QApplication::focusWidget(), meaning);
        QCOMPARE(geometries(), designed);
        QCOMPARE(spansOf(meaning->extraSelections()), hoSpans(QString::fromUtf8(kMeaning)));
        QTest::keyClick(meaning, Qt::Key_F3);
        QCOMPARE(selectionOf(meaning), hoSpans(QString::fromUtf8(kMeaning))[2]);
        // Escape with the bar closed does nothing either.
        QTest::keyClick(meaning, Qt::Key_Escape);
        QVERIFY(window->isVisible());
    }

    void anotherEntryStartsWithTheBarClosed()
    {
        showEntry(QStringLiteral("hő"));
        QTest::keyClick(meaning, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(findBar()->isVisible());
        window->setEntry({"Víz", "Folyadék, hő nélkül.", 2}, QStringLiteral("hő"));
        QVERIFY(findBar()->isHidden());
        QCOMPARE(meaning->geometry(), QRect(7, 7, 396, 292));
        QCOMPARE(spansOf(meaning->extraSelections()), Spans({{10, 2}}));
        QTest::keyClick(meaning, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(findCount(), QStringLiteral("1 / 1"));
    }

    // F3 tells a screen reader where the caret went and what it selected, so the line is read.
    void f3TellsTheCaretAndTheSelection()
    {
        if (!QAccessible::isActive())
            QSKIP("no assistive technology listens here; the bus run (tests/bus) has one");
        showEntry(QStringLiteral("hő"));
        listenWhile([this] {
            QTest::keyClick(meaning, Qt::Key_F3);
            QTest::keyClick(meaning, Qt::Key_F3);
        });
        QCOMPARE(toldOf(meaning, QAccessible::TextCaretMoved).last(), QStringLiteral("16"));
        QCOMPARE(toldOf(meaning, QAccessible::TextSelectionChanged).last(),
                 QStringLiteral("14-16"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // The meaning is one line wide enough here for its first lines to be told whole.
        const QStringList lines = toldOf(meaning, QAccessible::Announcement);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.last().contains(QStringLiteral("hőmérséklet")), qPrintable(lines.last()));
#endif
    }

    // The count is told whenever it changes, and only then.
    void theCountIsToldWhenItChanges()
    {
        if (!QAccessible::isActive())
            QSKIP("no assistive technology listens here; the bus run (tests/bus) has one");
        showEntry(QStringLiteral("hő"));
        listenWhile([this] {
            QTest::keyClick(meaning, Qt::Key_F, Qt::ControlModifier);
            QTest::keyClick(findText(), Qt::Key_Return);
            findText()->selectAll();
            findText()->insert(QStringLiteral("között"));
            findText()->insert(QStringLiteral("x"));
            findText()->insert(QStringLiteral("y"));
            // Opened again, the count is told again, though it may read as it did.
            QTest::keyClick(findText(), Qt::Key_Escape);
            QTest::keyClick(meaning, Qt::Key_F, Qt::ControlModifier);
        });
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const QAccessible::Event how = QAccessible::Announcement;
#else
        // Shown again, as a notification.
        const QAccessible::Event how = QAccessible::ObjectShow;
        QCOMPARE(QAccessible::queryAccessibleInterface(findCountLabel())->role(),
                 QAccessible::Notification);
#endif
        QCOMPARE(
            toldOf(findCountLabel(), how),
            QStringList({QStringLiteral("1 / 5"), QStringLiteral("2 / 5"), QStringLiteral("1 / 1"),
                         QStringLiteral("Nincs találat"), QStringLiteral("3 / 5")}));
    }

    // The caption names the box, as the search page's caption names its box.
    void theFindBoxIsNamedByItsCaption()
    {
        showEntry(QStringLiteral("hő"));
        QTest::keyClick(meaning, Qt::Key_F, Qt::ControlModifier);
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(findText());
        const auto labels = box->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name),
                 QStringLiteral("Keresés a szövegben:"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("hő"));
    }
};

QTEST_MAIN(EntryReadingTest)
#include "tst_entry_reading.moc"
