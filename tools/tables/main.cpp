// zorgaly-tables: the game's facts for the benchmarks', the tools' and the tests' scripts, taken
// from the game's own tables so that no script restates a name, a number or a place of the game.
//   zorgaly-tables                      the names and numbers as one JSON object
//   zorgaly-tables flight TIMER LEFT TOP  the flight that timer runs from that place (twips):
//                                       "TICKS REST_LEFT REST_TOP"

#include "app/main_menu.h"
#include "app/main_menu_design.h"
#include "app/screens.h"
#include "battle/ammunition.h"
#include "battle/battle_design.h"
#include "battle/roles.h"
#include "battle/shots.h"
#include "hosts/headless/headless_host.h"
#include "forms_runtime/numbers.h"
#include "forms_runtime/program.h"
#include "lab/animals.h"
#include "lab/lab_design.h"
#include "lab/mutations.h"
#include "lab/roles.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace battle;

// Finds a battle control by its exact name, for startOf and place. A name that is not there ends
// the process with status 2, so callers use the reference without a check.
const forms::ControlDesign& design(std::string_view name)
{
    for (const forms::ControlDesign& c : battleDesign().controls)
        if (c.name == name) return c;
    // A string_view need not end in a zero, so its length is passed along with its data.
    std::fprintf(stderr, "zorgaly-tables: Form3 has no control %.*s\n", int(name.size()), name.data());
    std::exit(2);
}

// Adds the quotes and escapes nothing: for the output to stay JSON, a name passed here must hold
// no quote, backslash or control character.
std::string text(std::string_view s) { return "\"" + std::string(s) + "\""; }
std::string number(double value) { return forms::numberToText(value); }
// A counter's starting value is taken from the caption its control is designed with, so a changed
// design changes the printed fact with it.
double startOf(std::string_view counter) { return forms::textToNumber(design(counter).caption); }

// Gives two JSON members without braces around them, because printFacts sets them at the end of an
// object that it has already opened.
std::string place(std::string_view picture)
{
    const forms::ControlDesign& d = design(picture);
    return "\"start_left\": " + number(d.left) + ", \"start_top\": " + number(d.top);
}

// Every screen of the program, in the order the program is given them.
std::string screens()
{
    // The screens are registered with a real Program on a headless host, so the list comes from
    // the same registration the game uses and needs no display. The host is declared first because
    // the program refers to it and must be destroyed before it.
    forms::HeadlessHost host;
    forms::Program program(host, app::kMessageCaption);
    app::registerScreens(program);
    std::string list;
    // The comma goes before each name but the first, so nothing trails. The result has no
    // brackets; the format in printFacts supplies them.
    for (std::string_view name : program.formNames()) list += (list.empty() ? "" : ", ") + text(name);
    return list;
}

// Joins what `item` makes of each element into a JSON array, brackets included; no elements give
// "[]". `item` must return finished JSON, such as a name already passed through text().
std::string list(const auto& items, auto&& item)
{
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : ", ") + item(i);
    return "[" + out + "]";
}

// Where each control of a form stands, in twips from its client area's corner (a control in a
// frame counts from the form's, not the frame's): "NAME": [left, top, width, height]. Lines,
// which have ends rather than a box, are left out.
std::string places(const forms::FormDesign& form)
{
    // Null here is an ordinary answer, not a mistake as in design(): it is how the climb through
    // the containers below comes to its end.
    auto control = [&](std::string_view name) -> const forms::ControlDesign* {
        for (const forms::ControlDesign& c : form.controls)
            if (c.name == name) return &c;
        return nullptr;
    };
    std::string out;
    for (const forms::ControlDesign& c : form.controls) {
        if (c.kind == forms::ControlKind::Line) continue;
        forms::Twips left = c.left, top = c.top;
        // Each container's offset is added until a container's name matches no control of the
        // form. A control at left 100 in a frame at left 300, itself in a frame at left 50, is
        // printed at 450. The containers must not form a circle, or the climb would not end.
        for (const forms::ControlDesign* in = control(c.container); in; in = control(in->container))
            left += in->left, top += in->top;
        out += std::string(out.empty() ? "" : ",\n") + "      " + text(c.name) + ": [" + number(left) + ", " +
               number(top) + ", " + number(c.width) + ", " + number(c.height) + "]";
    }
    return "{\"place\": [" + number(form.left) + ", " + number(form.top) + "], \"client\": [" +
           number(form.clientWidth) + ", " + number(form.clientHeight) + "], \"controls\": {\n" + out + "}}";
}

