#pragma once
// What a host does for the runtime: show state and block in message boxes. Everything that
// decides what happens stays in the core; a host only mirrors it and feeds input back.

#include "forms_runtime/types.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace forms {

class Control;
class Form;
class Image;

class Host {
public:
    virtual ~Host() = default;

    virtual void formCreated(Form&) {}
    virtual void formVisibilityChanged(Form&) {}
    virtual void controlChanged(Control&, Property) {}

    // Modal: returns when the player has closed the box.
    virtual void showMessage(std::string_view caption, std::string_view text) = 0;

    // The outline of a dragged picture; grab is where the pointer holds it, from its corner.
    virtual void dragStarted(Image& /*source*/, Twips /*grabX*/, Twips /*grabY*/) {}
    virtual void dragMoved(Form&, Twips /*x*/, Twips /*y*/) {}
    virtual void dragEnded() {}

    // The keyboard focus of a form moved, also to nothing; also sent when a form is shown, with
    // the focus it starts with.
    virtual void focusChanged(Form&, Control* /*focused*/) {}
    // A text for a screen reader to speak now: news a sighted player sees on the screen.
    virtual void announce(std::string_view /*text*/) {}

    // A timer was enabled or disabled: the host's clock may need to wake at another time.
    virtual void timersChanged() {}
    virtual void programEnded() {}

    // A value from the clock to seed random numbers with.
    virtual std::uint32_t clockSeed() = 0;

    // The host's clock in milliseconds, for a host whose time runs by itself; a host that
    // advances the program's clock by hand has none.
    virtual std::optional<double> clockNow() { return std::nullopt; }
};

}  // namespace forms
