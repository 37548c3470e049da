/*
 * Pins down the text format of the saved profile, both as bytes on disk and as the fields that
 * come back from it. The helpers build records and booster lines, save() puts them in the
 * profile's file, and of_load() or of_save() then runs on the fixture's profile. Tests of writing
 * look at the raw text through saved(), while round trips go through reloaded(), a second profile
 * that sees only what reached the disk. Loading has two paths: a missing or very short file is
 * replaced by the defaults, and a longer one is parsed without being written.
 */
#include "level/LevelTestText.h"
#include "progress/PlayerProfileFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using leveltext::rec;
using testsupport::PlayerProfileTest;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// All numbered records share this key prefix, so the tests name a field by its four digits alone,
// for example "0707" for money1 and "0711" for lives.
std::string item(const std::string& number, const std::string& value) {
    return rec("_qqq_vvv_kkk_item_" + number, value);
}

// The same tag opens and closes the count, and its leading bracket is part of the match:
// "[same_csb]" does not occur inside "[beforesame_csb]".
std::string booster_line(const std::string& name, const std::string& count) {
    return "\n[" + name + "_csb]" + count + "[" + name + "_csb]\n";
}

// The file a first run writes, byte for byte.
std::string default_file(std::int64_t tiger_time) {
    // The order of records is part of the expected text, because the tests compare the entire
    // file. A new saved field needs its place here as well as in the profile.
    std::string text = item("0707", "100") + item("0710", "0") + item("0711", "5") +
                       item("0700", "0") + item("0703", std::to_string(tiger_time)) +
                       item("0712", "0") + item("0714", "0") + item("0715", "0") +
                       item("0694", "0") + item("0718", "0") + item("0702", "0") +
                       item("0706", "role1") + item("0719", "role1");
    // The boosters follow in the order of the profile's magics, each starting with a count of 1.
    for (const char* name :
         {"hammer", "bomb", "same", "beforelineline", "beforesame", "beforebombbomb"})
        text += booster_line(name, "1");
    return text;
}

TEST_F(PlayerProfileTest, AShortFileIsAFirstRunThatWritesTheDefaults) {
    // Empty and 19 characters are the two ends of the range that counts as a first run; 20
    // characters, tried in a later test, are already parsed.
    for (const std::string& text : {std::string(), std::string(19, 'x')}) {
        save(kProfileFile, text);
        // A new profile for each text keeps the values loaded in the first round from hiding a
        // fault in the second.
        PlayerProfile first;
        first.of_load();
        EXPECT_EQ(first.tiger_time, now()) << "the wheel is ready one cool-down after the start";
        EXPECT_EQ(saved(kProfileFile), default_file(now())) << text.size();
    }
}

TEST_F(PlayerProfileTest, AMissingFileIsAFirstRun) {
    profile.of_load();
    EXPECT_EQ(saved(kProfileFile), default_file(now()));
}

TEST_F(PlayerProfileTest, ALongerFileIsParsedAndAMissingKeyReadsAsZero) {
    // None of the known keys occur in this text, so numbers read as 0. Had it been taken for a
    // first run, there would be 100 coins and 5 lives.
    save(kProfileFile, std::string(20, 'x'));
    profile.of_load();
    EXPECT_EQ(profile.money1, 0) << "a 20-character file is no first run";
    EXPECT_EQ(profile.lives, 0);
    EXPECT_EQ(saved(kProfileFile), std::string(20, 'x')) << "loading does not save";

    save(kProfileFile, item("0711", "3"));
    profile.of_load();
    EXPECT_EQ(profile.lives, 3);
    EXPECT_EQ(profile.money1, 0);
    EXPECT_EQ(profile.tiger_time, 0);
    // Unlike the numbers, a missing role does not become empty but falls back to the first role.
    EXPECT_EQ(profile.role, "role1");
    EXPECT_EQ(profile.role_2, "role1");
    EXPECT_EQ(count_of("same"), 1) << "a booster without its tag keeps its count";
}

