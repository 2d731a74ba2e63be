/*
 * Picks a run by the environment, waits for the first frame and then measures, calling the
 * program's hooks for whatever depends on that program. Figures go to stdout and complaints to
 * stderr. The first-frame and memory runs end through finish; the idle run leaves the event loop
 * going.
 */
#include "probe.h"

#include "frames.h"
#include "process_figures.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

namespace {
// Lets anything the last frame left queued (focus, late window-system events) settle before
// memory is read, in the game and in the yardstick alike.
constexpr int kSettleMs = 200;

void runMode(const std::string& mode, const ProbeHooks& hooks, const QWidget& firstWindow)
{
    if (mode == "first-frame") {
        std::printf("first-frame %lld\n", static_cast<long long>(monotonicNs()));
        std::printf("first-window %d %d %s\n", firstWindow.width(), firstWindow.height(),
                    firstWindow.windowTitle().toUtf8().constData());
        finish();
    } else if (mode == "memory") {
        if (hooks.tour) hooks.tour();
        // The hooks are copied into the lambda because the reference may be dead when the timer
        // fires.
        QTimer::singleShot(kSettleMs, QCoreApplication::instance(), [hooks] {
            printMemory("end");
            if (hooks.figures) hooks.figures();
            finish();
        });
    } else if (mode == "idle") {
        if (hooks.tour) hooks.tour();
        std::printf("ready\n");
        // Piped output is buffered, and a process killed while idle would lose the line without
        // this flush.
        std::fflush(stdout);
    } else if (!hooks.ownMode || !hooks.ownMode(mode)) {
        // Built-in names are tried first, so a program cannot redefine them.
        std::fprintf(stderr, "bench: unknown ZORGALY_BENCH mode \"%s\"\n", mode.c_str());
        std::exit(2);
    }
}
}  // namespace

void installProbe(ProbeHooks hooks)
{
    const char* mode = std::getenv("ZORGALY_BENCH");
    // An empty value counts as unset.
    if (!mode || !*mode) return;
    afterFirstFrame([mode = std::string(mode), hooks = std::move(hooks)](QWidget& window) {
        runMode(mode, hooks, window);
    });
}

void printMemory(const char* stage)
{
    std::printf("memory %s %ld %ld\n", stage, statusKb("VmHWM"), statusKb("VmRSS"));
}

void finish(int status)
{
    std::fflush(stdout);
    QCoreApplication::exit(status);
}

}  // namespace bench
