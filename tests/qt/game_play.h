#pragma once
// The game's own three screens in the Qt host, played through each window's event delivery:
// drags with the button held all the way, waits on the real clock, and message boxes noted
// and closed as soon as they are on the screen.

#include "test_program.h"

#include "app/main_menu_screen.h"
#include "app/screens.h"
#include "battle/battle_screen.h"
#include "lab/lab_screen.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <cstring>

#include <functional>
#include <string>
#include <vector>

struct ShownMessage {
    QString caption, text;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
};

struct GameProgram : TestProgram {
    GameProgram() : TestProgram({app::mainMenuScreen(), lab::labScreen(), battle::battleScreen()}, app::kFirstScreen)
    {
        host.setMessageWatcher([this](QMessageBox& box) {
            messages.push_back({box.windowTitle(), box.text(), box.standardButtons(), int(box.buttons().size())});
            if (onMessage) onMessage(box);
            box.accept();
        });
    }

    forms::Form& form(std::string_view name)
    {
        forms::Form* f = program.findForm(name);
        if (!f) qFatal("form %.*s not created", int(name.size()), name.data());
        return *f;
    }

    // A click on a button of the main menu, the way to each game.
    void openFromMenu(std::string_view button)
    {
        clickAt(window(app::kFirstScreen), centreOf(widget(app::kFirstScreen, button)));
    }

    void click(std::string_view formName, std::string_view control)
    {
        clickAt(window(formName), centreOf(widget(formName, control)));
    }

    // Press on one control, move with the button held in steps, release over another place.
    void drag(std::string_view formName, std::string_view source, QPoint to)
    {
        dragBetween(window(formName), centreOf(widget(formName, source)), to, 6);
    }
    void drag(std::string_view formName, std::string_view source, std::string_view target)
    {
        drag(formName, source, centreOf(widget(formName, target)));
    }

    std::vector<ShownMessage> messages;
    // Runs while a box is open, before it is closed: what the screen shows behind it.
    std::function<void(QMessageBox&)> onMessage;
};

// What the X server tells a client whose window was destroyed (`xdotool windowclose`), passed
// through the native filters as the xcb platform passes it on.
inline void reportDestroyedFromOutside(QWidget& window)
{
    if (!window.windowHandle()) qFatal("a window destroyed before it was ever shown");
    unsigned char event[32] = {};
    event[0] = 17;  // DestroyNotify
    auto id = std::uint32_t(window.windowHandle()->winId());
    std::memcpy(event + 4, &id, sizeof id);
    std::memcpy(event + 8, &id, sizeof id);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event, &result);
}

// Runs the event loop until `done` holds, looking every millisecond; false on time-out. The
// real clock sets the pace of the ticks, not this loop.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (done()) return true;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    look.start(1);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

inline std::string caption(const forms::Form& form, std::string_view label) { return form.label(label).caption(); }
