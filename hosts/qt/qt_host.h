#pragma once
// The Qt host itself, for run() and for tests: it mirrors the core's forms in real windows and
// feeds the windows' input and a real clock back to the core. Tests build one for a Program
// of their own on the offscreen platform and reach its windows through the lookups below.

#include "forms_runtime/host.h"
#include "forms_runtime/keys.h"
#include "hosts/qt/announcer.h"
#include "hosts/qt/close_requests.h"
#include "hosts/qt/destroyed_windows.h"
#include "hosts/qt/timer_clock.h"

#include <QImage>
#include <QPointF>
#include <QRect>

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class QApplication;
class QMessageBox;
class QScreen;
class QWidget;

namespace forms {
class Program;
}

namespace forms::qt {

struct Application;
class FormWindow;

// The application's names, icon, style and palette, as run() sets them; for programs that
// build their own host (tests, the screenshot tool).
void setUpApplication(QApplication& app, const Application& application);

class QtHost final : public Host {
public:
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // The Program is made with this host and then attached to it.
    void attach(Program& program) { program_ = &program; }
    // run() quits the event loop when the program ends; a test has no loop to quit.
    void setQuitWhenEnded(bool quit) { quitWhenEnded_ = quit; }
    // Called with every message box once it is on the screen (the screenshot tool closes
    // them at once).
    void setMessageWatcher(std::function<void(QMessageBox&)> watcher) { messageWatcher_ = std::move(watcher); }

    // Lookups by the designs' names; nullptr for a form not created yet or an unknown name.
    QWidget* window(std::string_view form) const;
    QWidget* widget(std::string_view form, std::string_view control) const;
    // The client area of a form as it is drawn now.
    QImage grab(std::string_view form) const;
    // The drag outline's place in the form's client area, or an empty rectangle.
    QRect dragOutline(std::string_view form) const;
    // The box the focus ring marks in the form's client area, or an empty rectangle.
    QRect focusRing(std::string_view form) const;
    // The screen of the program's first window (the primary one until that exists): the
    // screen every other window opens on.
    QScreen* homeScreen() const;
    // Whether the clock will wake the process.
    bool clockArmed() const { return clock_.armed(); }

    // Input from the windows, in logical pixels of the client area: moves with the left
    // button held and without it.
    void press(Form& form, QPointF at);
    void move(Form& form, QPointF at);
    void hover(Form& form, QPointF at);
    void release(Form& form, QPointF at);
    void click(Control& button);
    // A key the core knows, pressed on the window of `form`.
    void key(Form& form, Key key);
    // The window system gave the focus to a control's widget (a click on a button).
    void focusControl(Control& control);
    // Whether the player has pressed a key the core knows since the program started: from
    // then on the focus is marked.
    bool keyboardUsed() const { return keyboardUsed_; }
    // The window of `form` stopped being the active one: the mouse may have gone with it.
    void grabLost(Form& form);
    // The system asked to close a window.
    void systemClosed(Form& form);
    // The window system reports a window destroyed without asking (see DestroyedWindowWatch).
    void windowDestroyed(WId window);
    // The window system asks a window to close, whether Qt passes that on or not (see
    // CloseRequestWatch).
    void closeRequested(WId window);

    // Host
    void formCreated(Form& form) override;
    void formVisibilityChanged(Form& form) override;
    void controlChanged(Control& control, Property property) override;
    void showMessage(std::string_view caption, std::string_view text) override;
    void dragStarted(Image& source, Twips grabX, Twips grabY) override;
    void dragMoved(Form& form, Twips x, Twips y) override;
    void dragEnded() override;
    void focusChanged(Form& form, Control* focused) override;
    void announce(std::string_view text) override;
    void timersChanged() override;
    void programEnded() override;
    std::uint32_t clockSeed() override;
    std::optional<double> clockNow() override { return clock_.now(); }

private:
    FormWindow* windowOf(const Form& form) const;
    // The game window with this native id, or nullptr (a message box, a window gone, 0).
    FormWindow* formWindowWithId(WId window) const;
    QWidget* visibleWindow() const;
    // The window the player is in, which a screen reader speaks for.
    QWidget* playersWindow() const;
    void updateFocusRings();
    // No tick runs while a message box is open, the core's or the runtime's error report.
    bool clockHeld() const;
    // Brings the core's clock up to now before input, so that a timer enabled by the input
    // counts its interval from this moment.
    void catchUpClock();
    void tick(double now);

    Program* program_ = nullptr;
    TimerClock clock_;
    std::unordered_map<const Form*, std::unique_ptr<FormWindow>> windows_;
    FormWindow* dragWindow_ = nullptr;
    FormWindow* firstWindow_ = nullptr;
    std::function<void(QMessageBox&)> messageWatcher_;
    std::vector<QMessageBox*> openBoxes_;  // innermost last
    bool quitWhenEnded_ = false;
    bool keyboardUsed_ = false;
    Announcer announcer_;
    DestroyedWindowWatch destroyedWatch_{[this](WId window) { windowDestroyed(window); }};
    CloseRequestWatch closeWatch_{[this](WId window) { closeRequested(window); }};
};

}  // namespace forms::qt
