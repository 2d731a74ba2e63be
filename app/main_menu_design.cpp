// Form1, the main menu: the title logo, the author line, the version mark and three buttons.

#include "app/main_menu_design.h"

#include "app/main_menu.h"

namespace app {

namespace {
using forms::ControlDesign;
using forms::ControlKind;
using forms::rgb;

constexpr std::string_view kComic = "Comic Sans MS";
constexpr std::string_view kTimes = "Times New Roman";

// "Автор: Tyldo", five blanks, the site.
constexpr std::string_view kAuthorLine = "Автор: Tyldo     tyldo.example";
// The about box prints kAuthorSite while this line spells the site out again, so the build stops
// if one is changed without the other.
static_assert(kAuthorLine.ends_with(kAuthorSite));

// Listed topmost first: "Ы" spans 4200 to 5535 and "Zorgal" reaches 4935, so the letter is drawn
// over the word's empty right end. The names must match those in main_menu.h, by which the screen
// finds its buttons and title. Command1 has the lowest tabIndex of the buttons, 4, and so comes
// first among them in the tab order. The version in Label4 is plain text, written out again in the
// about box.
constexpr ControlDesign kControls[] = {
    {.name = "Command3", .kind = ControlKind::CommandButton, .caption = "Стрельба",
     .left = 2880, .top = 2520, .width = 2415, .height = 495, .font = {kComic, 9.75f}, .tabIndex = 6},
    {.name = "Command2", .kind = ControlKind::CommandButton, .caption = "Об игре",
     .left = 4440, .top = 120, .width = 1332, .height = 372, .font = {kComic, 9.0f}, .tabIndex = 5},
    {.name = "Command1", .kind = ControlKind::CommandButton, .caption = "Создание МУТАНТА",
     .left = 240, .top = 2520, .width = 2295, .height = 495, .font = {kComic, 9.75f}, .tabIndex = 4},
    {.name = "Label4", .kind = ControlKind::Label, .caption = "ВЕРСИЯ 1.1",
     .left = 2520, .top = 1800, .width = 2295, .height = 615, .font = {kComic, 19.5f, true},
     .foreColor = rgb(0, 128, 0), .transparent = true, .tabIndex = 3},
    {.name = "Label3", .kind = ControlKind::Label, .caption = "Ы",
     .left = 4200, .top = 720, .width = 1335, .height = 1215, .font = {kTimes, 48.0f, true},
     .foreColor = rgb(0, 0, 192), .tabIndex = 2},
    {.name = "Label2", .kind = ControlKind::Label, .caption = "Zorgal",
     .left = 120, .top = 360, .width = 4815, .height = 1695, .font = {kTimes, 72.0f},
     .foreColor = rgb(255, 0, 0), .transparent = true, .tabIndex = 1},
    {.name = "Label1", .kind = ControlKind::Label, .caption = kAuthorLine,
     .left = 120, .top = 120, .width = 3015, .height = 255, .tabIndex = 0},
};

// The name has to equal kFirstScreen, since the program finds its opening screen by it.
constexpr forms::FormDesign kForm1 = {
    .name = "Form1",
    .caption = "Зоргалы",
    .clientWidth = 5865,
    .clientHeight = 4500,
    .left = 1905,
    .top = 1065,
    .bordered = true,
    .showInTaskbar = true,
    .hasIcon = true,
    .controls = kControls,
};
}  // namespace

// The design is a constant with static storage, so the reference stays valid for the whole run.
const forms::FormDesign& mainMenuDesign() { return kForm1; }

}  // namespace app
