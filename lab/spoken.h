#pragma once
// What a screen reader is told of the lab: the names of its controls and the news the lab
// announces. The animals are named by the captions under their pictures.

#include <string>
#include <string_view>

namespace lab::spoken {

inline constexpr std::string_view kWindow = "Лаборатория: создай своего мутанта";
inline constexpr std::string_view kContainer = "Бочка TOXIC";
// The result view while no mutant's name is under it: empty, or an earlier mutant's picture
// shown again by "Мутировать" on the empty barrel.
inline constexpr std::string_view kNoMutant = "Мутанта нет";

// An animal picked up by the keyboard, held over the barrel: "Черепаха в руке".
inline std::string inHand(std::string_view animal) { return std::string(animal) + " в руке"; }
// An animal dropped into the barrel: "Черепаха в бочке".
inline std::string inContainer(std::string_view animal) { return std::string(animal) + " в бочке"; }
// "Отмена" with animals in the barrel.
inline constexpr std::string_view kEmptied = "Бочка пуста, все животные на местах";
// A mutant made: its name, then its description as the frame shows it.
inline std::string mutant(std::string_view name, std::string_view description)
{
    return "Мутант: " + std::string(name) + ". " + std::string(description);
}

}  // namespace lab::spoken
