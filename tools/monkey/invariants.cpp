#include "tools/monkey/invariants.h"

#include "battle/ammunition.h"
#include "battle/damage_stages.h"
#include "battle/lives.h"
#include "battle/roles.h"
#include "battle/shots.h"
#include "forms_runtime/errors.h"
#include "forms_runtime/numbers.h"
#include "forms_runtime/program.h"
#include "forms_runtime/properties.h"
#include "lab/animals.h"
#include "lab/mutations.h"
#include "lab/roles.h"

#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace monkey {

namespace {

using forms::Form;

std::string fail(std::string_view form, std::string_view what) { return std::string(form) + ": " + std::string(what); }

// The caption on screen is the value tested, so a count is judged as the player sees it. A
// forms::RuntimeError raised while reading it is caught in check and becomes a report.
double counter(const Form& form, std::string_view label) { return forms::textToNumber(form.label(label).caption()); }

// A flight from any place the game can leave a picture takes well under this many ticks.
constexpr double kLongestFlightMs = 100 * battle::kTickInterval;
// Compared with the absolute left and top of a shot's picture, so it bounds flights in all four
// directions.
constexpr double kFarthestPlace = 100000;

// Where the catapult can stand: empty, loaded with one of the kinds, or thrown.
std::vector<std::string_view> catapultStates()
{
    // Two states carry no ammunition, and each kind adds one. checkBattle wants exactly one of
    // these pictures visible, so a catapult picture left out of this list would be counted as no
    // state at all.
    std::vector<std::string_view> states{battle::roles::kEmptyCatapult, battle::roles::kThrownCatapult};
    for (const battle::Ammunition& kind : battle::kAmmunition) states.push_back(kind.loadedCatapult);
    return states;
}

}  // namespace

std::optional<std::string> Invariants::check(const forms::Program& program, const HostView& host)
{
    if (auto broken = checkDrag(program, host)) return broken;
    if (auto broken = checkFocus(program)) return broken;
    try {
        if (!program.ended()) {
            int shown = 0;
            for (std::string_view name : program.formNames())
                if (const Form* form = program.findForm(name); form && form->visible()) ++shown;
            if (shown != 1) return "exactly one screen must be shown, " + std::to_string(shown) + " are";
        }
        if (auto broken = checkLab(program)) return broken;
        if (auto broken = checkBackToMenu(program)) return broken;
        return checkBattle(program);
    } catch (const forms::RuntimeError& e) {
        return std::string("a counter does not read as a number: ") + e.what();
    }
}

// A drag lives only while its release can still mean a drop, and its outline with it.
std::optional<std::string> Invariants::checkDrag(const forms::Program& program, const HostView& host)
{
    bool boxOpened = host.messages > messages_;
    messages_ = host.messages;
    const forms::Image* source = program.held();
    if (host.outlineShown != (source != nullptr))
        return std::string(source ? "a drag is held with no outline" : "an outline is left with no drag");
    if (!source) return std::nullopt;
    std::string where = std::string(source->form().name()) + "." + source->name();
    if (program.ended()) return "a drag of " + where + " outlived the program";
    if (boxOpened) return "a drag of " + where + " outlived a message box";
    if (!source->form().visible()) return "a drag of " + where + " outlived its hidden form";
    if (!source->shown()) return "a drag of " + where + " outlived its hidden source";
    if (source->dragMode() != 1) return "a drag of " + where + " outlived its DragMode 0";
    if (const forms::Control* target = program.keyboardDropTarget()) {
        std::string at = std::string(target->form().name()) + "." + target->name();
        if (&target->form() != &source->form()) return where + " is held over " + at + ", on another form";
        if (!target->shown() || !target->dropHandler()) return where + " is held over " + at + ", which takes no drop now";
    }
    return std::nullopt;
}

