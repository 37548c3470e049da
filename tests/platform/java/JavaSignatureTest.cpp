/*
 * Checks which Java method signatures JavaSignature::parse accepts, what it reads from them, and
 * whether a list of arguments fits the result.
 */
#include "platform/java/JavaSignature.h"

#include <gtest/gtest.h>

namespace {

using plat::JavaSignature;
using plat::JavaType;

struct Parsed {
    const char* text;
    std::vector<JavaType> params;
    JavaType result;
    // GoogleTest finds this overload by argument lookup and shows the signature text for a failing
    // case.
    friend void PrintTo(const Parsed& p, std::ostream* os) { *os << p.text; }
};

class JavaSignatureParse : public ::testing::TestWithParam<Parsed> {};

TEST_P(JavaSignatureParse, ReadsParametersAndResult) {
    const Parsed& p = GetParam();
    const auto signature = JavaSignature::parse(p.text);
    // The test must end here on failure, because the next lines dereference the optional.
    ASSERT_TRUE(signature) << p.text;
    EXPECT_EQ(signature->params(), p.params) << p.text;
    EXPECT_EQ(signature->result(), p.result) << p.text;
}

INSTANTIATE_TEST_SUITE_P(
    InUse, JavaSignatureParse,
    ::testing::Values(
        Parsed{"()V", {}, JavaType::Void},
        Parsed{"(Ljava/lang/String;)V", {JavaType::Text}, JavaType::Void},
        Parsed{"(Ljava/lang/String;J)J", {JavaType::Text, JavaType::Long}, JavaType::Long},
        Parsed{"(Ljava/lang/String;J)V", {JavaType::Text, JavaType::Long}, JavaType::Void},
        Parsed{"()J", {}, JavaType::Long}, Parsed{"()Ljava/lang/String;", {}, JavaType::Text}));

TEST(JavaSignature, RefusesWhatTheBridgeCannotCarry) {
    // Parsing must use up the whole text: "()VV" has a letter left after its result, and "(J" ends
    // before the closing bracket. Void is no parameter, and int, arrays and classes other than
    // String are refused.
    for (const char* text :
         {"", "V", "()", "(V)V", "(I)V", "()I", "(J", "()VV", "(Ljava/lang/String)V",
          "(Ljava/lang/Object;)V", "()Ljava/lang/String;x", "(J)[J"})
        EXPECT_FALSE(JavaSignature::parse(text)) << text;
}

TEST(JavaSignature, ArgumentsMustMatchOneForOne) {
    const auto signature = *JavaSignature::parse("(Ljava/lang/String;J)J");
    EXPECT_TRUE(signature.fits({std::string("a"), std::int64_t{3}}));
    // Order counts as well as type: text goes with std::string and J with std::int64_t, position
    // by position.
    EXPECT_FALSE(signature.fits({std::int64_t{3}, std::string("a")}));
    EXPECT_FALSE(signature.fits({std::string("a")}));
    EXPECT_FALSE(signature.fits({std::string("a"), std::int64_t{3}, std::int64_t{4}}));
    // The count is right here, but an empty value stands for neither type.
    EXPECT_FALSE(signature.fits({std::string("a"), std::monostate{}}));
}

} // namespace
