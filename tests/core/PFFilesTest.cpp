/*
 * Checks how saved files are written, read and refused, using a real temporary directory as the
 * writable one. A write goes to a temporary file, which is synced, renamed over the target and
 * followed by a sync of the folder, so a failure leaves the old content in place. Reads tell
 * absent from unreadable, and a file found unreadable is protected from later writes. The tests
 * look at the disk directly where PF's own reading could hide a mistake, and an fsync defined here
 * records the order of the syncs.
 */
#include "core/PF.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Log.h"
#include "platform/testkit/TempDir.h"
#include "support/Unreadable.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Paths of the descriptors synced while a test listens (see fsync below).
std::vector<std::string>* synced_paths = nullptr;

} // namespace

// Every fsync of the test program passes here on its way to the C library's, so a test can
// see what was synced.
extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    // RTLD_NEXT finds the next definition after this one, which avoids calling this function
    // again. The static keeps the result, so the lookup happens once.
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    // Null means no test is listening, and the call is simply passed on.
    if (synced_paths) {
        char target[PATH_MAX];
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        // The link under /proc gives the path the descriptor has at this moment, so a file synced
        // before its rename shows up under its temporary name. readlink adds no terminating zero,
        // hence the explicit length below.
        const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
        if (length > 0) synced_paths->emplace_back(target, static_cast<std::size_t>(length));
    }
    // The real sync still runs and its result is returned, so the code under test sees genuine
    // failures.
    return real(fd);
}

namespace {

using testsupport::Unreadable;

// Points the process-wide file utilities at a fresh directory for each test. The reset in TearDown
// keeps that directory from leaking into the next test.
class PFFiles : public ::testing::Test {
protected:
    void SetUp() override { plat::FileUtils::get().set_writable_dir(dir.path()); }
    void TearDown() override { plat::FileUtils::get().reset(); }