TEST_F(PlayerProfileTest, RoleNamesShorterThanThreeWhenFormattedAreTheFirstRole) {
    struct Case {
        std::string stored, role;
    };
    // Spaces, tabs and line ends are removed before the length is measured: " r\t2\r\n" shrinks to
    // "r2", which is too short, while " r o\t3\r\n" becomes "ro3" and is kept.
    for (const Case& c : std::vector<Case>{
             {"ab", "role1"}, {"abc", "abc"}, {" r\t2\r\n", "role1"}, {" r o\t3\r\n", "ro3"}}) {
        save(kProfileFile, item("0706", c.stored) + item("0719", c.stored));
        profile.of_load();
        EXPECT_EQ(profile.role, c.role) << c.stored;
        EXPECT_EQ(profile.role_2, c.role) << c.stored;
    }
}

// The file writer stops at a NUL character, so a role name carrying one from a damaged file
// must not cut off the records and booster lines saved after it.
TEST_F(PlayerProfileTest, ARoleWithANulCharacterNeverCutsTheSaveShort) {
    // The length of 6 is needed to carry the NUL and the text after it; without it the string
    // would end at "ro".
    const std::string damaged = std::string("ro\0le9", 6);
    // Role records sit before the booster lines in a saved file, so the first and last boosters
    // show whether everything behind the roles was written.
    save(kProfileFile, item("0707", "40") + item("0706", damaged) + item("0719", damaged) +
                           booster_line("hammer", "7") + booster_line("beforebombbomb", "8"));
    profile.of_load();
    profile.of_save();
    const PlayerProfile next = reloaded();
    EXPECT_EQ(next.money1, 40);
    EXPECT_EQ(next.role, "role1") << "the name up to its NUL is too short";
    EXPECT_EQ(next.role_2, "role1");
    EXPECT_EQ(next.magics.front().count, 7);
    EXPECT_EQ(next.magics.back().count, 8);
}

TEST_F(PlayerProfileTest, SavingThenLoadingRestoresEverySavedField) {
    // Larger than 32 bits can hold, so a narrower type anywhere on the way to the file and back
    // would change it.
    profile.money1 = 12345678901234;
    profile.money2 = -7;
    profile.lives = 2;
    profile.life_base_time = 1700000123;
    profile.tiger_time = 1700000456;
    profile.discount_end_time = 1700009999;
    profile.life_unlimited_end_time = kMax;
    profile.money_spent = 24.98f;
    profile.continue_by_video = 1;
    profile.shop_open_count = 4;
    profile.buy_try_count = 9;
    profile.role = "role3";
    profile.role_2 = "role2";
    // The counts run 0, 10, 20 and so on, so two boosters swapped on loading would be noticed, and
    // the first proves that a stored 0 is not replaced by the default of 1.
    for (std::size_t i = 0; i < profile.magics.size(); ++i)
        profile.magics[i].count = static_cast<std::int64_t>(i) * 10;
    // Not saved: these come back only through the constructor.
    profile.max_lives = 9;
    profile.life_seconds = 10;
    profile.charge_need = 60;
    profile.video_state = VideoState::rewarded;
    profile.video_start_time = 5;
    profile.buy_state = PurchaseState::pending;
    profile.buy_award = "coin_big,1";
    profile.of_save();

    const PlayerProfile next = reloaded();
    EXPECT_EQ(next.money1, 12345678901234);
    EXPECT_EQ(next.money2, -7);
    EXPECT_EQ(next.lives, 2);
    EXPECT_EQ(next.life_base_time, 1700000123);
    EXPECT_EQ(next.tiger_time, 1700000456);
    EXPECT_EQ(next.discount_end_time, 1700009999);
    EXPECT_EQ(next.life_unlimited_end_time, kMax);
    EXPECT_FLOAT_EQ(next.money_spent, 24.98f);
    EXPECT_EQ(next.continue_by_video, 1);
    EXPECT_EQ(next.shop_open_count, 4);
    EXPECT_EQ(next.buy_try_count, 9);
    EXPECT_EQ(next.role, "role3");
    EXPECT_EQ(next.role_2, "role2");
    for (std::size_t i = 0; i < next.magics.size(); ++i)
        EXPECT_EQ(next.magics[i].count, static_cast<std::int64_t>(i) * 10) << next.magics[i].name;
    // From here on the values are the constructor's, not the ones set above, which shows that
    // these fields never reached the file.
    EXPECT_EQ(next.max_lives, 5);
    EXPECT_EQ(next.life_seconds, 900);
    EXPECT_EQ(next.charge_need, 150);
    EXPECT_EQ(next.video_state, VideoState::none);
    EXPECT_EQ(next.video_start_time, 0);
    EXPECT_EQ(next.buy_state, PurchaseState::idle);
    EXPECT_EQ(next.buy_award, "");
}

