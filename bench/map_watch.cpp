// Start-up as the window manager sees it: runs a program and notes when the X server maps its
// first top-level window, the moment a window manager learns of it (MapNotify on the root
// window's substructure; a managing window manager would see MapRequest at the same point).
//
//   zorgaly-bench-mapwatch PROGRAM [ARGUMENT...]
//
// Prints "exec NS" (CLOCK_MONOTONIC, read in the child just before exec) and "map NS" (when the
// event arrived here), then lets the program run to its end; the program's own output goes to
// the same stdout. Exits with the program's status, or 3 if it ended without mapping a window.
// Needs a display with no other client mapping windows meanwhile (the bench's own Xvfb).

#include <xcb/xcb.h>

#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// Asks for the root's substructure events and waits until the server has taken the request,
// so that no map after this call can be missed.
bool watchRoot(xcb_connection_t* connection, xcb_window_t root)
{
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::unique_ptr<xcb_generic_error_t, FreeDeleter> error(xcb_request_check(connection, cookie));
    return !error;
}

[[noreturn]] void execChild(char** argv, int timeWriteEnd)
{
    long long at = monotonicNs();
    if (write(timeWriteEnd, &at, sizeof at) != sizeof at) _exit(127);
    close(timeWriteEnd);
    execvp(argv[0], argv);
    std::fprintf(stderr, "mapwatch: cannot run %s: %s\n", argv[0], std::strerror(errno));
    _exit(127);
}

// The first MapNotify of a window that is not override-redirect (a menu or tooltip would be).
bool isTopLevelMap(const xcb_generic_event_t* event)
{
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
    return !reinterpret_cast<const xcb_map_notify_event_t*>(event)->override_redirect;
}

int exitStatusOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: zorgaly-bench-mapwatch PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: no X display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    if (!watchRoot(connection, screens.data->root)) {
        std::fprintf(stderr, "mapwatch: cannot watch the root window\n");
        return 2;
    }

    int timePipe[2];
    if (pipe(timePipe) != 0) return 2;
    std::fflush(stdout);
    pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        close(timePipe[0]);
        close(xcb_get_file_descriptor(connection));
        execChild(argv + 1, timePipe[1]);
    }
    close(timePipe[1]);

    long long mappedAt = 0;
    int status = 0;
    pollfd x{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!mappedAt) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            bool mapped = isTopLevelMap(event);
            std::free(event);
            if (mapped) {
                mappedAt = monotonicNs();
                break;
            }
        }
        if (mappedAt) break;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "mapwatch: %s ended without mapping a window\n", argv[1]);
            return 3;
        }
        if (xcb_connection_has_error(connection)) return 2;
        poll(&x, 1, 100);
    }

    long long execAt = 0;
    if (read(timePipe[0], &execAt, sizeof execAt) != sizeof execAt) return 2;
    std::printf("exec %lld\nmap %lld\n", execAt, mappedAt);
    std::fflush(stdout);
    xcb_disconnect(connection);
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return exitStatusOf(status);
}
