// SPDX-License-Identifier: MPL-2.0
// One short session of the real program, headless, for tools/valgrind-session.sh.
// Its steps: start-up, a search, an entry opened and closed, back to the full listing, and
// "Kilépés".
// Exits 0 when every step did what a user would see it do.
#include "tests/faults/session_program.h"
#include "tests/support/find_child.h"

#include <cstdio>

namespace {

int fail(const char *step)
{
    std::fprintf(stderr, "scripted session: %s\n", step);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    app::prepareApplication(); // as main() does
    int code = 0;
    {
        SessionProgram program;
        if (!program.start())
            return fail("start-up failed");
        const QString listed = fixtures::child<QLabel>(program.form1, "Label12")->text();

        const QString hits = program.search(QStringLiteral("táblázat"));
        if (hits.toInt() <= 0 || hits == listed)
            return fail("the search found nothing, or everything");
        program.scrollToBottom();
        if (program.openEntry(0).isEmpty())
            return fail("the entry window showed no term");
        if (program.reset() != listed)
            return fail("the reset did not bring back the listing");
        program.fetchMore(2);
        if (program.openEntry(120).isEmpty())
            return fail("the entry window showed no term after the reset");

        code = program.exitThroughTheMenu();
        if (code != 0)
            return fail("the menu's exit did not end the loop with 0");
        if (program.workingCopyExists())
            return fail("the working copy is still there");
        if (!program.dialogs.plainMessages.isEmpty() || !program.dialogs.errors.isEmpty())
            return fail("a message or error was shown");
    }
    std::puts("scripted session: all steps done");
    return code;
}
