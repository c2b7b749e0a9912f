// SPDX-License-Identifier: MPL-2.0
// Puts the program together; the built-in lexicon, and the settings made before any window.
#include "app/program.h"

#include "platform/embedded_resource.h"
#include "platform/fonts.h"
#include "platform/program_icon.h"
#include "platform/qt_words.h"
#include "ui/look/system_style.h"

#include <QApplication>
#include <QThreadPool>

namespace app {

namespace {

// Qt's raster painting hands image conversions to the global thread pool, which is sized by the
// processor count: each pooled thread costs a stack, a malloc arena and an event dispatcher's
// descriptor, so a many-core machine would start with several times the threads, descriptors
// and address space of a small one, and run out of them under limits a small one meets. One
// thread does this program's conversions; kept for the program's life, so the count stays level.
constexpr int kPooledThreads = 1;
constexpr uint kPooledThreadStackBytes = 512 * 1024; // pixel loops: no deep recursion

void boundQtThreadPool()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(kPooledThreads);
    pool->setStackSize(kPooledThreadStackBytes);
    pool->setExpiryTimeout(-1);
}

} // namespace

Program::Program(platform::Dialogs &dialogs, platform::UrlOpener &opener,
                 ResourceOpener openLexicon)
    : Form1(dialogs, opener), Form2(&Form1), lifecycle(Form1, dialogs, std::move(openLexicon))
{
    Form1.setEntryWindow(&Form2);
}

std::optional<QByteArray> builtInLexicon()
{
    return platform::openEmbeddedResource(QStringLiteral("Resource_1"));
}

void prepareApplication()
{
    boundQtThreadPool();
    QApplication::setApplicationName(QStringLiteral("Ferdolin"));
    QApplication::setApplicationVersion(QStringLiteral(FERDOLIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(FERDOLIN_APP_ID));
    QApplication::setWindowIcon(platform::programIcon());
    platform::registerEmbeddedFonts();
    platform::installQtHungarian();
    ui::look::followSystemColours();
}

} // namespace app
