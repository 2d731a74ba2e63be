#pragma once

#include "forms_runtime/program.h"

#include <string_view>

namespace app {

// The author's site, named on the menu and in the about box.
inline constexpr std::string_view kAuthorSite = "tyldo.example";

forms::FormDefinition mainMenuScreen();

}  // namespace app
