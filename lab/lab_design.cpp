// Form2, the lab: five animals in a row, the TOXIC barrel, the result view and its
// description frame, three buttons and an oval "Выход", framed by four thick lines.

#include "lab/lab_design.h"

namespace lab {

namespace {
using forms::Alignment;
using forms::ControlDesign;
using forms::ControlKind;
using forms::Font;
using forms::rgb;

constexpr Font kSansBold = {"MS Sans Serif", 8.25f, true};
constexpr Font kExitFont = {"MS Sans Serif", 13.5f, true};
// The frame drawn along the borderless window's edges.
constexpr int kEdgeWidth = 8;

// Topmost first. Buttons and Frame1 (with what it holds) are drawn above the rest anyway.
constexpr ControlDesign kControls[] = {
    {.name = "Command1", .kind = ControlKind::CommandButton, .caption = "Отмена",
     .left = 240, .top = 1800, .width = 972, .height = 372, .tabIndex = 0},
    {.name = "Command2", .kind = ControlKind::CommandButton, .caption = "Мутировать",
     .left = 1320, .top = 1800, .width = 1212, .height = 372, .tabIndex = 1},
    {.name = "Command4", .kind = ControlKind::CommandButton, .caption = "Главное меню",
     .left = 480, .top = 2520, .width = 1815, .height = 495, .font = kSansBold, .tabIndex = 2},
    {.name = "Frame1", .kind = ControlKind::Frame, .caption = "Характеристика",
     .left = 120, .top = 3480, .width = 3855, .height = 2655},
    {.name = "Label10", .kind = ControlKind::Label,
     .left = 120, .top = 600, .width = 3495, .height = 1935, .container = "Frame1"},
    {.name = "Label9", .kind = ControlKind::Label,
     .left = 960, .top = 240, .width = 2652, .height = 252, .container = "Frame1", .font = kSansBold},
    {.name = "Label8", .kind = ControlKind::Label, .caption = "Мутант:",
     .left = 120, .top = 240, .width = 852, .height = 252, .container = "Frame1", .font = kSansBold},

    {.name = "Line4", .kind = ControlKind::Line, .x1 = 7440, .y1 = 0, .x2 = 7440, .y2 = 6240, .borderWidth = kEdgeWidth},
    {.name = "Line3", .kind = ControlKind::Line, .x1 = 0, .y1 = 6240, .x2 = 0, .y2 = 0, .borderWidth = kEdgeWidth},
    {.name = "Line2", .kind = ControlKind::Line, .x1 = 0, .y1 = 0, .x2 = 7440, .y2 = 0, .borderWidth = kEdgeWidth},
    {.name = "Line1", .kind = ControlKind::Line, .x1 = 0, .y1 = 6300, .x2 = 7440, .y2 = 6300, .borderWidth = kEdgeWidth},
    // "Выход" is a label on a purple oval; its Click gives it a place in the tab chain. It
    // follows the last animal there, so the focus moving on from a dropped animal would reach
    // it, and the next Space end the game: "Мутировать" takes that focus, the natural next step.
    {.name = "Label7", .kind = ControlKind::Label, .caption = "Выход",
     .left = 5160, .top = 5700, .width = 975, .height = 375, .font = kExitFont,
     .foreColor = rgb(255, 255, 128), .transparent = true, .passesFocusTo = "Command2"},
    {.name = "Shape1", .kind = ControlKind::Shape, .left = 5040, .top = 5640, .width = 1215, .height = 495,
     .borderWidth = 3, .borderColor = rgb(192, 0, 192), .shape = forms::ShapeKind::Oval,
     .fillColor = rgb(128, 0, 128), .filled = true},
    // The result view: an empty bordered box until the first mutation.
    {.name = "Image7", .kind = ControlKind::Image,
     .left = 4090, .top = 2160, .width = 3135, .height = 3255, .border = true, .stretch = true},
    {.name = "Image6", .kind = ControlKind::Image,
     .left = 2640, .top = 1680, .width = 1305, .height = 1725, .border = true, .picture = "lab/barrel.jpg"},

    {.name = "Label6", .kind = ControlKind::Label, .caption = "Ёж",
     .left = 6000, .top = 1320, .width = 495, .height = 255, .alignment = Alignment::Center},
    {.name = "Label5", .kind = ControlKind::Label, .caption = "Корова",
     .left = 4800, .top = 1320, .width = 735, .height = 255, .alignment = Alignment::Center},
    {.name = "Label4", .kind = ControlKind::Label, .caption = "Тигр",
     .left = 3360, .top = 1320, .width = 855, .height = 255, .alignment = Alignment::Center},
    {.name = "Label3", .kind = ControlKind::Label, .caption = "Слон",
     .left = 1920, .top = 1440, .width = 735, .height = 255, .alignment = Alignment::Center},
    {.name = "Label2", .kind = ControlKind::Label, .caption = "Черепаха",
     .left = 480, .top = 1320, .width = 855, .height = 255, .alignment = Alignment::Center},

    {.name = "Image5", .kind = ControlKind::Image, .left = 6000, .top = 720, .width = 630, .height = 435,
     .dragMode = 1, .tag = "5", .picture = "lab/hedgehog.jpg"},
    {.name = "Image4", .kind = ControlKind::Image, .left = 4680, .top = 720, .width = 885, .height = 510,
     .dragMode = 1, .tag = "4", .picture = "lab/cow.jpg"},
    {.name = "Image3", .kind = ControlKind::Image, .left = 3240, .top = 720, .width = 1050, .height = 525,
     .dragMode = 1, .tag = "3", .picture = "lab/tiger.jpg"},
    {.name = "Image1", .kind = ControlKind::Image, .left = 480, .top = 720, .width = 885, .height = 540,
     .dragMode = 1, .tag = "1", .picture = "lab/turtle.jpg"},
    {.name = "Image2", .kind = ControlKind::Image, .left = 1800, .top = 600, .width = 1005, .height = 765,
     .dragMode = 1, .tag = "2", .picture = "lab/elephant.jpg"},

    {.name = "Label1", .kind = ControlKind::Label,
     .caption = "Помести любых животных в контейнер и мутируй их. Путём комбинирования ты можешь "
                "создавать 30 различных мутантов. В перёд!",
     .left = 120, .top = 120, .width = 6492, .height = 372},
};

// The mutants' pictures, only ever copied into Image7. Kept apart from the screen so that
// none of them can show through; each is named like a control (Image8 .. Image38), the name
// by which the mutation table and the scenarios refer to it.
constexpr forms::StoredPicture kPictureStore[] = {
    {"Image8", "lab/hedgehog-maniac.jpg"},    // Ёж-маньяк
    {"Image9", "lab/mu-mu.jpg"},              // Му-му
    {"Image10", "lab/fat-passenger.jpg"},     // Жирный пассаЖИР
    {"Image11", "lab/mole.jpg"},              // Крот
    {"Image12", "lab/glitch.jpg"},            // Глюк
    {"Image13", "lab/cowzilla.jpg"},          // Коровище
    {"Image14", "lab/devil.jpg"},             // Чёрт
    {"Image15", "lab/elephantoid.jpg"},       // Сланоид
    {"Image16", "lab/rabid.jpg"},             // Бешеный
    {"Image17", "lab/elephant-krueger.jpg"},  // Слон Крюгер
    {"Image18", "lab/tigroid.jpg"},           // Тигроид
    {"Image19", "lab/hunchback.jpg"},         // Горбун
    {"Image20", "lab/beaver.jpg"},            // Бобёр
    {"Image21", "lab/drunk-elephant.jpg"},    // Пьяный слон
    {"Image22", "lab/ninja-turtle.jpg"},      // Черепашка-ниндзя
    {"Image23", "lab/vampire-elephant.jpg"},  // Сланилло
    {"Image24", "lab/cripple.jpg"},           // Калич
    {"Image25", "lab/anteater.jpg"},          // Муравьед
    {"Image26", "lab/tiger-goblin.jpg"},      // Тигр-гоблин
    {"Image27", "lab/slizh.jpg"},             // Слиж
    {"Image28", "lab/forest-demon.jpg"},      // Демон из лесу
    {"Image29", "lab/banzai.jpg"},            // Банзай
    {"Image30", "lab/crooked-horn.jpg"},      // Криворог
    {"Image31", "lab/dystrophic.jpg"},        // Дистрофик
    {"Image32", "lab/martian.jpg"},           // Марсианин
    {"Image33", "lab/spiky-spike.jpg"},       // Шипастый Шип
    {"Image34", "lab/red-tail.jpg"},          // Красный хвост
    {"Image35", "lab/skripus.jpg"},           // Скрипус
    {"Image36", "lab/belly-spikes.jpg"},      // Животобраз
    {"Image37", "lab/mutation-wonder.jpg"},   // Чудо мутаций
    {"Image38", "lab/hedgehogosaur.jpg"},     // Ёжазавр
};

constexpr forms::FormDesign kForm2 = {
    .name = "Form2",
    .caption = "Создай своего мутанта",
    .clientWidth = 7455,
    .clientHeight = 6345,
    .left = 1545,
    .top = 600,
    .bordered = false,
    .showInTaskbar = false,
    .hasIcon = false,
    .backColor = forms::systemColor(forms::SystemColor::ActiveBorder),
    .controls = kControls,
    .pictureStore = kPictureStore,
};
}  // namespace

const forms::FormDesign& labDesign() { return kForm2; }

}  // namespace lab
