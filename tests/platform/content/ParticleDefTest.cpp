/*
 * Loads a particle plist and checks the parsed numbers, the defaults for absent or unusable ones,
 * the shared result of repeated loads, and a missing file.
 */
#include "platform/content/ParticleDef.h"
#include "platform/runtime/FileUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(ParticleDefTest, ReadsTheNumbersAndDefaults) {
    auto& files = plat::FileUtils::get();
    files.set_overlay("particle/p.plist", R"(<plist><dict>
      <key>total</key><integer>500</integer><key>duration</key><real>-1</real>
      <key>start_size</key><real>20</real><key>speed</key><real>nan</real>
      <key>gravity_y</key><real>-10</real><key>texture</key><string>particle/p.png</string>
    </dict></plist>)");
    auto def = plat::ParticleDef::load("particle/p.plist");
    ASSERT_TRUE(def);
    EXPECT_EQ(def->total, 500);
    EXPECT_FLOAT_EQ(def->duration, -1);
    // The plist gives no end_size; the value matches start_size, 20.
    EXPECT_FLOAT_EQ(def->end_size, 20);
    // A speed of nan reads as 0.
    EXPECT_FLOAT_EQ(def->speed, 0);
    EXPECT_FLOAT_EQ(def->gravity_y, -10);
    EXPECT_EQ(def->texture, "particle/p.png");
    EXPECT_EQ(plat::ParticleDef::load("particle/p.plist"), def);
    EXPECT_FALSE(plat::ParticleDef::load("particle/none.plist"));
    // The cache would otherwise keep this definition after its overlay is gone.
    plat::ParticleDef::reset_cache();
    files.reset();
}

} // namespace
