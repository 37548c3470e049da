/*
 * Checks the two ladders of reward tasks, stars and success boxes, and the three counters kept
 * beside them. The ladders and their rewards come from a table asset, while a progress file adds
 * only the flags that say which rewards were taken. A test first sets up the asset and files, then
 * calls loaded(), which rebuilds the global objects and reads everything again. Order matters in
 * loading: flags are laid over tasks that the table has already created, and a target without a
 * task is not added.
 */
#include "progress/TaskRewardBook.h"
#include "core/BrimoManager.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Small enough to follow by hand: stars at 15, 30 and 45, success boxes at 3 and 8. Most expected
// values below come from these rows.
constexpr const char* kTable = R"({
  "star": [
    {"target": 15, "reward_content": "coin_little,100;hammer,1"},
    {"target": 30, "reward_content": "coin_normal,200;bomb,1"},
    {"target": 45, "reward_content": "coin_big,300;same,1"}
  ],
  "succ_box": [
    {"target": 3, "reward_content": "coin_little,50"},
    {"target": 8, "reward_content": "bomb,2"}
  ]
})";

// The progress file of kTable with every flag false, as the pretty writer lays it out.
constexpr const char* kFreshProgress = R"({
    "star": [
        {
            "target": 15,
            "have_reward": false,
            "reward_content": "coin_little,100;hammer,1"
        },
        {
            "target": 30,
            "have_reward": false,
            "reward_content": "coin_normal,200;bomb,1"
        },
        {
            "target": 45,
            "have_reward": false,
            "reward_content": "coin_big,300;same,1"
        }
    ],
    "succ_box": [
        {
            "target": 3,
            "have_reward": false,
            "reward_content": "coin_little,50"
        },
        {
            "target": 8,
            "have_reward": false,
            "reward_content": "bomb,2"
        }
    ]
})";

// Reduces a ladder to target and flag, so one comparison covers every task and also notices extra
// or lost targets.
std::map<int, bool> flags(const RewardTaskMap& tasks) {
    std::map<int, bool> out;
    for (const auto& [target, task] : tasks)
        out[target] = task.have_reward;
    return out;
}

class TaskRewardBookTest : public testsupport::GameTest {
protected:
    // Every test starts with this table; one that needs another sets the asset again before it
    // calls loaded().
    void SetUp() override { asset(TaskRewardBook::kConfigAsset, kTable); }
    // A book as the start-up loads it.
    TaskRewardBook& loaded() {
        // The rebuild comes first so that the values a test then reads have come through the asset
        // and the files, not from the previous book.
        BrimoManager::of_rebuild_global();
        g->task_book->of_load();
        return *g->task_book;
    }
};

TEST_F(TaskRewardBookTest, TableFillsBothLaddersAndLaterTargetsReplaceEarlierOnes) {
    // Six star elements end up as four tasks. The second 15 replaces the first, so "c" wins over
    // "a". The text "45" and 4294967296, too large for an int, both read as target 0, where "e"
    // replaces "d". The reward 7 is no text and reads as empty, but its task at 60 remains.
    asset(TaskRewardBook::kConfigAsset, R"({"star": [
        {"target": 15, "reward_content": "a"}, {"target": 30, "reward_content": "b"},
        {"target": 15, "reward_content": "c"}, {"target": "45", "reward_content": "d"},
        {"target": 60, "reward_content": 7}, {"target": 4294967296, "reward_content": "e"}],
        "succ_box": [{"target": 3, "reward_content": "x"}]})");
    TaskRewardBook& book = loaded();
    ASSERT_EQ(book.star_tasks.size(), 4u);
    EXPECT_EQ(book.star_tasks[15].reward_content, "c");
    EXPECT_EQ(book.star_tasks[30].reward_content, "b");
    EXPECT_EQ(book.star_tasks[0].reward_content, "e") << "a target of the wrong type is missing";
    EXPECT_EQ(book.star_tasks[60].reward_content, "");
    EXPECT_EQ(book.star_tasks[60].target, 60);
    EXPECT_EQ(book.of_get_succ_box_award(3), "x");
}

TEST_F(TaskRewardBookTest, TableThatIsNoTableGivesEmptyLadders) {
    // The last entry holds a complete object followed by more text, which spoils the whole table
    // and not just the end of it.
    const char* tables[] = {"", "{", "[1, 2]", R"({"star": {"target": 15}, "succ_box": 3})",
                            R"({"star": [{"target": 15}] } trailing)"};
    for (const char* table : tables) {
        asset(TaskRewardBook::kConfigAsset, table);
        TaskRewardBook& book = loaded();
        EXPECT_TRUE(book.star_tasks.empty()) << table;
        EXPECT_TRUE(book.succ_box_tasks.empty()) << table;
        EXPECT_EQ(saved(TaskRewardBook::kProgressFile),
                  "{\n    \"star\": [],\n    \"succ_box\": []\n}")
            << table;
        // The file is created only when it is missing, so one left by this round would be what the
        // next round's check reads.
        std::filesystem::remove(dir_path() + TaskRewardBook::kProgressFile);
    }
}

