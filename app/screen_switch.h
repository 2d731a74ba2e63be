#pragma once

#include "forms_runtime/form.h"

#include <string_view>

namespace app {

// Passing from one screen to another: the shown screen is hidden first, then the other is
// shown (created on its first showing), so exactly one screen is visible afterwards.
// Neither screen is reset.
inline void switchScreen(forms::Form& from, std::string_view to)
{
    from.setVisible(false);
    from.program().setFormVisible(to, true);
}

}  // namespace app
