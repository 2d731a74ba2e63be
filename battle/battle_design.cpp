// Form3, the catapult duel: the player's catapult on the left, the robot on the right, one
// ground line under both, the ammunition frames and the command buttons below.

#include "battle/battle_design.h"

#include "battle/lives.h"
#include "battle/roles.h"
#include "battle/shots.h"

#include <cstddef>
#include <string_view>

namespace battle {

namespace {
using forms::ControlDesign;
using forms::ControlKind;
using forms::Font;

constexpr Font kSans{"MS Sans Serif", 9.75f};
constexpr Font kSansBold{"MS Sans Serif", 9.75f, true};

// Lines drawn 5 pixels wide: the ground and a frame along the window's edges.
constexpr int kLineWidth = 5;

constexpr ControlDesign kControls[] = {
    // Buttons and frames lie above everything else wherever they are listed. The three
    // "Огонь!" buttons share one place; only the loaded kind's is ever shown.
    {.name = "Command2", .kind = ControlKind::CommandButton, .caption = "Огонь!",
     .left = 3240, .top = 3360, .width = 1212, .height = 492, .visible = false, .font = kSans, .tabIndex = 16},
    {.name = "Command3", .kind = ControlKind::CommandButton, .caption = "Огонь!",
     .left = 3240, .top = 3360, .width = 1212, .height = 492, .visible = false, .font = kSans, .tabIndex = 17},
    {.name = "Command4", .kind = ControlKind::CommandButton, .caption = "Огонь!",
     .left = 3240, .top = 3360, .width = 1212, .height = 492, .visible = false, .font = kSans, .tabIndex = 18},
    {.name = "Command5", .kind = ControlKind::CommandButton, .caption = "Ход врага",
     .left = 3240, .top = 4200, .width = 1212, .height = 372, .tabIndex = 20},
    // Lowest in the tab order, so the help button has the focus when the duel first shows.
    {.name = "Command1", .kind = ControlKind::CommandButton, .caption = "Что делать?",
     .left = 5040, .top = 4200, .width = 1332, .height = 372, .tabIndex = 4},
    {.name = "Command6", .kind = ControlKind::CommandButton, .caption = "Главное меню",
     .left = 4080, .top = 4800, .width = 1455, .height = 495, .tabIndex = 21},
    {.name = "Command7", .kind = ControlKind::CommandButton, .caption = "Выход",
     .left = 5760, .top = 4800, .width = 1095, .height = 495, .font = kSansBold, .tabIndex = 22},
    {.name = "Frame1", .kind = ControlKind::Frame, .caption = "Боеприпасы",
     .left = 120, .top = 3000, .width = 2892, .height = 1575},
    {.name = "Frame2", .kind = ControlKind::Frame, .caption = "Боеприпасы врага",
     .left = 4920, .top = 3120, .width = 1812, .height = 852},

    // The rest, topmost first: the window's edge lines, the two wrecks over the ground line,
    // the counters, then the flying shots in front of the catapult and the robot.
    {.name = "Line5", .kind = ControlKind::Line, .x1 = 0, .y1 = 5400, .x2 = 0, .y2 = 0, .borderWidth = kLineWidth},
    {.name = "Line4", .kind = ControlKind::Line, .x1 = 7280, .y1 = 0, .x2 = 7280, .y2 = 5400, .borderWidth = kLineWidth},
    {.name = "Line3", .kind = ControlKind::Line, .x1 = 0, .y1 = 0, .x2 = 7320, .y2 = 0, .borderWidth = kLineWidth},
    {.name = "Line2", .kind = ControlKind::Line, .x1 = 0, .y1 = 5400, .x2 = 7320, .y2 = 5400, .borderWidth = kLineWidth},
    {.name = "Image20", .kind = ControlKind::Image,
     .left = 360, .top = 1920, .width = 1950, .height = 900, .visible = false, .picture = "battle/catapult-broken.gif"},
    {.name = "Image19", .kind = ControlKind::Image,
     .left = 4440, .top = 1440, .width = 2490, .height = 1425, .visible = false, .picture = "battle/robot-wreck.gif"},
    {.name = "Line1", .kind = ControlKind::Line, .x1 = 6960, .y1 = 2760, .x2 = 360, .y2 = 2760, .borderWidth = kLineWidth},
    // Holds the last draw; never shown.
    {.name = "Label14", .kind = ControlKind::Label, .left = 6600, .top = 4200, .width = 375, .height = 255, .visible = false},
    {.name = "Label13", .kind = ControlKind::Label, .caption = "10",
     .left = 1440, .top = 4920, .width = 495, .height = 255, .font = kSans},
    {.name = "Label12", .kind = ControlKind::Label, .caption = "Очки хода:",
     .left = 240, .top = 4920, .width = 1215, .height = 255, .font = kSans},
    {.name = "Label3", .kind = ControlKind::Label, .caption = "500", .left = 5640, .top = 120, .width = 612, .height = 252},
    {.name = "Label1(1)", .kind = ControlKind::Label, .caption = "Жизнь:", .left = 4920, .top = 120, .width = 612, .height = 252},
    {.name = "Label2", .kind = ControlKind::Label, .caption = "500", .left = 1200, .top = 120, .width = 492, .height = 252},
    {.name = "Label1(0)", .kind = ControlKind::Label, .caption = "Жизнь:", .left = 480, .top = 120, .width = 612, .height = 252},
    {.name = "Image14", .kind = ControlKind::Image,
     .left = 4800, .top = 1080, .width = 435, .height = 240, .visible = false, .picture = "battle/cartridge.gif"},
    {.name = "Image13", .kind = ControlKind::Image,
     .left = 1440, .top = 1200, .width = 300, .height = 375, .visible = false, .picture = "battle/egg.gif"},
    {.name = "Image12", .kind = ControlKind::Image,
     .left = 1440, .top = 1200, .width = 390, .height = 405, .visible = false, .picture = "battle/tomato.gif"},
    {.name = "Image11", .kind = ControlKind::Image,
     .left = 1440, .top = 1200, .width = 345, .height = 390, .visible = false, .picture = "battle/stone.gif"},
    {.name = "Image10", .kind = ControlKind::Image,
     .left = 480, .top = 1200, .width = 1800, .height = 1575, .visible = false, .picture = "battle/catapult-egg.gif"},
    {.name = "Image9", .kind = ControlKind::Image,
     .left = 480, .top = 1200, .width = 1800, .height = 1575, .visible = false, .picture = "battle/catapult-tomato.gif"},
    {.name = "Image8", .kind = ControlKind::Image,
     .left = 480, .top = 1200, .width = 1800, .height = 1575, .visible = false, .picture = "battle/catapult-stone.gif"},
    {.name = "Image2", .kind = ControlKind::Image,
     .left = 480, .top = 1200, .width = 1800, .height = 1575, .visible = false, .picture = "battle/catapult-thrown.gif"},
    {.name = "Image1", .kind = ControlKind::Image,
     .left = 4920, .top = 360, .width = 1590, .height = 2505, .picture = "battle/robot.gif"},
    {.name = "Image3", .kind = ControlKind::Image,
     .left = 4920, .top = 360, .width = 1590, .height = 2490, .visible = false, .picture = "battle/robot-damage-1.gif"},
    {.name = "Image4", .kind = ControlKind::Image,
     .left = 4920, .top = 360, .width = 1590, .height = 2490, .visible = false, .picture = "battle/robot-damage-2.gif"},
    {.name = "Image5", .kind = ControlKind::Image,
     .left = 4920, .top = 360, .width = 1590, .height = 2490, .visible = false, .picture = "battle/robot-damage-3.gif"},
    {.name = "Image6", .kind = ControlKind::Image,
     .left = 4920, .top = 360, .width = 1590, .height = 2490, .visible = false, .picture = "battle/robot-damage-4.gif"},
    // The empty catapult lies lowest: it is the drop target, and a loaded or thrown catapult
    // in the same place covers it.
    {.name = "Image7", .kind = ControlKind::Image,
     .left = 480, .top = 1200, .width = 1800, .height = 1575, .picture = "battle/catapult-empty.gif"},

    // The player's ammunition, placed inside Frame1: a count, an icon to drag, a description.
    {.name = "Label7", .kind = ControlKind::Label, .caption = "20",
     .left = 120, .top = 240, .width = 255, .height = 255, .container = "Frame1"},
    {.name = "Image16", .kind = ControlKind::Image, .left = 370, .top = 240, .width = 345, .height = 390,
     .container = "Frame1", .dragMode = 1, .tag = "1", .picture = "battle/stone.gif"},
    {.name = "Label6", .kind = ControlKind::Label, .caption = "Камень: Урон 40, Очки 6",
     .left = 840, .top = 240, .width = 1932, .height = 252, .container = "Frame1"},
    {.name = "Label8", .kind = ControlKind::Label, .caption = "30",
     .left = 120, .top = 600, .width = 252, .height = 252, .container = "Frame1", .font = kSans},
    {.name = "Image17", .kind = ControlKind::Image, .left = 370, .top = 600, .width = 390, .height = 405,
     .container = "Frame1", .dragMode = 1, .tag = "2", .picture = "battle/tomato.gif"},
    {.name = "Label9", .kind = ControlKind::Label, .caption = "Помидор: Урон 15, Очки 4",
     .left = 840, .top = 600, .width = 1812, .height = 372, .container = "Frame1"},
    {.name = "Label10", .kind = ControlKind::Label, .caption = "35",
     .left = 120, .top = 1080, .width = 252, .height = 252, .container = "Frame1", .font = kSans},
    {.name = "Image18", .kind = ControlKind::Image, .left = 370, .top = 1080, .width = 300, .height = 375,
     .container = "Frame1", .dragMode = 1, .tag = "3", .picture = "battle/egg.gif"},
    {.name = "Label11", .kind = ControlKind::Label, .caption = "Яйцо: Урон 10, Очки 2",
     .left = 840, .top = 1080, .width = 1812, .height = 252, .container = "Frame1"},

    // The enemy's ammunition, inside Frame2, only for the player to read.
    {.name = "Image15", .kind = ControlKind::Image, .left = 120, .top = 240, .width = 435, .height = 240,
     .container = "Frame2", .picture = "battle/cartridge.gif"},
    {.name = "Label4", .kind = ControlKind::Label, .caption = "Патрон:",
     .left = 600, .top = 240, .width = 852, .height = 252, .container = "Frame2"},
    {.name = "Label5", .kind = ControlKind::Label, .caption = "Урон:50 Очки:10",
     .left = 240, .top = 480, .width = 1452, .height = 252, .container = "Frame2"},

    // The animations, in number order: ticks due together run in this order.
    {.name = "Timer1", .kind = ControlKind::Timer, .interval = kTickInterval},
    {.name = "Timer2", .kind = ControlKind::Timer, .interval = kTickInterval},
    {.name = "Timer3", .kind = ControlKind::Timer, .interval = kTickInterval},
    {.name = "Timer4", .kind = ControlKind::Timer, .interval = kTickInterval},
    {.name = "Timer5", .kind = ControlKind::Timer, .interval = kTickInterval},
    {.name = "Timer6", .kind = ControlKind::Timer, .interval = kTickInterval},
    {.name = "Timer7", .kind = ControlKind::Timer, .interval = kTickInterval},
    {.name = "Timer8", .kind = ControlKind::Timer, .interval = kTickInterval},
};

// What the rules' arithmetic relies on, checked against the design as the game is built. The
// functions walk the tables themselves: the sanitizer build takes no pointer from shotOf() or
// from a search of kControls as constant.

constexpr int kClientWidth = 7290;
constexpr int kClientHeight = 5415;

// The caption a control has in the design; empty for one the design does not hold.
constexpr std::string_view captionOf(std::string_view name)
{
    for (const ControlDesign& control : kControls)
        if (control.name == name) return control.caption;
    return {};
}

// Whether a caption is this whole number written as the counters write it.
constexpr bool captionReads(std::string_view caption, double value)
{
    if (value < 0 || value != static_cast<double>(static_cast<long>(value))) return false;
    auto rest = static_cast<long>(value);
    std::size_t at = caption.size();
    do {
        if (at == 0 || caption[--at] != static_cast<char>('0' + rest % 10)) return false;
        rest /= 10;
    } while (rest > 0);
    return at == 0;
}
static_assert(captionReads(captionOf(roles::kPlayerLife), kPlayerStartLife),
              "the player's life counter (Label2) does not show kPlayerStartLife (lives.h) at start");
static_assert(captionReads(captionOf(roles::kEnemyLife), kEnemyStartLife),
              "the robot's life counter (Label3) does not show kEnemyStartLife (lives.h) at start");

// Whether the robot's bullet, flown on a hit from its designed place, rests there again.
constexpr bool enemyHitEndsWhereItStarted()
{
    for (const Shot& hit : kShots)
        for (const ControlDesign& control : kControls)
            if (hit.timer == roles::kEnemyHitTimer && control.name == hit.picture) {
                const Place start{control.left, control.top};
                const Place rest = flightFrom(hit, start).rest;
                return rest.left == start.left && rest.top == start.top;
            }
    return false;
}
// Every hit of the robot's flies the same path: its return step takes the bullet back over
// exactly the flying steps its threshold allows. A threshold or a flying step changed alone
// leaves the bullet somewhere else after each hit; change the return step (back) with it.
static_assert(enemyHitEndsWhereItStarted(), "the robot's hit no longer returns its bullet to where it started");

// Each shot starts where the last shot of its picture came to rest, so from the designed place
// the flights of a picture, in any order, must leave it at a few places only, each on the board,
// and each flight from each of them must be seen flying before it lands. A return step that
// does not undo its flying steps makes the picture creep a little further with every shot.
constexpr int kMostStartPlaces = 16;

constexpr bool startsStayFewAndOnTheBoard(std::string_view picture)
{
    Place places[kMostStartPlaces]{};
    int known = 0;
    for (const ControlDesign& control : kControls)
        if (control.name == picture) places[known++] = {control.left, control.top};
    if (known != 1) return false;
    for (int next = 0; next < known; ++next) {
        const Place from = places[next];
        if (from.left < 0 || from.left > kClientWidth || from.top < 0 || from.top > kClientHeight) return false;
        for (const Shot& shot : kShots) {
            if (shot.picture != picture) continue;
            const Flown flown = flightFrom(shot, from);
            if (flown.ticks < 2) return false;
            bool seen = false;
            for (int i = 0; i < known; ++i)
                seen = seen || (places[i].left == flown.rest.left && places[i].top == flown.rest.top);
            if (seen) continue;
            if (known == kMostStartPlaces) return false;
            places[known++] = flown.rest;
        }
    }
    return true;
}
constexpr bool everyPicturesStartsStayFewAndOnTheBoard()
{
    for (const Shot& shot : kShots)
        if (!startsStayFewAndOnTheBoard(shot.picture)) return false;
    return true;
}
static_assert(everyPicturesStartsStayFewAndOnTheBoard(),
              "a flight (shots.h) no longer comes to rest where the next one can start: its picture rests at more "
              "than kMostStartPlaces places (it creeps or wanders), leaves the board, or lands without flying");

constexpr forms::FormDesign kForm3 = {
    .name = "Form3",
    .caption = "7350",
    .clientWidth = kClientWidth,
    .clientHeight = kClientHeight,
    .left = 2025,
    .top = 960,
    .bordered = false,
    .showInTaskbar = false,
    .hasIcon = false,
    .controls = kControls,
};
}  // namespace

const forms::FormDesign& battleDesign() { return kForm3; }

}  // namespace battle