// The focus of every form rests only on a control that takes it now, or on nothing.
std::optional<std::string> Invariants::checkFocus(const forms::Program& program) const
{
    for (std::string_view name : program.formNames()) {
        const Form* form = program.findForm(name);
        // Hidden forms are examined too, so a control that stops taking focus must lose it even on
        // a form that is not on screen.
        if (!form || !form->focus() || form->focus()->takesFocus()) continue;
        return fail(name, "the focus rests on " + form->focus()->name() + ", which takes no focus now");
    }
    return std::nullopt;
}

std::optional<std::string> Invariants::checkLab(const forms::Program& program)
{
    const Form* lab = program.findForm(lab::roles::kForm);
    if (!lab) return std::nullopt;
    // A mutant newly named is the one the table gives for the barrel's set: "Мутировать"
    // changes the result view and never the barrel, so the barrel now is the one it read.
    const std::string& named = lab->label(lab::roles::kMutantName).caption();
    if (!named.empty() && named != mutantShown_) {
        lab::AnimalSet inBarrel = lab::kNoAnimals;
        for (std::size_t i = 0; i < lab::kAnimalCount; ++i)
            if (!lab->image(lab::kAnimals[i].picture).visible()) inBarrel |= lab::animalBit(i);
        const lab::Mutation* made = lab::mutationOf(inBarrel);
        if (!made || made->name != named)
            return fail(lab::roles::kForm, named + " shown for a barrel that makes " +
                                               (made ? std::string(made->name) : std::string("no mutant")));
    }
    mutantShown_ = named;
    for (const lab::Animal& animal : lab::kAnimals)
        if (lab->image(animal.picture).visible() != lab->label(animal.nameLabel).visible())
            return fail(lab::roles::kForm, std::string(animal.picture) + " and its name disagree about the container");

    const std::string& name = lab->label(lab::roles::kMutantName).caption();
    const std::string& description = lab->label(lab::roles::kMutantDescription).caption();
    forms::Picture shown = lab->image(lab::roles::kResult).picture();
    if (name.empty()) {
        if (!description.empty()) return fail(lab::roles::kForm, "a description without a name");
    } else {
        const lab::Mutation* row = nullptr;
        for (const lab::Mutation& m : lab::mutations())
            if (m.name == name) row = &m;
        if (!row) return fail(lab::roles::kForm, std::string(lab::roles::kMutantName) + " names no mutant: " + name);
        if (row->description != description) return fail(lab::roles::kForm, "the description is not " + name + "'s");
        if (lab->designedPicture(row->picture) != shown) return fail(lab::roles::kForm, "the picture is not " + name + "'s");
    }
    if (!shown.empty()) {
        bool stored = false;
        for (const auto& p : lab->design().pictureStore) stored = stored || p.resource == shown.resource;
        if (!stored) return fail(lab::roles::kForm, "the result view shows a picture that is no mutant");
    }
    return std::nullopt;
}

