/*
 * Drives of_buy_succ with mutated, random, cut-short and very long messages and checks that only
 * an exact product id counts as a purchase. For each message, send() takes the holdings, delivers
 * the text and compares the holdings again. The profile lives on through a whole test, so every
 * check is relative to the state just before that message, not to the starting values. Files are
 * checked once at the end of a test, when stray_files() lists whatever the messages left behind in
 * the writable directory.
 */
#include "progress/PlayerProfileFixture.h"

#include "core/BrimoManager.h"
#include "core/EventTracker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <random>
#include <set>

namespace {

using testsupport::PlayerProfileTest;

// Messages of every kind the Java side sends, and texts that look like names of files.
const std::vector<std::string> kSeeds = {
    "offerwall250",
    "VIDEO_PLAY_SUCC",
    "VIDEO_PLAY_FAIL",
    "ON_AD_CLICK:p:t:n:g:1500000",
    "ON_AD_SHOW:p:t:n:g",
    "ON_PURCHASE_VERIFIED:zorvane.c.0099+:::::+GPA.1+:::::+0.99",
    "ON_ADJUST_USER_INFO_GET:a+:::::+b+:::::+c+:::::+d+:::::+e",
    "SKU_ID_INFOS:zorvane.c.0099:+:US$:+:US$1,099.00\nzorvane.p0.0199:+:€:+:1,99 €",
    "zorvane.c.0099",
    "zorvane.p0.0199",
    "zorvane.p6.8999",
    "../zorvane.c.0099",
    "/tmp/zorvane.c.0099",
    "level/zorvane.c.0099",
    "zorvane.c.0099/..",
    "_qqq_vvv_kkk_ccc_ddd_0689",
};

// The NUL entry is built with an explicit length because a plain "\0" literal would convert to an
// empty string and insert nothing.
const std::string kInserts[] = {
    "offerwall",
    "99999999999999999999999999",
    "-9223372036854775809",
    ":+:",
    "\n",
    "\r\n",
    "/",
    "..",
    "\\",
    std::string(1, '\0'),
    "VIDEO_PLAY_",
    "SKU_ID_INFOS:",
    ":",
    "+:::::+",
    "\xF0\x9F",
    "\xFF",
    "zorvane.c.0099",
};

// Applies zero to four random edits. With zero edits, about one call in five, the seed comes back
// unchanged, and that is how exact product ids keep turning up among the mutated messages.
std::string mutate(const std::string& text, std::mt19937& gen) {
    auto pick = [&](std::size_t n) {
        // Zero is handled apart because n - 1 would wrap around to the largest size_t.
        return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(gen) : 0;
    };
    std::string out = text;
    const int edits = static_cast<int>(pick(5));
    for (int e = 0; e < edits; ++e) {
        switch (pick(4)) {
        case 0:
            if (!out.empty()) out[pick(out.size())] = static_cast<char>(pick(256));
            break;
        case 1:
            out.insert(pick(out.size() + 1), kInserts[pick(std::size(kInserts))]);
            break;
        case 2:
            out.resize(pick(out.size() + 1)); // a prefix cut short
            break;
        default:
            out += std::string(pick(64), static_cast<char>(pick(256)));
            break;
        }
    }
    return out;
}

// Every booster's count and the coins: what a grant changes.
std::vector<std::int64_t> holdings(const PlayerProfile& profile) {
    // Coins must stay at index 0, since send() singles them out there.
    std::vector<std::int64_t> held{profile.money1};
    for (const BoosterItem& item : profile.magics)
        held.push_back(item.count);
    return held;
}

// Compares the whole text, so "zorvane.c.0099/.." or an id with a space after it is no product.
bool is_table_sku(const PlayerProfile& profile, const std::string& message) {
    for (const BuyPoint& row : profile.buy_points)
        if (row.sku == message) return true;
    return false;
}

class PlayerProfileMessageFuzzTest : public PlayerProfileTest {
protected:
    // The files in the writable directory that are not the profile's, the starter pack's
    // marker, a product's count or the tracker's state (the attribution answer saves it).
    std::vector<std::string> stray_files() const {
        std::set<std::string> allowed = {kProfileFile, "_qqq_vvv_kkk_ccc_ddd_0671",
                                         EventTracker::kFileName};
        for (const BuyPoint& row : profile.buy_points)
            allowed.insert(row.sku);
        std::vector<std::string> stray;
        // The walk returns directories as well as files, so a message such as
        // "level/zorvane.c.0099" that created a subdirectory would show up as "level", even though
        // the file's own name is allowed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_path()))
            if (!allowed.count(entry.path().filename().string()))
                stray.push_back(entry.path().string());
        return stray;
    }

    // Sends one message and checks what it may change.
    void send(const std::string& message) {
        const std::vector<std::int64_t> before = holdings(profile);
        const float spent = profile.money_spent;
        // Both states are set again before each message: a purchase left at succeeded by an
        // earlier product would spoil the check below, and a video result is taken only while a
        // video plays.
        profile.buy_state = PurchaseState::pending;
        profile.video_state = VideoState::playing;
        profile.of_buy_succ(message);
        const bool product = is_table_sku(profile, message);
        granted += product;
        EXPECT_EQ(profile.buy_state == PurchaseState::succeeded, product) << message;
        // A product is meant to change coins, boosters and money spent, so the comparisons below
        // apply to other messages only.
        if (product) return;
        std::vector<std::int64_t> after = holdings(profile);
        EXPECT_EQ(profile.money_spent, spent) << message;
        if (message.rfind("offerwall", 0) == 0) {
            EXPECT_GE(after[0], before[0]) << message; // earned coins only ever add
            // With the coins levelled, the last comparison still proves that an offerwall message
            // left the boosters alone.
            after[0] = before[0];
        }
        EXPECT_EQ(after, before) << message;
    }

    int granted = 0;
};

TEST_F(PlayerProfileMessageFuzzTest, MutatedMessagesGrantOnlyExactProductsAndNameNoOtherFile) {
    std::mt19937 gen(20241231);
    for (int round = 0; round < 400; ++round) {
        for (const std::string& seed : kSeeds) {
            send(mutate(seed, gen));
            // One failure ends the test, as the remaining messages, out of 6400, would run on a
            // profile already in a wrong state.
            if (HasFailure()) return;
        }
    }
    // Guards against a run that proves nothing: if no message matched a product, the granting side
    // would never have been tried.
    EXPECT_GT(granted, 0) << "some messages stayed exact products";
    EXPECT_EQ(stray_files(), std::vector<std::string>{});
}

TEST_F(PlayerProfileMessageFuzzTest, RandomBytesAndEveryPrefix) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 300; ++round) {
        std::string text(static_cast<std::size_t>(byte(gen)), '\0');
        for (char& c : text)
            c = static_cast<char>(byte(gen));
        send(text);
    }
    for (const std::string& seed : kSeeds)
        for (std::size_t length = 0; length <= seed.size(); ++length)
            send(seed.substr(0, length));
    // About a million digits, first as an unknown id and then as an offerwall amount far beyond 64
    // bits.
    send(std::string(1 << 20, '9'));
    send("offerwall" + std::string(1 << 20, '9'));
    send("SKU_ID_INFOS:" + std::string(1 << 16, '\n') + std::string(1 << 16, ':'));
    EXPECT_EQ(stray_files(), std::vector<std::string>{});
}

} // namespace
