#include "core/PF.h"
#include "core/RandomSource.h"
#include "platform/runtime/FileUtils.h"
#include "platform/testkit/TempDir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sys/resource.h>

namespace {

using Rows = Matrix<int>;

TEST(PFKey, ReadsBetweenTheFirstTwoTags) {
    struct Case {
        std::string text, name, expected;
    };
    const Case cases[] = {
        {"[a]1[a]\r\n[b]2[b]\r\n", "a", "1"},
        {"[a]1[a]\r\n[b]2[b]\r\n", "b", "2"},
        {"[a]1[a]\r\n[b]2[b]\r\n", "c", ""},
        {"[a]only once", "a", ""},
        {"[a]x[a][a]y[a]", "a", "x"},
        {"[ab]1[ab][b]2[b]", "b", "2"},
        {"[a]\r\n 1\r\n[a]", "a", "\r\n 1\r\n"},
        {"[a][a]", "a", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PF::key(c.text, c.name), c.expected) << c.text;
}

TEST(PFKey, KeyFormatNormalisesTheValue) {
    EXPECT_EQ(PF::key_format("[a]\r\n 1, 2\r\n\t3\r\n[a]", "a"), "1,2\n3");
}

TEST(PFKey, CreateKeyWritesOneEntryPerType) {
    EXPECT_EQ(PF::create_key("n", 5), "[n]5[n]\r\n");
    EXPECT_EQ(PF::create_key("n", std::int64_t{-1234567890123}), "[n]-1234567890123[n]\r\n");
    EXPECT_EQ(PF::create_key("f", 0.5f), "[f]0.5[f]\r\n");
    EXPECT_EQ(PF::create_key("s", std::string("a b")), "[s]a b[s]\r\n");
    EXPECT_EQ(PF::create_key("t", "true"), "[t]true[t]\r\n");
    EXPECT_EQ(PF::create_key("z", "00000000"), "[z]00000000[z]\r\n");
    std::string record = PF::create_key("x", 7) + PF::create_key("y", "v");
    EXPECT_EQ(PF::key(record, "x"), "7");
    EXPECT_EQ(PF::key(record, "y"), "v");
}

TEST(PFKey, TrackLinesWriteOneLinePerType) {
    EXPECT_EQ(PF::create_track_line("s", std::string("a b,c")), "s=a b,c\r\n");
    EXPECT_EQ(PF::create_track_line("l", std::int64_t{-1234567890123}), "l=-1234567890123\r\n");
    EXPECT_EQ(PF::create_track_line("i", 1), "i=1\r\n");
    EXPECT_EQ(PF::create_track_line("b", true), "b=1\r\n");
    EXPECT_EQ(PF::create_track_line("b", false), "b=0\r\n");
    EXPECT_EQ(PF::create_track_line("f", 1.5f), "f=1.5\r\n");
    EXPECT_EQ(PF::create_track_line("__store", "Google Play"), "__store=Google Play\r\n");
    EXPECT_EQ(PF::create_track_line("r", "buytool"), "r=buytool\r\n");
}

// A value cannot end its line, start another one or carry a key-record tag; nothing else of
// it changes.
TEST(PFKey, TrackLineValuesStayOneField) {
    EXPECT_EQ(PF::create_track_line("v", std::string("a\r\nx=1[k]b]\n")), "v=a__x_1_k_b__\r\n");
    EXPECT_EQ(PF::of_plain_field(" \t:;,+-_\xC3\xA9"), " \t:;,+-_\xC3\xA9");
}

TEST(PFText, ToStringForms) {
    EXPECT_EQ(PF::tostring(0.1f), "0.1");
    EXPECT_EQ(PF::tostring(1e-5f), "1e-05");
    EXPECT_EQ(PF::tostring(1234567.0f), "1.23457e+06");
    EXPECT_EQ(PF::tostring(true), "1");
    EXPECT_EQ(PF::tostring(false), "0");
    EXPECT_EQ(PF::tostring(-42), "-42");
    EXPECT_EQ(PF::tostring(static_cast<const char*>(nullptr)), "");
}

TEST(PFText, NumbersIgnoreTheProcessLocale) {
    std::locale previous = std::locale::global(std::locale("C"));
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(PF::tostring(0.5f), "0.5");
    EXPECT_DOUBLE_EQ(PF::to_double("0.5"), 0.5);
    if (german) std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
}

TEST(PFText, TextToNumberReadsLeadingDigits) {
    struct Case {
        std::string text;
        int expected;
    };
    const Case cases[] = {{"12", 12},
                          {" -7x", -7},
                          {"+3", 3},
                          {"abc", 0},
                          {"", 0},
                          {"4.9", 4},
                          {"--1", 0},
                          {"99999999999", 2147483647},
                          {"-99999999999", -2147483647 - 1}};
    for (const auto& c : cases)
        EXPECT_EQ(PF::to_int(c.text), c.expected) << c.text;
    EXPECT_EQ(PF::to_int64("20261231235959"), 20261231235959LL);
    EXPECT_DOUBLE_EQ(PF::to_double(" 2.5e1z"), 25.0);
    EXPECT_DOUBLE_EQ(PF::to_double("x"), 0.0);
}

TEST(PFText, FormatStringCollapsesWhitespace) {
    std::string text = "\n\n 1, 2,\t3\r\n\n\n4\n";
    PF::format_string(text);
    EXPECT_EQ(text, "1,2,3\n4");
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {{" \r\n\t\n", ""},
                          {"a \n \n b", "a\nb"},
                          {"\n\n\na\n\n\n", "a"},
                          {"a\r\n\r\nb\n", "a\nb"},
                          {"x", "x"},
                          {"", ""}};
    for (const auto& c : cases) {
        std::string t = c.text;
        PF::format_string(t);
        EXPECT_EQ(t, c.expected) << c.text;
    }
}

TEST(PFText, ReplaceAllNeverRescansInsertedText) {
    std::string text = "aaa";
    PF::replaceall(text, "a", "aa");
    EXPECT_EQ(text, "aaaaaa");
    std::string same = "abc";
    PF::replaceall(same, "", "x");
    EXPECT_EQ(same, "abc");
    std::string crlf = "1\r\n\r\n2";
    PF::replaceall(crlf, "\r\n", "\n");
    EXPECT_EQ(crlf, "1\n\n2");
    std::string gone = "a--b--";
    PF::replaceall(gone, "--", "");
    EXPECT_EQ(gone, "ab");
}

TEST(PFText, SpiltKeepsEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(PF::spilt("a,b,", ","), (V{"a", "b", ""}));
    EXPECT_EQ(PF::spilt("", ","), (V{""}));
    EXPECT_EQ(PF::spilt(",a", ","), (V{"", "a"}));
    EXPECT_EQ(PF::spilt("a::b", "::"), (V{"a", "b"}));
    EXPECT_EQ(PF::spilt("ab", ""), (V{"a", "b"}));
    EXPECT_EQ(PF::spilt("", ""), V{});
}

TEST(PFMatrix, ParseMatrixFillsFromTheLastLine) {
    EXPECT_EQ(PF::parse_matrix("1,2\n3,4\n", ",", 3, 2, -1), (Rows{{3, 4}, {1, 2}, {-1, -1}}));
    EXPECT_EQ(PF::parse_matrix("1,2,3\n", ",", 1, 2, -1), (Rows{{1, 2}}));
    EXPECT_EQ(PF::parse_matrix("5\n", ",", 1, 2, -1), (Rows{{5, -1}}));
    EXPECT_EQ(PF::parse_matrix("1\r\n\r\n2\r\n3", ",", 2, 1, 0), (Rows{{3}, {2}}));
    EXPECT_EQ(PF::parse_matrix("x,7", ",", 1, 2, 9), (Rows{{0, 7}}));
    EXPECT_EQ(PF::parse_matrix("1,2", ",", 0, 2, 9), Rows{});
    EXPECT_EQ(PF::parse_matrix("1,2", ",", 1, 0, 9), (Rows{{}}));
    EXPECT_EQ(PF::parse_matrix(" \n1", ",", 2, 1, 9), (Rows{{1}, {0}}));
}

TEST(PFMatrix, StringAndPairForms) {
    Matrix<std::string> cells = PF::parse_matrix_string("a,b\nc", ",", 2, 2, "-");
    EXPECT_EQ(cells, (Matrix<std::string>{{"c", "-"}, {"a", "b"}}));
    EXPECT_EQ(PF::parse_matrix_int("5,6\n\n7\n", ",", 0, 0), (Rows{{5, 6}, {7, 0}}));
    EXPECT_EQ(PF::parse_matrix_int("1,2,3\r\n", ",", 9, 9), (Rows{{1, 2}}));
    EXPECT_EQ(PF::create_matrix<double>(2, 1, 0.5), (Matrix<double>{{0.5}, {0.5}}));
    EXPECT_TRUE(PF::create_matrix<int>(-1, 3, 0).empty());
}

TEST(PFMatrix, TiledLayerData) {
    const std::string tmx = "<layer name=\"a\" w=\"2\"><data encoding=\"csv\">\n1,2,\n3,4\n</data>"
                            "<layer name=\"b\"></layer><layer name=\"c\">"
                            "<data encoding=\"csv\">9</data>";
    EXPECT_EQ(PF::key_tmx_matrix(tmx, "a"), "1,2,\n3,4");
    EXPECT_EQ(PF::key_tmx_matrix(tmx, "b"), "9");
    EXPECT_EQ(PF::key_tmx_matrix(tmx, "x"), "");
    EXPECT_EQ(PF::key_tmx_matrix("<layer name=\"a\"> no data", "a"), "");
    EXPECT_EQ(PF::key_tmx_matrix("<layer name=\"a\"><data encoding=\"csv\">1", "a"), "");
}

TEST(PFRandom, SampleDrawsDistinctIndices) {
    EXPECT_TRUE(PF::random_sample(0, 3).empty());
    EXPECT_TRUE(PF::random_sample(3, 0).empty());
    EXPECT_EQ(PF::random_sample(3, 5), (std::vector<int>{0, 1, 2}));
    RandomSource::script({7, 0, 5, 1, 0});
    // pool 0..4: 7%5=2 -> 2; pool 0,1,3,4: 0 -> 0; pool 1,3,4: 5%3=2 -> 4; pool 1,3: 1 -> 3
    EXPECT_EQ(PF::random_sample(5, 5), (std::vector<int>{2, 0, 4, 3, 1}));
    RandomSource::clear_script();
    std::vector<int> drawn = PF::random_sample(5, 5);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4}));
}

