// The mutants' pictures are held apart from the screen, so no scenario can see a store
// entry that no row uses, or a resource name that the Qt host would show as a blank box.

#include "lab/lab_design.h"
#include "lab/mutations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace {

const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path() / "../../assets";

TEST(LabPictureStore, EveryStoredPictureServesExactlyOneMutation)
{
    const auto store = lab::labDesign().pictureStore;
    ASSERT_EQ(store.size(), lab::mutations().size());
    for (const forms::StoredPicture& picture : store) {
        auto rows = std::ranges::count(lab::mutations(), picture.name, &lab::Mutation::picture);
        EXPECT_EQ(rows, 1) << picture.name;
    }
}

TEST(LabPictureStore, EveryMutantPictureIsADistinctFileOfTheAssets)
{
    std::set<std::string> resources;
    for (const forms::StoredPicture& picture : lab::labDesign().pictureStore) {
        std::string resource(picture.resource);
        EXPECT_TRUE(resources.insert(resource).second) << resource << " is stored twice";
        EXPECT_TRUE(resource.starts_with("lab/") && resource.ends_with(".jpg")) << resource;
        EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / resource)) << resource;
    }
}

TEST(LabPictureStore, EveryPictureOnTheScreenIsAFileOfTheAssets)
{
    for (const forms::ControlDesign& control : lab::labDesign().controls) {
        if (control.picture.empty()) continue;
        EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / control.picture)) << control.name;
    }
}

}  // namespace
