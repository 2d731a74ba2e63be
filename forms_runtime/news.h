#pragma once
// Spoken news for a screen reader: what a sighted player sees happen on a screen, told once,
// true to the screen as the player finds it, and never lost for want of a moment to hear it.
//
// News of a shown screen is said at once. News of a hidden screen (a shot landing behind the
// menu) waits for that screen and is said once when it shows again, worded as things stand
// then; a screen that shows again repeats nothing said before. News the player leaves behind
// within a moment of its saying, with nothing on its screen changed since, is said again on
// the screen the player goes to: a screen reader stops speaking at a key, so the keys that
// left cut it short.

#include "forms_runtime/clock.h"
#include "forms_runtime/host.h"

#include <functional>
#include <string>
#include <vector>

namespace forms {

class Form;

class News {
public:
    // The words of a piece of news, asked for when it is said.
    using Wording = std::function<std::string()>;
    // How soon after its saying a screen left takes its news along: below a second a screen
    // reader has said a word or two of it at most.
    static constexpr double kMomentToHearMs = 1000;

    News(Host& host, const Clock& clock) : host_(host), clock_(clock) {}
    News(const News&) = delete;
    News& operator=(const News&) = delete;

    void announce(const Form& form, Wording wording);
    // News of a picture picked up: true only while it is held, which ends before its screen is
    // hidden, so it is said at once and never again.
    void announceHold(const std::string& text) { host_.announce(text); }

    // The program's events: news is left unchanged by an event that changes nothing on its
    // screen (a focus moved, a mouse moved), and goes stale with one that does.
    void eventBegan() { ++depth_; }
    void eventEnded();
    void controlChanged(const Form& form);

    // A screen hidden (its recent news goes along) and one shown (what waited for it is said,
    // then what came along).
    void hidden(const Form& form);
    void shown(const Form& form);

private:
    struct Item {
        const Form* form;
        Wording wording;
    };
    void say(const Wording& wording) { host_.announce(wording()); }

    Host& host_;
    const Clock& clock_;
    int depth_ = 0;
    std::vector<Item> waiting_;  // for hidden screens
    // The news of the last event that gave any, while nothing on its screen has changed since.
    std::vector<Item> latest_;
    double latestAt_ = 0;
    bool latestInThisEvent_ = false;
    bool changedSinceLatest_ = false;
    std::vector<Wording> leftBehind_;
};

}  // namespace forms
