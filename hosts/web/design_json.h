#pragma once
// A form's design as the page builds it: the window and every control with what never
// changes (kind, size, face, colours, role), as one JSON text. What changes is sent apart,
// control by control (page_control_state).

#include <string>

namespace forms {
class Form;
}

namespace forms::web {

std::string designJson(const Form& form);

}  // namespace forms::web