class PFFiles : public ::testing::Test {
protected:
    void SetUp() override { plat::FileUtils::get().set_writable_dir(dir.path()); }
    void TearDown() override { plat::FileUtils::get().reset(); }

    std::string disk(const std::string& name) {
        std::ifstream in(dir.path() + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    plat::testkit::TempDir dir;
};

TEST_F(PFFiles, WriteThenReadGivesTheText) {
    EXPECT_EQ(PF::read_string("never_written"), "");
    PF::write_string("_qqq_vvv_kkk_ccc_ddd_0677", "[a]1[a]\r\n");
    EXPECT_EQ(PF::read_string("_qqq_vvv_kkk_ccc_ddd_0677"), "[a]1[a]\r\n");
    PF::write_string("f", "second");
    PF::write_string("f", "x");
    EXPECT_EQ(PF::read_string("f"), "x");
    PF::write_string("nul", std::string("ab\0cd", 5));
    EXPECT_EQ(disk("nul"), "ab");
}

TEST_F(PFFiles, ThreeArgumentFormAddsOneSlash) {
    std::string bare = dir.path().substr(0, dir.path().size() - 1);
    PF::write_string(bare, "a", "1");
    PF::write_string(dir.path(), "b", "2");
    PF::write_string("", "c", "3");
    EXPECT_EQ(disk("a"), "1");
    EXPECT_EQ(disk("b"), "2");
    EXPECT_EQ(PF::read_string("c"), "");
}

TEST_F(PFFiles, FailedWriteKeepsThePreviousContent) {
    PF::write_string("save", "old");
    // A file-size limit makes the write itself fail, also for root.
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    PF::write_string("save", "much longer than four bytes");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous_handler);
    EXPECT_EQ(disk("save"), "old");

    std::filesystem::create_directory(dir.path() + "blocked");
    PF::write_string("blocked", "text");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "blocked"));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "temporary file left behind: " << entry.path();
}