TEST_F(TaskRewardBookTest, MissingProgressFileIsCreatedFromTheTable) {
    loaded();
    // Compared as text, so the indent, the order of the keys and the order of the targets are all
    // fixed.
    EXPECT_EQ(saved(TaskRewardBook::kProgressFile), kFreshProgress);
}

TEST_F(TaskRewardBookTest, ReadingAListStopsAtItsFirstBadElement) {
    struct Case {
        const char* bad;
        const char* why;
    };
    const Case cases[] = {
        {R"({"target": 0, "have_reward": true})", "a target below 1"},
        {R"({"have_reward": true})", "no target"},
        {R"({"target": "30", "have_reward": true})", "a target that is no integer"},
        {R"({"target": 30, "have_reward": 1})", "a flag that is no boolean"},
        {R"({"target": 30})", "no flag"},
        {R"({"target": 31, "have_reward": true})", "a target the table lacks"},
        {R"([30, true])", "an element that is no object"},
    };
    for (const Case& c : cases) {
        // The bad element stands between two good ones. Target 15 before it is applied and 45
        // after it is not, which separates stopping from merely skipping the element. The success
        // boxes are a list of their own and are still read.
        save(TaskRewardBook::kProgressFile,
             std::string(R"({"star": [{"target": 15, "have_reward": true}, )") + c.bad +
                 R"(, {"target": 45, "have_reward": true}],
                 "succ_box": [{"target": 8, "have_reward": true}]})");
        TaskRewardBook& book = loaded();
        EXPECT_EQ(flags(book.star_tasks),
                  (std::map<int, bool>{{15, true}, {30, false}, {45, false}}))
            << c.why;
        EXPECT_EQ(flags(book.succ_box_tasks), (std::map<int, bool>{{3, false}, {8, true}}))
            << "the other list reads on: " << c.why;
    }
}

TEST_F(TaskRewardBookTest, DamagedProgressFileAppliesNothingAndStaysUntilTheNextSave) {
    // The list and the outer object are never closed. The element for 15 is complete, yet it is
    // not applied, because the text as a whole does not parse.
    const std::string damaged = R"({"star": [{"target": 15, "have_reward": true})";
    save(TaskRewardBook::kProgressFile, damaged);
    TaskRewardBook& book = loaded();
    EXPECT_EQ(flags(book.star_tasks), (std::map<int, bool>{{15, false}, {30, false}, {45, false}}));
    // Loading leaves the damaged text in place and does not write a fresh file over it.
    EXPECT_EQ(saved(TaskRewardBook::kProgressFile), damaged);
}

TEST_F(TaskRewardBookTest, OpenStarBoxAndTheLastRewardedTarget) {
    TaskRewardBook& book = loaded();
    StarTaskInfo open = book.of_is_star_task_finished();
    EXPECT_EQ(open.all_rewarded, 0);
    EXPECT_EQ(open.target, 15);
    EXPECT_EQ(open.wins_needed, 15);
    EXPECT_EQ(open.reward_content, "coin_little,100;hammer,1");
    EXPECT_EQ(book.of_get_max_rewarded_star_target(), 0);

    EXPECT_TRUE(book.of_update_star_task_status(15, true));
    // Rewarding 45 before 30 leaves a gap, which separates the two questions: the open box is the
    // lowest target not yet rewarded, 30, while the highest rewarded one is already 45.
    EXPECT_TRUE(book.of_update_star_task_status(45, true));
    EXPECT_EQ(book.of_is_star_task_finished().target, 30);
    EXPECT_EQ(book.of_get_max_rewarded_star_target(), 45);
    EXPECT_FALSE(book.is_all_star_task_rewarded());
    EXPECT_TRUE(book.of_update_star_task_status(30, true));
    EXPECT_TRUE(book.is_all_star_task_rewarded());
}

TEST_F(TaskRewardBookTest, NoStarTasksCountAsAllRewarded) {
    // The "star" list is absent here, not just empty, and a ladder without tasks has nothing left
    // to reward.
    asset(TaskRewardBook::kConfigAsset, R"({"succ_box": []})");
    const TaskRewardBook& book = loaded();
    const StarTaskInfo info = book.of_is_star_task_finished();
    EXPECT_EQ(info.all_rewarded, 1);
    EXPECT_EQ(info.target, 0);
    EXPECT_EQ(info.wins_needed, 15);
    EXPECT_EQ(info.reward_content, "");
    EXPECT_TRUE(book.is_all_star_task_rewarded());
    EXPECT_EQ(book.of_get_max_rewarded_star_target(), 0);
}