// "Главное меню" is the one event that hides the battle and leaves the program running. It puts
// both lives back to their start and each count of pieces to its designed full count, and
// nothing else: the move points, the last draw, every picture, gate, button, flight and timer
// stay as the event found them.
std::optional<std::string> Invariants::checkBackToMenu(const forms::Program& program)
{
    using namespace battle;
    const Form* form = program.findForm(roles::kForm);
    std::vector<forms::PropertyValue> before = std::move(battleBefore_);
    battleBefore_.clear();
    if (!form || program.ended()) return std::nullopt;

    // What a counter put back reads; nothing for any other caption.
    auto putBack = [](const forms::Control& c) -> std::optional<std::string> {
        if (c.name() == roles::kPlayerLife) return forms::numberToText(kPlayerStartLife);
        if (c.name() == roles::kEnemyLife) return forms::numberToText(kEnemyStartLife);
        for (const Ammunition& kind : kAmmunition)
            if (c.name() == kind.count) return std::string(c.design().caption);
        return std::nullopt;
    };
    // A host whose clock runs by itself may tick between the two looks: a flight landing on
    // the hidden battle takes its damage from the life just put back. Only an event that took
    // no time is judged.
    const bool leftNow = !form->visible() && !before.empty() && program.now() == battleSeenAt_;
    battleSeenAt_ = program.now();
    std::size_t at = 0;
    for (const auto& c : form->controls()) {
        for (std::string_view property : forms::propertyNames(*c)) {
            // What a screen reader is told follows the counters; the counters are checked.
            if (property == "AccessibleName") continue;
            forms::PropertyValue now = *forms::readProperty(*c, property);
            if (leftNow) {
                std::optional<std::string> reset = property == "Caption" ? putBack(*c) : std::nullopt;
                const forms::PropertyValue& want = reset ? forms::PropertyValue{*reset} : before[at];
                if (now != want)
                    return fail(roles::kForm, std::string("\"Главное меню\" ") + (reset ? "did not put back " : "changed ") +
                                                  c->name() + "." + std::string(property));
            }
            if (form->visible()) battleBefore_.push_back(std::move(now));
            ++at;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Invariants::checkBattle(const forms::Program& program)
{
    using namespace battle;
    const Form* form = program.findForm(roles::kForm);
    if (!form) return std::nullopt;
    auto broken = [](std::string_view what) { return fail(roles::kForm, what); };

    if (counter(*form, roles::kMovePoints) < 0) return broken("the move points fell below 0");
    // The counts of pieces only ever fall from their start (or are put back to it).
    for (const Ammunition& kind : kAmmunition) {
        const forms::Label& count = form->label(kind.count);
        // The caption from the form's design gives the upper limit. If it were 3, then 2 passes, 4
        // is over the limit, and 2.5 fails because it differs from its floor.
        double value = counter(*form, kind.count), full = forms::textToNumber(count.design().caption);
        if (value < 0 || value > full || value != std::floor(value))
            return broken(std::string(kind.count) + " left 0.." + forms::numberToText(full));
        // The rule works one way: a loaded catapult may be shown without its fire button, but not
        // the button without the catapult.
        if (form->button(kind.fireButton).visible() && !form->image(kind.loadedCatapult).visible())
            return broken(std::string(kind.fireButton) + " \"Огонь!\" shown without its loaded catapult");
    }
    if (!program.ended()) {
        int catapults = 0;
        for (std::string_view picture : catapultStates()) catapults += form->image(picture).visible() ? 1 : 0;
        if (catapults != 1) return broken("the catapult is in " + std::to_string(catapults) + " states at once");
        // Unlike the catapult, the enemy may have several pictures visible at once; only none is a
        // failure.
        int enemies = 0;
        for (std::string_view picture : enemyPictures()) enemies += form->image(picture).visible() ? 1 : 0;
        if (enemies == 0) return broken("the enemy has vanished");
    }
    for (const Shot& shot : kShots) {
        const forms::Image& image = form->image(shot.picture);
        if (std::fabs(image.left()) > kFarthestPlace || std::fabs(image.top()) > kFarthestPlace)
            return broken(std::string(shot.picture) + " flew out of every bound");
    }

    // Every flight ends: a timer runs no longer than one flight after the last start of a
    // timer moving the same picture.
    double now = program.now();
    // All start times are refreshed before any is judged, because the second loop compares each
    // timer with the others, including those later in the table. A running timer keeps the time it
    // was first seen, and a stopped one goes back to -1.
    for (std::size_t i = 0; i < std::size(kShots); ++i) {
        bool running = form->timer(kShots[i].timer).enabled();
        if (!running) runningSince_[i] = -1;
        else if (runningSince_[i] < 0) runningSince_[i] = now;
    }
    for (std::size_t i = 0; i < std::size(kShots); ++i) {
        if (runningSince_[i] < 0) continue;
        // Take two timers moving one picture, seen running since 1000 and 4000. At 5000 the first
        // is charged 1000 ms, not 4000, because the later start counts for both.
        double since = runningSince_[i];
        for (std::size_t j = 0; j < std::size(kShots); ++j)
            if (kShots[j].picture == kShots[i].picture && runningSince_[j] > since) since = runningSince_[j];
        if (now - since > kLongestFlightMs)
            return broken(std::string(kShots[i].timer) + " has flown for " + forms::numberToText(now - since) + " ms");
    }
    return std::nullopt;
}

}  // namespace monkey