// What a screen reader hears for each screen as it first shows: the window's name and every
// named control's ("NAME": "spoken name"); decoration, which has no name, is left out.
std::string spokenNames()
{
    forms::HeadlessHost host;
    forms::Program program(host, app::kMessageCaption);
    app::registerScreens(program);
    std::string out;
    for (std::string_view name : program.formNames()) {
        program.setFormVisible(name, true);
        const forms::Form& form = *program.findForm(name);
        std::string controls;
        for (const auto& control : form.controls())
            if (!control->accessibleName().empty())
                controls += (controls.empty() ? "" : ", ") + text(control->name()) + ": " + text(control->accessibleName());
        out += std::string(out.empty() ? "" : ",\n") + "    " + text(name) + ": {\"window\": " + text(form.accessibleName()) +
               ", \"controls\": {" + controls + "}}";
        program.setFormVisible(name, false);
    }
    return "{\n" + out + "}";
}

// The lab's mutations in the table's order: the animals (1..5) of each, and the resource and
// the name of the mutant it makes.
std::string mutations()
{
    // A mutation names its picture as the lab's form stores it, while the output gives the
    // resource behind that name. A picture missing from the store ends the process with status 2.
    auto resource = [](std::string_view stored) {
        for (const forms::StoredPicture& p : lab::labDesign().pictureStore)
            if (p.name == stored) return p.resource;
        std::fprintf(stderr, "zorgaly-tables: Form2 stores no picture %.*s\n", int(stored.size()), stored.data());
        std::exit(2);
    };
    std::string out;
    for (const lab::Mutation& m : lab::mutations()) {
        std::string animals;
        // The animals are a set of bits, tested one index at a time, and indices from 0 are
        // printed as numbers from 1: a mutation with the bits of indices 0 and 2 gives "1, 3". The
        // numbers therefore rise whatever the mutation.
        for (std::size_t i = 0; i < lab::kAnimalCount; ++i)
            if (m.animals & lab::animalBit(i)) animals += (animals.empty() ? "" : ", ") + std::to_string(i + 1);
        out += std::string(out.empty() ? "" : ",\n") + "    {\"animals\": [" + animals + "], \"picture\": " +
               text(resource(m.picture)) + ", \"name\": " + text(m.name) + "}";
    }
    return "[\n" + out + "]";
}

