/*
 * Feeds damaged, random and extreme texts to the reward-task loader and checks that a load always
 * ends with a consistent book. SetUp reads the real table from the source tree and writes a
 * progress text from it, so the damage starts from valid input. load() then puts one pair of texts
 * in place, rebuilds the globals and runs the book's own load and queries. The random source gets
 * a fixed seed before the test body, so a failing round can be repeated.
 */
#include "core/BrimoManager.h"
#include "core/PF.h"
#include "core/RandomSource.h"
#include "platform/runtime/FileUtils.h"
#include "progress/TaskRewardBook.h"
#include "progress/TaskRewardJson.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Pieces that turn a valid text into a damaged one of another shape.
const std::vector<std::string> kTokens = {"[",
                                          "]",
                                          "{",
                                          "}",
                                          "\"",
                                          ",",
                                          ":",
                                          "0",
                                          "-1",
                                          "true",
                                          "1",
                                          "\\",
                                          "null",
                                          "1e999",
                                          "99999999999",
                                          "\"target\"",
                                          "\"have_reward\"",
                                          "\"x\"",
                                          "{}",
                                          "[]",
                                          "\xff",
                                          std::string(1, '\0')};

// The bound is raised to at least 1, and n has to fit in an int.
int below(std::size_t n) {
    return RandomSource::next_below(static_cast<int>(std::max<std::size_t>(n, 1)));
}

// One random damage: cut short, a byte changed, a token put in or a span swapped for one.
std::string mutated(std::string text) {
    // One to four rounds pile up: a later round damages what the earlier ones left.
    const int rounds = 1 + below(4);
    for (int i = 0; i < rounds; ++i) {
        // The position may be one past the last byte, where resize changes nothing and insert
        // appends.
        const std::size_t at = static_cast<std::size_t>(below(text.size() + 1));
        switch (below(4)) {
        case 0:
            text.resize(at);
            break;
        case 1:
            // There is no byte to write at the end position, so such a round leaves the text as it
            // is.
            if (at < text.size()) text[at] = static_cast<char>(below(256));
            break;
        case 2:
            text.insert(at, kTokens[below(kTokens.size())]);
            break;
        default:
            // The span of 0 to 7 bytes may run past the end, as std::string cuts it to what is
            // left. A span of 0 makes this an insert.
            text.replace(at, below(8), kTokens[below(kTokens.size())]);
            break;
        }
    }
    return text;
}

// Gives 0 to 199 bytes, so the empty text is among the inputs.
std::string random_bytes() {
    std::string text(static_cast<std::size_t>(below(200)), '\0');
    for (char& c : text)
        c = static_cast<char>(below(256));
    return text;
}

class TaskRewardFuzzTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        RandomSource::seed(20240131);
        table = plat::FileUtils::get().read_text(std::string(M3_SOURCE_DIR) + "/assets/" +
                                                 TaskRewardBook::kConfigAsset);
        ASSERT_FALSE(table.empty());
        RewardTaskMap star, boxes;
        TaskRewardJson::of_read_table(table, star, boxes);
        ASSERT_FALSE(star.empty());
        // Marks even targets as rewarded, so 20 is written as true and 15 as false and the
        // progress text can hold both values.
        for (auto& [target, task] : star)
            task.have_reward = target % 2 == 0;
        progress = TaskRewardJson::of_write_progress(star, boxes);
    }

    // Loads the book from the texts as the start-up would and checks what it then holds.
    void load(const std::string& table_text, const std::string& progress_text) {
        // Both texts must be in place before the load reads them, and the book is fetched after
        // the rebuild so that it belongs to the new globals.
        asset(TaskRewardBook::kConfigAsset, table_text);
        save(TaskRewardBook::kProgressFile, progress_text);
        BrimoManager::of_rebuild_global();
        TaskRewardBook& book = *g->task_book;
        book.of_load();
        // Whatever the input was, a task must be stored under its own target in both maps.
        for (const RewardTaskMap* tasks : {&book.star_tasks, &book.succ_box_tasks})
            for (const auto& [target, task] : *tasks)
                ASSERT_EQ(task.target, target);
        // The flag and the direct query must agree. The last call has no expected value and only
        // has to return.
        const StarTaskInfo open = book.of_is_star_task_finished();
        ASSERT_EQ(open.all_rewarded == 1, book.is_all_star_task_rewarded());
        book.of_get_max_rewarded_star_target();
    }

    std::string table;
    std::string progress;
};

TEST_F(TaskRewardFuzzTest, DamagedTablesAndProgressFilesNeverBreakTheLoad) {
    for (int i = 0; i < 600; ++i) {
        // One text stays intact while the other is damaged, so a fault in one does not hide how
        // the other is read.
        load(mutated(table), progress);
        load(table, mutated(progress));
        load(random_bytes(), random_bytes());
        // A failed ASSERT inside load() leaves only load(), so the loop has to stop itself.
        if (HasFatalFailure()) return;
    }
}

TEST_F(TaskRewardFuzzTest, DeepNestingAndHugeNumbersLoadAsNothing) {
    // A parser that calls itself for every level could run out of stack on 200000 open brackets.
    const std::string deep(200000, '[');
    const std::string deep_object = [] {
        std::string text;
        for (int i = 0; i < 50000; ++i)
            text += "{\"star\":";
        return text;
    }();
    // The third text is balanced, so it tests depth without a missing end.
    for (const std::string& text : {deep, deep_object, deep + std::string(200000, ']')}) {
        load(text, text);
        EXPECT_TRUE(g->task_book->star_tasks.empty());
    }
    load(R"({"star": [{"target": 1e300}, {"target": -99999999999999999999}, {"target": 2.0}]})",
         R"({"star": [{"target": 1e300, "have_reward": true}]})");
    EXPECT_EQ(g->task_book->star_tasks.size(), 1u)
        << "targets that are no 32-bit integers count as missing";
}

} // namespace
