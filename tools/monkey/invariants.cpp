#include "tools/monkey/invariants.h"

#include "forms_runtime/errors.h"
#include "forms_runtime/numbers.h"
#include "forms_runtime/program.h"
#include "lab/animals.h"
#include "lab/mutations.h"

#include <cmath>
#include <string_view>

namespace monkey {

namespace {

using forms::Form;

std::string fail(std::string_view form, std::string_view what) { return std::string(form) + ": " + std::string(what); }

double counter(const Form& form, std::string_view label) { return forms::textToNumber(form.label(label).caption()); }

struct Count {
    std::string_view label;
    double full;
};
// The battle's counters that only ever fall from their start value (or are reset to it).
constexpr Count kCounts[] = {{"Label7", 20}, {"Label8", 30}, {"Label10", 35}};

struct FireButton {
    std::string_view button, loaded;
};
constexpr FireButton kFireButtons[] = {{"Command2", "Image8"}, {"Command3", "Image9"}, {"Command4", "Image10"}};

constexpr std::string_view kCatapultStates[] = {"Image7", "Image8", "Image9", "Image10", "Image2"};
constexpr std::string_view kEnemyPictures[] = {"Image1", "Image3", "Image4", "Image5", "Image6", "Image19"};
constexpr std::string_view kFlyingPictures[] = {"Image11", "Image12", "Image13", "Image14"};

// Which flying picture each of Timer1..Timer8 moves: timers of one picture share a flight.
constexpr int kPictureOfTimer[] = {0, 0, 1, 1, 2, 2, 3, 3};

// A flight from any place the game can leave a picture takes well under this many ticks.
constexpr double kLongestFlightMs = 100 * 25;
constexpr double kFarthestPlace = 100000;

}  // namespace

std::optional<std::string> Invariants::check(const forms::Program& program)
{
    try {
        if (!program.ended()) {
            int shown = 0;
            for (std::string_view name : program.formNames())
                if (const Form* form = program.findForm(name); form && form->visible()) ++shown;
            if (shown != 1) return "exactly one screen must be shown, " + std::to_string(shown) + " are";
        }
        if (auto broken = checkLab(program)) return broken;
        return checkBattle(program);
    } catch (const forms::RuntimeError& e) {
        return std::string("a counter does not read as a number: ") + e.what();
    }
}

std::optional<std::string> Invariants::checkLab(const forms::Program& program) const
{
    const Form* lab = program.findForm("Form2");
    if (!lab) return std::nullopt;
    for (const lab::Animal& animal : lab::kAnimals)
        if (lab->image(animal.picture).visible() != lab->label(animal.nameLabel).visible())
            return fail("Form2", std::string(animal.picture) + " and its name disagree about the container");

    const std::string& name = lab->label("Label9").caption();
    const std::string& description = lab->label("Label10").caption();
    forms::Picture shown = lab->image("Image7").picture();
    if (name.empty()) {
        if (!description.empty()) return fail("Form2", "a description without a name");
    } else {
        const lab::Mutation* row = nullptr;
        for (const lab::Mutation& m : lab::mutations())
            if (m.name == name) row = &m;
        if (!row) return fail("Form2", "Label9 names no mutant: " + name);
        if (row->description != description) return fail("Form2", "the description is not " + name + "'s");
        if (lab->designedPicture(row->picture) != shown) return fail("Form2", "the picture is not " + name + "'s");
    }
    if (!shown.empty()) {
        bool stored = false;
        for (const auto& p : lab->design().pictureStore) stored = stored || p.resource == shown.resource;
        if (!stored) return fail("Form2", "the result view shows a picture that is no mutant");
    }
    return std::nullopt;
}

std::optional<std::string> Invariants::checkBattle(const forms::Program& program)
{
    const Form* battle = program.findForm("Form3");
    if (!battle) return std::nullopt;

    if (counter(*battle, "Label13") < 0) return fail("Form3", "the move points fell below 0");
    for (const Count& c : kCounts) {
        double value = counter(*battle, c.label);
        if (value < 0 || value > c.full || value != std::floor(value))
            return fail("Form3", std::string(c.label) + " left 0.." + forms::numberToText(c.full));
    }
    for (const FireButton& f : kFireButtons)
        if (battle->button(f.button).visible() && !battle->image(f.loaded).visible())
            return fail("Form3", std::string(f.button) + " \"Огонь!\" shown without its loaded catapult");
    if (!program.ended()) {
        int catapults = 0;
        for (std::string_view picture : kCatapultStates) catapults += battle->image(picture).visible() ? 1 : 0;
        if (catapults != 1) return fail("Form3", "the catapult is in " + std::to_string(catapults) + " states at once");
        int enemies = 0;
        for (std::string_view picture : kEnemyPictures) enemies += battle->image(picture).visible() ? 1 : 0;
        if (enemies == 0) return fail("Form3", "the enemy has vanished");
    }
    for (std::string_view picture : kFlyingPictures) {
        const forms::Image& image = battle->image(picture);
        if (std::fabs(image.left()) > kFarthestPlace || std::fabs(image.top()) > kFarthestPlace)
            return fail("Form3", std::string(picture) + " flew out of every bound");
    }

    // Every flight ends: a timer runs no longer than one flight after the last start of a
    // timer moving the same picture.
    double now = program.now();
    for (int i = 0; i < 8; ++i) {
        bool running = battle->timer("Timer" + std::to_string(i + 1)).enabled();
        if (!running) runningSince_[i] = -1;
        else if (runningSince_[i] < 0) runningSince_[i] = now;
    }
    for (int i = 0; i < 8; ++i) {
        if (runningSince_[i] < 0) continue;
        double since = runningSince_[i];
        for (int j = 0; j < 8; ++j)
            if (kPictureOfTimer[j] == kPictureOfTimer[i] && runningSince_[j] > since) since = runningSince_[j];
        if (now - since > kLongestFlightMs)
            return fail("Form3", "Timer" + std::to_string(i + 1) + " has flown for " +
                                     forms::numberToText(now - since) + " ms");
    }
    return std::nullopt;
}

}  // namespace monkey