    // Reads the bytes without going through PF, in binary mode so line ends stay as written. A
    // missing file gives an empty string.
    std::string disk(const std::string& name) {
        std::ifstream in(dir.path() + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Permission bits of a file of the writable directory.
    unsigned mode_of(const std::string& name) {
        // Zero-initialised, so a failed stat gives mode 0 rather than stray bits. The mask below
        // drops the file-type bits.
        struct stat st {};
        ::stat((dir.path() + name).c_str(), &st);
        return st.st_mode & 07777;
    }

    // Its path ends in a slash, which is why names can be appended to it directly.
    plat::testkit::TempDir dir;
};

TEST_F(PFFiles, WriteThenReadGivesTheText) {
    EXPECT_EQ(PF::read_string("never_written"), "");
    PF::write_string("_qqq_vvv_kkk_ccc_ddd_0677", "[a]1[a]\r\n");
    EXPECT_EQ(PF::read_string("_qqq_vvv_kkk_ccc_ddd_0677"), "[a]1[a]\r\n");
    PF::write_string("f", "second");
    // Shorter than the text before it, so a write that failed to replace the whole file would
    // leave a tail.
    PF::write_string("f", "x");
    EXPECT_EQ(PF::read_string("f"), "x");
    // The text ends at its first zero byte: of the five characters given, only "ab" reaches the
    // disk.
    PF::write_string("nul", std::string("ab\0cd", 5));
    EXPECT_EQ(disk("nul"), "ab");
}

TEST_F(PFFiles, ThreeArgumentFormAddsOneSlash) {
    // The directory without its final slash must lead to the same place as the directory with it.
    std::string bare = dir.path().substr(0, dir.path().size() - 1);
    PF::write_string(bare, "a", "1");
    PF::write_string(dir.path(), "b", "2");
    // An empty directory is not taken as the writable one: nothing can be read back under this
    // name.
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
    // Going over the file-size limit raises SIGXFSZ, which ends the process by default. Ignoring
    // it turns the event into an ordinary write error.
    auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    // Only the soft limit is lowered, so the process may raise it again without privileges.
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    PF::write_string("save", "much longer than four bytes");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler are restored before the checks, because both apply to the whole process
    // and would affect later writes.
    std::signal(SIGXFSZ, previous_handler);
    EXPECT_EQ(disk("save"), "old");

    // A directory under the target's name makes the replacement fail at a later stage than the
    // size limit does, after the content could be written.
    std::filesystem::create_directory(dir.path() + "blocked");
    PF::write_string("blocked", "text");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "blocked"));
    // Covers both failures above: neither may leave its temporary file in the directory.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "temporary file left behind: " << entry.path();
}

TEST_F(PFFiles, CheckedWriteAnswersWhetherTheNewContentIsInPlace) {
    EXPECT_TRUE(PF::write_string_checked(dir.path(), "save", "new"));
    EXPECT_EQ(disk("save"), "new");
    std::filesystem::create_directory(dir.path() + "blocked");
    // Four different reasons for a false answer follow: a directory in the way, an unsafe name, a
    // folder that does not exist, and an empty directory argument.
    EXPECT_FALSE(PF::write_string_checked(dir.path(), "blocked", "text"));
    EXPECT_FALSE(PF::write_string_checked(dir.path(), "../escape", "text"));
    EXPECT_FALSE(PF::write_string_checked(dir.path(), "level/missing_folder", "text"));
    EXPECT_FALSE(PF::write_string_checked("", "save", "text"));
    EXPECT_EQ(disk("save"), "new");
}

TEST_F(PFFiles, RefusesNamesThatLeaveTheWritableDirectory) {
    // The writable directory sits inside the test's own, so a file escaping to its parent
    // would land where only this test looks.
    const std::string inner = dir.path() + "inner/";
    std::filesystem::create_directory(inner);
    // Moves the writable directory one level down, so "../x" would land in the test's own
    // directory, where the check after the loop looks.
    plat::FileUtils::get().set_writable_dir(inner);
    // The last entry needs its explicit length of 3; built from a plain literal it would stop at
    // the zero byte and become the harmless name "a".
    const std::string refused[] = {
        "",      "/etc/passwd", "../x",      "a/../b",    "a\\b",
        "sub/x", "level/",      "level/a/b", "level/..x", std::string("a\0b", 3)};
    for (const auto& name : refused) {
        EXPECT_FALSE(PF::is_safe_name(name)) << name;
        // The refusal has to hold in the write and the read too, not just in the name check.
        PF::write_string(name, "data");
        EXPECT_EQ(PF::read_string(name), "") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "x"));
    // The folder is made by the test, since a write into a missing folder fails instead of
    // creating it.
    std::filesystem::create_directory(inner + "level");
    PF::write_string("level/guanqia_001_0001.level", "L");
    EXPECT_EQ(PF::read_string("level/guanqia_001_0001.level"), "L");
    // The check judges the name alone; this folder was never created.
    EXPECT_TRUE(PF::is_safe_name("level_new_order/a.level"));
}

TEST_F(PFFiles, AssetsComeFromTheOverlayThenTheRoots) {
    auto& files = plat::FileUtils::get();
    std::ofstream(dir.path() + "asset.txt") << "disk";
    // The first root does not exist and is passed over, so the file is found in the second.
    files.set_search_paths({"/nonexistent", dir.path()});
    EXPECT_EQ(PF::read_asset_string("asset.txt"), "disk");
    // The in-memory entry now hides the file of the same name on disk, whether asked for by short
    // name or by full path.
    files.set_overlay("asset.txt", "memory");
    EXPECT_EQ(PF::read_asset_string("asset.txt"), "memory");
    EXPECT_EQ(PF::read_asset_string(files.full_path("asset.txt")), "memory");
    EXPECT_EQ(PF::read_asset_string("missing"), "");
    EXPECT_EQ(files.full_path("missing"), "");
}

