#pragma once
// The five animals of the lab, numbered 1 to 5 as the mutation table counts them.

#include "lab/roles.h"

#include <cstddef>
#include <string_view>

namespace lab {

struct Animal {
    std::string_view picture;    // the picture in the row, draggable into the container
    std::string_view tag;        // the picture's Tag, by which a drop knows the animal
    std::string_view nameLabel;  // the name under the picture, hidden while the animal is inside
};

inline constexpr Animal kAnimals[] = {
    {.picture = roles::kTurtle, .tag = "1", .nameLabel = roles::kTurtleName},
    {.picture = roles::kElephant, .tag = "2", .nameLabel = roles::kElephantName},
    {.picture = roles::kTiger, .tag = "3", .nameLabel = roles::kTigerName},
    {.picture = roles::kCow, .tag = "4", .nameLabel = roles::kCowName},
    {.picture = roles::kHedgehog, .tag = "5", .nameLabel = roles::kHedgehogName},
};

inline constexpr std::size_t kAnimalCount = std::size(kAnimals);

}  // namespace lab
