#pragma once
// The lab's controls by the part each plays, named once here for the handlers, the tools and
// the tests. The animals have their own table (animals.h).

#include <string_view>

namespace lab::roles {

inline constexpr std::string_view kForm = "Form2";

// The TOXIC barrel: the drop target.
inline constexpr std::string_view kContainer = "Image6";
// The result view: the mutant's picture, and its name and description in the frame below.
inline constexpr std::string_view kResult = "Image7";
inline constexpr std::string_view kMutantName = "Label9";
inline constexpr std::string_view kMutantDescription = "Label10";

inline constexpr std::string_view kCancelButton = "Command1";  // "Отмена"
inline constexpr std::string_view kMutateButton = "Command2";  // "Мутировать"
inline constexpr std::string_view kMenuButton = "Command4";    // "Главное меню"
inline constexpr std::string_view kExit = "Label7";            // "Выход", a label on an oval

}  // namespace lab::roles
