#pragma once
// Which mutant each set of animals in the container makes.

#include "lab/animals.h"

#include <concepts>
#include <span>
#include <string_view>

namespace lab {

// A set of animals: bit n-1 stands for animal n.
using AnimalSet = unsigned;

constexpr AnimalSet animalBit(std::size_t index) { return 1u << index; }
inline constexpr AnimalSet kNoAnimals = 0;
inline constexpr AnimalSet kEveryAnimal = (1u << kAnimalCount) - 1;

// The set of the animals with these numbers (1 turtle .. 5 hedgehog).
constexpr AnimalSet animals(std::same_as<int> auto... numbers)
{
    return (kNoAnimals | ... | animalBit(static_cast<std::size_t>(numbers - 1)));
}

struct Mutation {
    AnimalSet animals;
    std::string_view picture;  // the stored picture shown in the result view
    std::string_view name;
    std::string_view description;
};

// One row for every non-empty set of animals.
std::span<const Mutation> mutations();

// The mutant of exactly this set; nullptr for the empty container.
const Mutation* mutationOf(AnimalSet inContainer);

}  // namespace lab