TEST_F(PFFiles, CheckedWriteAnswersWhetherTheNewContentIsInPlace) {
    EXPECT_TRUE(PF::write_string_checked(dir.path(), "save", "new"));
    EXPECT_EQ(disk("save"), "new");
    std::filesystem::create_directory(dir.path() + "blocked");
    EXPECT_FALSE(PF::write_string_checked(dir.path(), "blocked", "text"));
    EXPECT_FALSE(PF::write_string_checked(dir.path(), "../escape", "text"));
    EXPECT_FALSE(PF::write_string_checked(dir.path(), "level/missing_folder", "text"));
    EXPECT_FALSE(PF::write_string_checked("", "save", "text"));
    EXPECT_EQ(disk("save"), "new");
}

TEST_F(PFFiles, RefusesNamesThatLeaveTheWritableDirectory) {
    const std::string refused[] = {
        "",      "/etc/passwd", "../x",      "a/../b",    "a\\b",
        "sub/x", "level/",      "level/a/b", "level/..x", std::string("a\0b", 3)};
    for (const auto& name : refused) {
        EXPECT_FALSE(PF::is_safe_name(name)) << name;
        PF::write_string(name, "data");
        EXPECT_EQ(PF::read_string(name), "") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "../x"));
    std::filesystem::create_directory(dir.path() + "level");
    PF::write_string("level/guanqia_001_0001.level", "L");
    EXPECT_EQ(PF::read_string("level/guanqia_001_0001.level"), "L");
    EXPECT_TRUE(PF::is_safe_name("level_new_order/a.level"));
}

TEST_F(PFFiles, AssetsComeFromTheOverlayThenTheRoots) {
    auto& files = plat::FileUtils::get();
    std::ofstream(dir.path() + "asset.txt") << "disk";
    files.set_search_paths({"/nonexistent", dir.path()});
    EXPECT_EQ(PF::read_asset_string("asset.txt"), "disk");
    files.set_overlay("asset.txt", "memory");
    EXPECT_EQ(PF::read_asset_string("asset.txt"), "memory");
    EXPECT_EQ(PF::read_asset_string(files.full_path("asset.txt")), "memory");
    EXPECT_EQ(PF::read_asset_string("missing"), "");
    EXPECT_EQ(files.full_path("missing"), "");
}

} // namespace