TEST_F(TaskRewardBookTest, UnknownStarTargetChangesNothing) {
    TaskRewardBook& book = loaded();
    // Replacing the file after loading makes any save visible, even one that would write the same
    // flags again.
    save(TaskRewardBook::kProgressFile, "untouched");
    EXPECT_FALSE(book.of_update_star_task_status(16, true));
    EXPECT_EQ(saved(TaskRewardBook::kProgressFile), "untouched");
    // This call returns nothing, so the file is the only sign that the unknown level was ignored.
    book.of_update_succ_box_task_status(4, true);
    EXPECT_EQ(saved(TaskRewardBook::kProgressFile), "untouched");
}

TEST_F(TaskRewardBookTest, SuccessBoxesOfLevelsWithAndWithoutOne) {
    TaskRewardBook& book = loaded();
    EXPECT_TRUE(book.of_is_have_succ_box_award(3));
    EXPECT_EQ(book.of_get_succ_box_award(3), "coin_little,50");
    EXPECT_FALSE(book.of_is_have_succ_box_award(4));
    EXPECT_EQ(book.of_get_succ_box_award(4), "");
    EXPECT_EQ(book.of_get_succ_box_data().size(), 2u);

    book.of_update_succ_box_task_status(3, true);
    // Having an award means that it is there and not yet taken, so the answer changes although the
    // task stays in the ladder.
    EXPECT_FALSE(book.of_is_have_succ_box_award(3));
    EXPECT_EQ(book.of_get_succ_box_award(3), "coin_little,50") << "the award stays readable";
    EXPECT_TRUE(book.of_get_succ_box_data().at(3).have_reward);
}

TEST_F(TaskRewardBookTest, SavedFlagsComeBack) {
    TaskRewardBook& book = loaded();
    book.of_update_star_task_status(15, true);
    book.of_update_star_task_status(30, true);
    book.of_update_succ_box_task_status(8, true);
    // Loading again gives a new book, so these flags can only have come from the file that each
    // update wrote.
    const TaskRewardBook& back = loaded();
    EXPECT_EQ(flags(back.star_tasks), (std::map<int, bool>{{15, true}, {30, true}, {45, false}}));
    EXPECT_EQ(flags(back.succ_box_tasks), (std::map<int, bool>{{3, false}, {8, true}}));
}

// Pointers to members let one loop put each counter through the same steps: read, raise and write.
TEST_F(TaskRewardBookTest, CountersReadTheirFilesAndRaiseThem) {
    struct Counter {
        const char* file;
        int TaskRewardBook::*count;
        void (TaskRewardBook::*raise)();
    };
    const Counter counters[] = {
        {TaskRewardBook::kWinCountFile, &TaskRewardBook::win_count,
         &TaskRewardBook::of_add_win_count},
        {TaskRewardBook::kVideoCountFile, &TaskRewardBook::video_count,
         &TaskRewardBook::of_add_video_count},
        {TaskRewardBook::kMagicUseCountFile, &TaskRewardBook::magic_use_count,
         &TaskRewardBook::of_add_magic_use_count},
    };
    for (const Counter& c : counters) {
        // A negative count in a file is read as 0.
        save(c.file, "-3");
        EXPECT_EQ(loaded().*c.count, 0) << c.file;
        save(c.file, "12");
        TaskRewardBook& book = loaded();
        EXPECT_EQ(book.*c.count, 12) << c.file;
        (book.*c.raise)();
        // Raising a counter writes its file at once, with no separate save.
        EXPECT_EQ(saved(c.file), "13");
    }
    EXPECT_EQ(loaded().of_get_win_count(), 13);
}

// The start-up reads the table before the saved flags, so the flags land on the table's tasks,
// and it reads every counter.
TEST_F(TaskRewardBookTest, StartUpLoadsTableCountersThenProgress) {
    // The file names a single star task and has no "succ_box" list; the other star flags stay
    // false.
    save(TaskRewardBook::kProgressFile, R"({"star": [{"target": 15, "have_reward": true}]})");
    // Three different numbers, so a counter that read another's file would be noticed.
    save(TaskRewardBook::kWinCountFile, "4");
    save(TaskRewardBook::kVideoCountFile, "5");
    save(TaskRewardBook::kMagicUseCountFile, "6");
    BrimoManager::of_rebuild_global();
    // Goes through the full start-up instead of calling of_load() directly, as the other tests do.
    g->of_init();
    const TaskRewardBook& book = *g->task_book;
    EXPECT_EQ(flags(book.star_tasks), (std::map<int, bool>{{15, true}, {30, false}, {45, false}}));
    EXPECT_EQ(book.win_count, 4);
    EXPECT_EQ(book.video_count, 5);
    EXPECT_EQ(book.magic_use_count, 6);
}

} // namespace
