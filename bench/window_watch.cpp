// SPDX-License-Identifier: MPL-2.0
// Window watch: the time from a program's launch until its first window maps, for bench/run.
// Window watch: starts a program on the X display and prints the nanoseconds from its launch
// until it maps its first top-level window, then kills it. Mapping is seen as the server's
// MapNotify on the root window, so nothing is polled and the watch itself costs no CPU.
// Usage: window_watch PROGRAM [ARGUMENT...]
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <signal.h> // NOLINT(modernize-deprecated-headers): kill() is POSIX's, not <csignal>'s
#include <spawn.h>
#include <sys/wait.h>

// POSIX has the program declare it; glibc declares it too, but only under _GNU_SOURCE.
extern char **environ; // NOLINT(readability-redundant-declaration)

namespace {

using Clock = std::chrono::steady_clock;

struct FreeEvent {
    void operator()(xcb_generic_event_t *event) const { std::free(event); }
};

// Asks the server for the map events of every child of the root window.
bool watchTopLevels(xcb_connection_t *connection)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection, cookie), &std::free);
    return !error;
}

bool waitForMap(xcb_connection_t *connection)
{
    while (std::unique_ptr<xcb_generic_event_t, FreeEvent> event{xcb_wait_for_event(connection)}) {
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
        if (!map->override_redirect)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) || !watchTopLevels(connection)) {
        std::fprintf(stderr, "no X display to watch\n");
        return 1;
    }
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    const bool mapped = waitForMap(connection);
    const Clock::time_point end = Clock::now();
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (!mapped)
        return 1;
    std::printf("%lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count()));
    return 0;
}
