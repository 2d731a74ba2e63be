/*
 * Drives the game by form and control names, turning them into widgets and sending pointer input
 * to their windows. Moving between screens is a click followed by a wait for the new window's
 * frame, so callers may measure as soon as reachScreen or backToMenu returns. A failed lookup ends
 * the process: status 2 for a form with no known buttons, 3 for a window or control that is not
 * there.
 */
#include "screen_tour.h"

#include "frames.h"

#include "app/main_menu.h"
#include "app/screens.h"
#include "battle/roles.h"
#include "lab/roles.h"

#include "tests/support/pointer.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

namespace {
struct ScreenButtons {
    std::string_view form;
    std::string_view fromMenu;    // the main menu's button that shows it
    std::string_view backToMenu;  // its own "Главное меню"
};

// The main menu has no row: it is the starting point, and reachScreen returns before looking it
// up.
constexpr ScreenButtons kScreens[] = {
    {lab::roles::kForm, app::menu::kLabButton, lab::roles::kMenuButton},
    {battle::roles::kForm, app::menu::kBattleButton, battle::roles::kMenuButton},
};

const ScreenButtons& buttonsOf(std::string_view form)
{
    for (const ScreenButtons& s : kScreens)
        if (s.form == form) return s;
    std::fprintf(stderr, "bench: no way to screen %.*s\n", static_cast<int>(form.size()), form.data());
    std::exit(2);
}

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

[[noreturn]] void missing(const char* what, std::string_view name)
{
    std::fprintf(stderr, "bench: no %s %.*s on the screen\n", what, static_cast<int>(name.size()), name.data());
    std::exit(3);
}
}  // namespace

QWidget& formWindow(std::string_view form)
{
    // Hidden top-level windows are listed too, so finding a form does not mean it is on the
    // screen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == toQString(form)) return *w;
    missing("window", form);
}

QWidget& controlWidget(std::string_view form, std::string_view control)
{
    auto* widget = formWindow(form).findChild<QWidget*>(toQString(control));
    if (!widget) missing("control", control);
    return *widget;
}

QWidget& shownControl(std::string_view form, std::string_view control)
{
    QWidget& widget = controlWidget(form, control);
    // isVisible is also false when a parent is hidden, so a control on a hidden form stops the run
    // here.
    if (!widget.isVisible()) missing("shown control", control);
    return widget;
}

void click(std::string_view form, std::string_view control)
{
    QWidget& target = shownControl(form, control);
    clickAt(*target.window(), centreOf(target));
}

void drag(std::string_view form, std::string_view source, std::string_view target)
{
    QWidget& from = shownControl(form, source);
    QWidget& to = shownControl(form, target);
    dragBetween(*from.window(), centreOf(from), centreOf(to));
}

void reachScreen(std::string_view form)
{
    if (form == app::kFirstScreen) return;
    click(app::kFirstScreen, buttonsOf(form).fromMenu);
    // The window is looked up after the click, so one that the click itself creates is found.
    waitForFrame(formWindow(form));
}

void backToMenu(std::string_view form)
{
    click(form, buttonsOf(form).backToMenu);
    waitForFrame(formWindow(app::kFirstScreen));
}

void tourScreens(const std::function<void(std::string_view form)>& onScreen)
{
    // Nothing is waited for here: the main menu must already have been painted when the tour
    // starts.
    onScreen(app::kFirstScreen);
    reachScreen(lab::roles::kForm);
    onScreen(lab::roles::kForm);
    backToMenu(lab::roles::kForm);
    reachScreen(battle::roles::kForm);
    // The tour stops on the battle, which is therefore the screen up when the caller carries on.
    onScreen(battle::roles::kForm);
}

}  // namespace bench
