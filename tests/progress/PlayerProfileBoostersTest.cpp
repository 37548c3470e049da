/*
 * Checks the boosters a profile starts with and how a level's config text decides which are
 * offered, which are usable and how the charge works. The config is put together from bracketed
 * records, and a setting left out gets a default. The names carrying a given flag are joined in
 * list order, so one comparison covers all the boosters, including those that should not have it.
 */
#include "progress/PlayerProfile.h"

#include "core/RandomSource.h"

#include <gtest/gtest.h>

namespace {

std::string rec(const std::string& name, const std::string& value) {
    return "[" + name + "]" + value + "[" + name + "]\r\n";
}

std::string flags(PlayerProfile& profile, bool BoosterItem::*flag) {
    std::string names;
    for (const BoosterItem& item : profile.magics)
        if (item.*flag) names += item.name + ",";
    return names;
}

TEST(PlayerProfileBoostersTest, TheSixBoostersAndTheLookUp) {
    PlayerProfile profile;
    ASSERT_EQ(profile.magics.size(), 6u);
    EXPECT_EQ(profile.of_get_magic("same")->price, 1500);
    EXPECT_EQ(profile.of_get_magic("beforebombbomb")->description, "get two bombs");
    // An unknown name still yields a booster, so a null result means that the list is empty, as
    // below.
    EXPECT_EQ(profile.of_get_magic("rocket"), &profile.magics.front()) << "unknown: the first";
    profile.magics.clear();
    EXPECT_EQ(profile.of_get_magic("hammer"), nullptr);
}

TEST(PlayerProfileBoostersTest, TheLevelSaysWhichBoostersAreOfferedAndUsable) {
    PlayerProfile profile;
    // Selected beforehand to show that a level start clears the selection.
    profile.of_get_magic("bomb")->selected = true;
    profile.of_set_level_config(rec("magic_charge_color", "1"));
    EXPECT_EQ(flags(profile, &BoosterItem::usable), "hammer,bomb,");
    // Listed as plain text: "bomb" and "same" occur in the names of the pre-level boosters.
    EXPECT_EQ(flags(profile, &BoosterItem::offered), "bomb,same,beforelineline,beforesame,"
                                                     "beforebombbomb,");
    EXPECT_EQ(flags(profile, &BoosterItem::selected), "");

    // The search looks for a booster's name inside the listed text. "same" occurs in "beforesame",
    // so both are offered, but "beforesame" does not occur in "same", so just one is usable.
    profile.of_set_level_config(rec("magic_gaming", "same") + rec("magic_select", "beforesame") +
                                rec("magic_charge_color", "1"));
    EXPECT_EQ(flags(profile, &BoosterItem::usable), "same,");
    EXPECT_EQ(flags(profile, &BoosterItem::offered), "same,beforesame,");
}

TEST(PlayerProfileBoostersTest, ChargeSettingsAreCorrectedIntoTheirRanges) {
    PlayerProfile profile;
    profile.charge_now = 40;
    // Tool 3 is corrected to 5, and with that tool the given colour 2 gives way to 8. Need and
    // price are left out and take their defaults, and progress already made, 40 here, is reset.
    profile.of_init_magic_charge(rec("magic_charge_use", "false") + rec("magic_charge_tool", "3") +
                                 rec("magic_charge_color", "2"));
    EXPECT_FALSE(profile.charge_on);
    EXPECT_EQ(profile.charge_need, 150);
    EXPECT_EQ(profile.charge_tool, 5);
    EXPECT_EQ(profile.charge_color, 8) << "the colour bomb charges from any colour";
    EXPECT_EQ(profile.charge_price, 100);
    EXPECT_EQ(profile.charge_now, 0);

    // Tool 4 and the given need and price are kept, colour 12 is lowered to 7, and leaving out the
    // use setting switches the charge on.
    profile.of_init_magic_charge(rec("magic_charge_need", "60") + rec("magic_charge_tool", "4") +
                                 rec("magic_charge_color", "12") + rec("magic_charge_price", "30"));
    EXPECT_TRUE(profile.charge_on);
    EXPECT_EQ(profile.charge_need, 60);
    EXPECT_EQ(profile.charge_tool, 4);
    EXPECT_EQ(profile.charge_color, 7);
    EXPECT_EQ(profile.charge_price, 30);

    // Without a colour one is drawn: 11 % 5 = 1. The calls above give a colour and therefore
    // script no draw.
    RandomSource::script({11});
    profile.of_init_magic_charge(rec("magic_charge_tool", "1") + rec("color_count", "5"));
    EXPECT_EQ(profile.charge_color, 11 % 5) << "no colour given: one of the level's colours";
    EXPECT_FALSE(RandomSource::is_scripted());
    // This suite has no fixture to tidy up, and the script is global, so a leftover draw would
    // reach later tests.
    RandomSource::clear_script();
}

} // namespace
