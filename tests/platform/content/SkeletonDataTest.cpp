/*
 * Parses skeleton descriptions from JSON text and checks the queries on bones, slots, skins and
 * animations, then the refusal of inconsistent data as a whole. Loading by path reads through
 * FileUtils and keeps the result in a cache, so a second load of the same path returns the same
 * object.
 */
#include "platform/content/SkeletonData.h"
#include "platform/runtime/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using plat::SkeletonData;

const char* kSample = R"({
  "bones": [ {"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "y": 5},
             {"name": "hand", "parent": "arm", "x": 2, "y": -1} ],
  "slots": [ {"name": "body", "bone": "root", "attachment": "body_a"} ],
  "skins": { "default": {"body": ["body_a"]}, "blue": {"body": ["body_blue"]} },
  "animations": { "act_idle": {"duration": 1.5}, "act_zero": {"duration": 0} }
})";

TEST(SkeletonDataTest, ReadsBonesSlotsSkinsAndAnimations) {
    auto data = SkeletonData::parse(kSample);
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->has_animation("act_idle"));
    EXPECT_FALSE(data->has_animation("act_none"));
    EXPECT_FLOAT_EQ(data->of_duration("act_idle"), 1.5f);
    EXPECT_FLOAT_EQ(data->of_duration("act_none"), 0.f);
    float x = 0, y = 0;
    ASSERT_TRUE(data->of_bone_position("hand", x, y));
    // Positions add up along the parent chain: arm at 10, 5 plus hand at 2, -1 gives 12, 4.
    EXPECT_FLOAT_EQ(x, 12);
    EXPECT_FLOAT_EQ(y, 4);
    EXPECT_FALSE(data->of_bone_position("leg", x, y));
    EXPECT_TRUE(data->has_skin("blue"));
    EXPECT_TRUE(data->has_attachment("blue", "body", "body_blue"));
    EXPECT_TRUE(data->has_attachment("blue", "body", "body_a")); // from the default skin
    // No fallback helps here: there is no red skin, and the default skin lists only body_a.
    EXPECT_FALSE(data->has_attachment("red", "body", "body_blue"));
    EXPECT_EQ(data->of_slots().at(0).attachment, "body_a");
}

TEST(SkeletonDataTest, MalformedDataIsRefused) {
    // The faults include a parent listed after its child, a repeated bone name, a bone without a
    // name, a slot on an unknown bone and a negative duration. A duration of zero, as in kSample,
    // is accepted.
    const char* cases[] = {
        "",
        "[1,2]",
        "{\"bones\": [{\"name\": \"a\", \"parent\": \"later\"}, {\"name\": \"later\"}]}",
        "{\"bones\": [{\"name\": \"a\"}, {\"name\": \"a\"}]}",
        "{\"bones\": [{}]}",
        "{\"slots\": [{\"name\": \"s\", \"bone\": \"none\"}]}",
        "{\"animations\": {\"a\": {\"duration\": -1}}}",
    };
    for (const char* c : cases)
        EXPECT_FALSE(SkeletonData::parse(c)) << c;
}

TEST(SkeletonDataTest, LoadsByPathOnceAndMissingIsNull) {
    auto& files = plat::FileUtils::get();
    files.set_overlay("spine/x.skel", kSample);
    auto a = SkeletonData::load("spine/x.skel", "spine/x.atlas");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->of_atlas(), "spine/x.atlas");
    // The atlas is left out this time, yet the object from the first load comes back.
    EXPECT_EQ(SkeletonData::load("spine/x.skel"), a);
    EXPECT_FALSE(SkeletonData::load("spine/missing.skel"));
    SkeletonData::reset_cache();
    files.reset();
}

} // namespace
