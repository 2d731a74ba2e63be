#pragma once
// The five animals of the lab, numbered 1 to 5 as the mutation table counts them.

#include <cstddef>
#include <string_view>

namespace lab {

struct Animal {
    std::string_view picture;    // the picture in the row, draggable into the container
    std::string_view tag;        // the picture's Tag, by which a drop knows the animal
    std::string_view nameLabel;  // the name under the picture, hidden while the animal is inside
};

inline constexpr Animal kAnimals[] = {
    {.picture = "Image1", .tag = "1", .nameLabel = "Label2"},  // turtle
    {.picture = "Image2", .tag = "2", .nameLabel = "Label3"},  // elephant
    {.picture = "Image3", .tag = "3", .nameLabel = "Label4"},  // tiger
    {.picture = "Image4", .tag = "4", .nameLabel = "Label5"},  // cow
    {.picture = "Image5", .tag = "5", .nameLabel = "Label6"},  // hedgehog
};

inline constexpr std::size_t kAnimalCount = std::size(kAnimals);

}  // namespace lab
