#pragma once
// The web host: it mirrors the core's forms in the page (page.h) and feeds the page's input and
// clock back to the core. The page names forms and controls by number (see page.h).

#include "forms_runtime/host.h"
#include "forms_runtime/keys.h"

#include <string_view>
#include <vector>

namespace forms {
class Program;
}

namespace forms::web {

class WebHost final : public Host {
public:
    void attach(Program& program) { program_ = &program; }

    // Input from the page, at CSS pixels of a form's client area: a press, a move with the
    // pointer held down, a move with nothing held, the release, and the pointer taken away
    // (pointercancel: the release will never come).
    void press(int form, double x, double y);
    void move(int form, double x, double y);
    void hover(int form, double x, double y);
    void release(int form, double x, double y);
    void pointerLost(int form);
    void key(int form, Key key);
    // A button pressed by something else than the pointer (a screen reader's action).
    void click(int form, int control);
    // The page gave a control the focus (a screen reader moved it there).
    void focusControl(int form, int control);
    // The system asked to close a form's window (its title bar's close box).
    void close(int form);
    // The page's clock woke: every timer due by now ticks.
    void tick();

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
    std::optional<double> clockNow() override;

private:
    Form* formAt(int id) const;
    Control* controlAt(int form, int control) const;
    int idOf(const Form& form) const;
    void sendState(const Control& control);
    void sendFocus(const Form& form);
    // No tick runs while a message box is open, the core's or the runtime's error report.
    bool clockHeld() const;
    // Brings the core's clock up to now before input, so that a timer enabled by the input
    // counts its interval from this moment.
    void catchUpClock();
    void armClock();

    Program* program_ = nullptr;
    std::vector<Form*> forms_;  // in the order created: a form's number is its place here
    const Form* dragForm_ = nullptr;
    Twips grabX_ = 0, grabY_ = 0, dragWidth_ = 0, dragHeight_ = 0;
    bool keyboardUsed_ = false;
};

// The host the page's entry points reach; set by run().
WebHost& theHost();

}  // namespace forms::web
