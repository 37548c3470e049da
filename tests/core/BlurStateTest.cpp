/*
 * Builds the manager's blur shader from the package file, from a missing or empty file, and
 * through start-up. The result lives in blur_state, which stays null when the build fails, so code
 * that uses the blur has to check it first.
 */
#include "core/BrimoManager.h"

#include "level/LevelTestText.h"
#include "platform/content/ShaderProgram.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

const std::string kShader = "shader/example_Blur.fsh";

class BlurStateTest : public testsupport::GameTest {};

TEST_F(BlurStateTest, ThePackageShaderBuildsTheBlurWithItsSettings) {
    leveltext::use_package_assets();
    g->of_create_blur_state();
    ASSERT_NE(g->blur_state, nullptr);
    const plat::ShaderProgram& blur = *g->blur_state;
    EXPECT_TRUE(blur.is_linked());
    EXPECT_EQ(blur.of_vertex_source(), plat::ShaderProgram::standard_vertex_source());
    EXPECT_NE(blur.of_fragment_source().find("blurRadius"), std::string::npos);
    EXPECT_EQ(blur.of_uniform("resolution"), (std::vector<float>{200, 200}));
    EXPECT_EQ(blur.of_uniform("blurRadius"), std::vector<float>{1});
    EXPECT_EQ(blur.of_uniform("sampleNum"), std::vector<float>{3});
    EXPECT_EQ(blur.of_attribute(plat::ShaderProgram::kAttributePosition), 0);
}

TEST_F(BlurStateTest, AShaderThatDoesNotBuildLeavesTheBlurEmpty) {
    // The missing file must come first, since asset() then puts an empty one in place. A failed
    // build does not prevent another call.
    g->of_create_blur_state();
    EXPECT_EQ(g->blur_state, nullptr) << "no shader file";
    asset(kShader, "");
    g->of_create_blur_state();
    EXPECT_EQ(g->blur_state, nullptr) << "an empty shader";
}

TEST_F(BlurStateTest, StartUpBuildsTheBlur) {
    asset(kShader, "void main() { gl_FragColor = vec4(1.0); }");
    g->of_init();
    ASSERT_NE(g->blur_state, nullptr);
    // Comparing the source text shows that start-up compiled the file written above.
    EXPECT_EQ(g->blur_state->of_fragment_source(), "void main() { gl_FragColor = vec4(1.0); }");
}

} // namespace