void printFacts()
{
    const Shot& stoneHit = *shotOf(kStone.hitTimer);
    const Shot& enemyMiss = *shotOf(roles::kEnemyMissTimer);
    std::printf(
        "{\n"
        "  \"screens\": [%s],\n"
        "  \"tick_ms\": %d,\n"
        "  \"twips_per_pixel\": %s,\n"
        "  \"menu\": {\"form\": %s, \"lab_button\": %s, \"about_button\": %s, \"battle_button\": %s},\n"
        "  \"lab\": {\"form\": %s, \"animals\": %s, \"container\": %s, \"mutate_button\": %s,\n"
        "          \"result_view\": %s, \"mutant_name\": %s, \"menu_button\": %s,\n"
        "          \"mutations\": %s},\n"
        "  \"battle\": {\"form\": %s, \"menu_button\": %s, \"enemy_turn_button\": %s, \"empty_catapult\": %s,\n"
        "             \"help_button\": %s, \"exit_button\": %s,\n"
        "             \"enemy_life\": %s, \"enemy_life_start\": %s},\n"
        "  \"stone\": {\"icon\": %s, \"fire_button\": %s, \"count\": %s, \"count_start\": %s, \"cost\": %s,\n"
        "            \"hit_timer\": %s, \"picture\": %s, \"damage\": %s, %s},\n"
        "  \"enemy_miss\": {\"timer\": %s, \"picture\": %s, %s},\n"
        "  \"forms\": {\n    %s: %s,\n    %s: %s,\n    %s: %s},\n"
        "  \"message_caption\": %s,\n"
        "  \"spoken\": %s\n"
        "}\n",
        screens().c_str(), kTickInterval, number(forms::kTwipsPerPixel).c_str(), text(app::kFirstScreen).c_str(), text(app::menu::kLabButton).c_str(),
        text(app::menu::kAboutButton).c_str(), text(app::menu::kBattleButton).c_str(), text(lab::roles::kForm).c_str(),
        list(lab::kAnimals, [](const lab::Animal& a) { return text(a.picture); }).c_str(),
        text(lab::roles::kContainer).c_str(), text(lab::roles::kMutateButton).c_str(), text(lab::roles::kResult).c_str(),
        text(lab::roles::kMutantName).c_str(), text(lab::roles::kMenuButton).c_str(), mutations().c_str(),
        text(roles::kForm).c_str(), text(roles::kMenuButton).c_str(), text(roles::kEnemyTurnButton).c_str(),
        text(roles::kEmptyCatapult).c_str(), text(roles::kHelpButton).c_str(), text(roles::kExitButton).c_str(),
        text(roles::kEnemyLife).c_str(),
        number(startOf(roles::kEnemyLife)).c_str(), text(kStone.icon).c_str(), text(kStone.fireButton).c_str(),
        text(kStone.count).c_str(), number(startOf(kStone.count)).c_str(), number(kStone.cost).c_str(),
        text(stoneHit.timer).c_str(), text(stoneHit.picture).c_str(), number(stoneHit.damage).c_str(),
        place(stoneHit.picture).c_str(), text(enemyMiss.timer).c_str(), text(enemyMiss.picture).c_str(),
        place(enemyMiss.picture).c_str(), text(app::mainMenuDesign().name).c_str(), places(app::mainMenuDesign()).c_str(),
        text(lab::labDesign().name).c_str(), places(lab::labDesign()).c_str(), text(battleDesign().name).c_str(),
        places(battleDesign()).c_str(), text(app::kMessageCaption).c_str(), spokenNames().c_str());
}

// Returns only for text that parses as a number; otherwise it reports the text and ends the
// process with status 2, so main needs no error path for it.
double numberArgument(const char* text)
{
    std::optional<double> value = forms::parseNumber(text);
    if (!value) {
        std::fprintf(stderr, "zorgaly-tables: not a number: %s\n", text);
        std::exit(2);
    }
    return *value;
}

}  // namespace

// With no arguments the facts are printed, and with a well-formed flight the flight; anything else
// gets the usage line and status 2. Results go to standard output and complaints to standard
// error, so a script can read the first without sorting them apart.
int main(int argc, char** argv)
{
    if (argc == 1) {
        printFacts();
        return 0;
    }
    // argc counts the program's own name, so 5 means the word flight and exactly three values. The
    // count is tested first, which keeps argv[1] to argv[4] within bounds.
    if (argc == 5 && std::string_view(argv[1]) == "flight") {
        const Shot* shot = shotOf(argv[2]);
        if (!shot) {
            std::fprintf(stderr, "zorgaly-tables: no shot runs on %s\n", argv[2]);
            return 2;
        }
        // Items in braces are evaluated from left to right, so when both numbers are bad it is
        // LEFT that gets reported.
        Place start{static_cast<forms::Twips>(numberArgument(argv[3])), static_cast<forms::Twips>(numberArgument(argv[4]))};
        Flown flown = flightFrom(*shot, start);
        // The ticks are a whole number; the resting place goes through number(), so it is written
        // the same way as the places in the JSON.
        std::printf("%d %s %s\n", flown.ticks, number(flown.rest.left).c_str(), number(flown.rest.top).c_str());
        return 0;
    }
    std::fprintf(stderr, "usage: zorgaly-tables [flight TIMER LEFT TOP]\n");
    return 2;
}