TEST_F(PlayerProfileTest, MoneySpentIsWrittenWithSixSignificantDigits) {
    struct Case {
        float spent;
        std::string written;
    };
    // 24.98f has no exact binary form, yet six digits give back "24.98"; 1234.5678f loses its last
    // digits and is rounded to "1234.57".
    for (const Case& c : std::vector<Case>{{0, "0"}, {24.98f, "24.98"}, {1234.5678f, "1234.57"}}) {
        profile.money_spent = c.spent;
        profile.of_save();
        EXPECT_NE(saved(kProfileFile).find(item("0715", c.written)), std::string::npos)
            << c.written;
    }
}

TEST_F(PlayerProfileTest, BoostersAreSavedAsOneLineEachAfterTheRecords) {
    profile.of_get_magic("hammer")->count = 3;
    EXPECT_EQ(profile.of_get_magic("hammer")->of_get_save_line(), "\n[hammer_csb]3[hammer_csb]\n");
    profile.of_save();
    const std::string lines = booster_line("hammer", "3") + booster_line("bomb", "1") +
                              booster_line("same", "1") + booster_line("beforelineline", "1") +
                              booster_line("beforesame", "1") + booster_line("beforebombbomb", "1");
    const std::string text = saved(kProfileFile);
    ASSERT_GT(text.size(), lines.size());
    // Comparing the tail rather than searching for it proves that nothing follows the last
    // booster.
    EXPECT_EQ(text.substr(text.size() - lines.size()), lines);
    // The longer tail adds the second role's record, the last one written, so no text may come
    // between the records and the boosters.
    EXPECT_EQ(text.substr(text.size() - lines.size() - item("0719", "role1").size()),
              item("0719", "role1") + lines);
}

// Damaged numbers read as the C library reads them, but never beyond what the field holds.
TEST_F(PlayerProfileTest, DamagedNumbersReadWithinTheirRange) {
    struct Case {
        std::string coins, spent, continued;
        std::int64_t money1;
        float money_spent;
        std::int64_t continue_by_video;
    };
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    // The coins are read as an integer and stop at the first character that does not fit, so
    // "12abc" gives 12. The continue count accepts a fraction and drops it toward zero: "2.9"
    // gives 2 and "-1.5" gives -1. Values beyond the range, infinities included, stop at its
    // nearest end, and "nan" reads as 0.
    for (const Case& c : std::vector<Case>{
             {"12abc", "2.5x", "2.9", 12, 2.5f, 2},
             {"  -40", "", "-1.5", -40, 0, -1},
             {"99999999999999999999", "1e39", "1e300", kMax, kFloatMax, kMax},
             {"x", "nan", "-1e300", 0, 0, std::numeric_limits<std::int64_t>::min()},
             {"", "inf", "nan", 0, kFloatMax, 0},
             {"1", "1e400", "-1e400", 1, kFloatMax, std::numeric_limits<std::int64_t>::min()},
             {"2", "-1e400", "1e400", 2, -kFloatMax, kMax},
         }) {
        save(kProfileFile,
             item("0707", c.coins) + item("0715", c.spent) + item("0694", c.continued));
        profile.of_load();
        EXPECT_EQ(profile.money1, c.money1) << c.coins;
        EXPECT_EQ(profile.money_spent, c.money_spent) << c.spent;
        EXPECT_EQ(profile.continue_by_video, c.continue_by_video) << c.continued;
    }
}

TEST_F(PlayerProfileTest, ABoosterTagThatIsMissingOrEmptyKeepsTheCount) {
    // The counts are moved away from the default of 1, so a kept 4 can be told from a count that
    // was reset.
    profile.of_get_magic("same")->count = 4;
    profile.of_get_magic("bomb")->count = 4;
    // "hammer" has a value, "bomb" has its tags with nothing between them, and "same" has no line
    // at all.
    save(kProfileFile, item("0707", "1") + booster_line("hammer", "7") + booster_line("bomb", ""));
    profile.of_load();
    EXPECT_EQ(count_of("hammer"), 7);
    EXPECT_EQ(count_of("bomb"), 4);
    EXPECT_EQ(count_of("same"), 4);
    EXPECT_EQ(count_of("beforesame"), 1) << "\"same\" is not read from \"beforesame\"";
}

} // namespace