TEST_F(PFFiles, ReadSavedTellsAbsentReadAndUnreadableApart) {
    // The log is shared by the whole process, so it is emptied before its lines are counted.
    plat::Log::get().clear();
    PF::write_string("empty", "");
    PF::write_string("kept", "[a]1[a]");
    EXPECT_TRUE(PF::read_saved("missing").is_absent());
    // A missing folder and a refused name both count as absent, not as unreadable.
    EXPECT_TRUE(PF::read_saved("level/missing").is_absent());
    EXPECT_TRUE(PF::read_saved("../escape").is_absent());
    // An empty file is still a file that was read; looking at the text alone could not tell it
    // from a missing one.
    EXPECT_EQ(PF::read_saved("empty").status, PF::SavedStatus::read);
    EXPECT_EQ(PF::read_saved("kept").status, PF::SavedStatus::read);
    EXPECT_EQ(PF::read_saved("kept").text, "[a]1[a]");
    for (Unreadable kind : testsupport::kUnreadableKinds) {
        const std::string name = std::string("bad ") + testsupport::name_of(kind);
        testsupport::plant(dir.path() + name, kind);
        EXPECT_TRUE(PF::read_saved(name).is_unreadable()) << name;
        EXPECT_EQ(PF::read_saved(name).text, "") << name;
        EXPECT_EQ(PF::read_string(name), "") << name;
        EXPECT_TRUE(plat::Log::get().contains(name + " cannot be read")) << name;
    }
    // Each bad file was read three times in the loop, yet the total is 3, so repeated reads of one
    // file do not repeat its log line.
    EXPECT_EQ(plat::Log::get().lines().size(), 3u) << "one line per unreadable file";
    plat::Log::get().clear();
}

TEST_F(PFFiles, AFileFoundUnreadableIsNeverWrittenOver) {
    for (Unreadable kind : testsupport::kUnreadableKinds) {
        const std::string name = testsupport::name_of(kind);
        testsupport::plant(dir.path() + name, kind);
        // This read is what discovers that the file is unreadable; the write after it must then
        // leave the planted item untouched.
        PF::read_saved(name);
        PF::write_string(name, "defaults");
        EXPECT_TRUE(testsupport::is_planted(dir.path() + name, kind)) << name;
        // Once it is gone, the name saves again.
        std::filesystem::remove(dir.path() + name);
        // A read that finds the name absent comes before the write, and from then on saving works
        // as for a new file.
        EXPECT_TRUE(PF::read_saved(name).is_absent()) << name;
        PF::write_string(name, "saved");
        EXPECT_EQ(PF::read_string(name), "saved") << name;
    }
    plat::Log::get().clear();
}

TEST_F(PFFiles, SavedFilesAreNeverReadFromTheAssets) {
    auto& files = plat::FileUtils::get();
    plat::testkit::TempDir assets;
    std::ofstream(assets.path() + "profile") << "asset";
    files.set_search_paths({assets.path()});
    files.set_overlay("profile", "overlay");
    // The overlay is planted under the full path as well as the short name, so neither form of
    // lookup can bring an asset into a saved file.
    files.set_overlay(dir.path() + "profile", "overlay");
    EXPECT_TRUE(PF::read_saved("profile").is_absent());
    PF::write_string("profile", "saved");
    // The overlay entries are still in place here, and the text on disk wins all the same.
    EXPECT_EQ(PF::read_string("profile"), "saved");
}

TEST_F(PFFiles, ARelativeWritableDirectoryStaysWhereItWasSet) {
    auto& files = plat::FileUtils::get();
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    std::filesystem::create_directories("saves/run");
    // The relative path is turned into an absolute one at this moment. If it were resolved at each
    // use, the read after the change of directory below would look elsewhere.
    files.set_writable_dir("saves/run");
    PF::write_string("profile", "saved");
    std::filesystem::current_path(previous);
    EXPECT_EQ(files.writable_dir(), dir.path() + "saves/run/");
    EXPECT_EQ(PF::read_string("profile"), "saved");
    EXPECT_EQ(disk("saves/run/profile"), "saved");
}

