// SPDX-License-Identifier: MPL-2.0
// Puts the program together; the built-in lexicon, and the settings made before any window.
#include "app/program.h"

#include "platform/embedded_resource.h"
#include "platform/fonts.h"
#include "platform/program_icon.h"
#include "platform/qt_words.h"
#include "ui/accessibility/shown_windows.h"
#include "ui/look/system_style.h"

#include <QApplication>
#include <QImage>
#include <QThreadPool>

namespace app {

namespace {

// Qt's raster painting hands image conversions to a thread pool sized by the processor count:
// each pooled thread costs a stack, a malloc arena and an event dispatcher's descriptor, so a
// many-core machine would start with several times the threads, descriptors and address space
// of a small one, and run out of them under limits a small one meets. Qt 6.4 uses the global
// pool, bounded here to one thread, kept for the program's life so the count stays level.
constexpr int kPooledThreads = 1;
constexpr uint kPooledThreadStackBytes = 512 * 1024; // pixel loops: no deep recursion

void boundQtThreadPool()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(kPooledThreads);
    pool->setStackSize(kPooledThreadStackBytes);
    pool->setExpiryTimeout(-1);
}

// Qt 6.8 has a pool of Qt GUI's own for them (up to 8 threads), out of reach of the interface;
// only its switch is public, read once, at the first conversion that would use it. So it is
// switched off, the conversions run on the painting thread, and the switch is read by a smooth
// scaling, which asks for the pool at any size, then taken back: the programs this one starts
// (the browser, the mail program) keep their pools.
void keepQtGuiPoolOff()
{
    static constexpr char kNoGuiPool[] = "QT_NO_GUI_THREADPOOL";
    const bool wasSet = qEnvironmentVariableIsSet(kNoGuiPool);
    qputenv(kNoGuiPool, "1");
    QImage probe(4, 4, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    (void)probe.scaled(2, 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!wasSet)
        qunsetenv(kNoGuiPool);
}

} // namespace

Program::Program(platform::Dialogs &dialogs, platform::UrlOpener &opener,
                 ResourceOpener openLexicon)
    : Form1(dialogs, opener), Form2(&Form1), lifecycle(Form1, dialogs, std::move(openLexicon))
{
    Form1.setEntryWindow(&Form2);
    // The entry window stays, hidden, between entries: a screen reader must not come upon it.
    ui::accessibility::listShownWindowsOnly();
}

std::optional<QByteArray> builtInLexicon()
{
    return platform::openEmbeddedResource(QStringLiteral("Resource_1"));
}

void prepareApplication()
{
    boundQtThreadPool();
    keepQtGuiPoolOff();
    QApplication::setApplicationName(QStringLiteral("Ferdolin"));
    QApplication::setApplicationVersion(QStringLiteral(FERDOLIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(FERDOLIN_APP_ID));
    QApplication::setWindowIcon(platform::programIcon());
    platform::registerEmbeddedFonts();
    platform::installQtHungarian();
    ui::look::followSystemColours();
}

} // namespace app
