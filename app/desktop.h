#pragma once
// The game as a desktop program: what the Qt host is told about it.

#include "app/screens.h"
#include "app/version.h"
#include "hosts/qt/application.h"

namespace app {

inline constexpr forms::qt::Application kDesktopApplication = {
    .registerForms = registerScreens,
    .firstForm = kFirstScreen,
    .messageCaption = kMessageCaption,
    .name = "zorgaly",
    .version = kVersion,
    // The desktop entry's name, which the window system matches to the installed icon.
    .desktopFileName = "example.tyldo.Zorgaly",
    .icon = ":/icon/zorgaly-32-256c.png",  // 32 x 32 in 256 colours
    .noDisplayHint = "start the game from a desktop session, or try it without one with "
                     "xvfb-run ./play.sh",
};

}  // namespace app