TEST_F(PFFiles, AReplacedFileKeepsItsPermissionBits) {
    // Fixes the umask, so a new file gets 0666 without 022, which is 0644, whatever the
    // environment had set.
    const mode_t umask_before = ::umask(022);
    PF::write_string("new", "1");
    EXPECT_EQ(mode_of("new"), 0644u) << "a new file as a plain write makes it";
    // None of these equals 0644, so a replacement that took the bits of a newly created file would
    // be noticed.
    for (unsigned mode : {0600u, 0640u, 0604u}) {
        ::chmod((dir.path() + "new").c_str(), mode);
        PF::write_string("new", "2");
        EXPECT_EQ(mode_of("new"), mode);
    }
    ::umask(umask_before);
    EXPECT_EQ(disk("new"), "2");
}

TEST_F(PFFiles, TheFolderIsSyncedAfterTheRename) {
    std::filesystem::create_directory(dir.path() + "level");
    for (const std::string name : {"profile", "level/guanqia_001_0001.level"}) {
        std::vector<std::string> synced;
        // Listening covers just the one write. The pointer must be cleared before the vector it
        // points to goes out of scope.
        synced_paths = &synced;
        PF::write_string(name, "text");
        synced_paths = nullptr;
        // parent_path carries no trailing slash, which matches the form the link under /proc gives
        // for a folder.
        const std::string folder = std::filesystem::path(dir.path() + name).parent_path();
        ASSERT_EQ(synced.size(), 2u) << name;
        // The path was recorded during the sync, so seeing the temporary name here proves that the
        // content was synced before the rename.
        EXPECT_EQ(synced[0], dir.path() + PF::temp_name(name)) << "the content first";
        EXPECT_EQ(synced[1], folder) << "then the folder that holds the new name";
    }
}

TEST_F(PFFiles, AWriteRemovesTheTemporaryAnInterruptedOneLeft) {
    std::filesystem::create_directory(dir.path() + "level");
    for (const std::string name : {"profile", "level/guanqia_001_0001.level"}) {
        // The temporary name depends on the target alone, so a later write of the same target
        // meets the leftover and can clear it away.
        const std::string leftover = PF::temp_name(name);
        std::ofstream(dir.path() + leftover) << "half";
        // Belongs to a target with a similar name; the write must not sweep up every temporary
        // file in the folder.
        std::ofstream(dir.path() + PF::temp_name(name + "2")) << "another target's";
        PF::write_string(name, "whole");
        EXPECT_EQ(disk(name), "whole");
        EXPECT_FALSE(std::filesystem::exists(dir.path() + leftover)) << leftover;
        EXPECT_TRUE(std::filesystem::exists(dir.path() + PF::temp_name(name + "2")));
    }
}

TEST_F(PFFiles, NamesNearTheLengthLimitStillSave) {
    // The limit is asked of the file system in use rather than assumed.
    const std::size_t limit =
        static_cast<std::size_t>(::pathconf(dir.path().c_str(), _PC_NAME_MAX));
    // With a limit of 255 these are 243, 254 and 255 characters. At such lengths a suffix added to
    // the name would no longer fit.
    for (std::size_t length : {limit - 12, limit - 1, limit}) {
        const std::string name(length, 'n');
        PF::write_string(name, "saved");
        EXPECT_EQ(PF::read_string(name), "saved") << length;
    }
    // The temporary name has one fixed length however long the target is, which is why a name at
    // the limit can still be saved.
    EXPECT_EQ(PF::temp_name(std::string(limit, 'n')).size(), PF::temp_name("n").size());
    EXPECT_NE(PF::temp_name("a"), PF::temp_name("b"));
    // Staying in the target's folder keeps the rename within one directory.
    EXPECT_EQ(PF::temp_name("level/a").rfind("level/", 0), 0u) << "beside its target";
}

} // namespace
