// SPDX-License-Identifier: MPL-2.0
// The resource tree built into the program records the build's time for every file.
// Not the time each file happened to have on the disk of the machine that built it.
#include <QDateTime>
#include <QFileInfo>
#include <QTest>

class BuildTime : public QObject {
    Q_OBJECT

private slots:
    void resourcesCarryTheBuildTime_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("button glyph") << QStringLiteral(":/glyphs/hand_left.bmp");
        QTest::newRow("program icon") << QStringLiteral(":/icons/hicolor/48x48/apps/ferdolin.png");
        QTest::newRow("font") << QStringLiteral(":/fonts/tahoma.ttf");
        QTest::newRow("bold face") << QStringLiteral(":/fonts/tahoma-bold-outlines.ttf");
#ifndef Q_OS_WIN // Windows carries the lexicon as a module resource of its own
        QTest::newRow("lexicon") << QStringLiteral(":/Resource_1");
#endif
    }

    void resourcesCarryTheBuildTime()
    {
        const QString buildTime = QStringLiteral(FERDOLIN_SOURCE_DATE_EPOCH);
        if (buildTime.isEmpty())
            QSKIP("this build has no build time (neither SOURCE_DATE_EPOCH nor a git history)");
        QFETCH(QString, path);
        const QFileInfo resource(path);
        QVERIFY2(resource.exists(), qPrintable(path));
        QCOMPARE(resource.lastModified().toSecsSinceEpoch(), buildTime.toLongLong());
    }
};

QTEST_GUILESS_MAIN(BuildTime)
#include "tst_build_time.moc"
