#include "core/CallLog.h"

#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Logs take again the room of logs gone before them: a new log must still hold only its own
// records, in order, also once it grows past a room it took or several logs live at once.
TEST(CallLogTest, ALogHoldsOnlyItsOwnRecordsAfterOthersLeftTheirRoom) {
    plat::testkit::Harness harness;
    for (const int left : {0, 3, 100, 5000}) {
        {
            auto gone = std::make_unique<CallLog>();
            for (int i = 0; i < left; ++i)
                gone->add("of_gone", std::to_string(i));
        }
        CallLog small;
        CallLog large;
        EXPECT_TRUE(large.calls().empty()) << left;
        for (int i = 0; i < 3000; ++i) {
            large.add("of_play_movie_box_exp", std::to_string(i));
            if (i % 100 == 0) small.add("of_refresh", std::to_string(i));
        }
        ASSERT_EQ(large.calls().size(), 3000u) << left;
        for (int i = 0; i < 3000; ++i) {
            EXPECT_EQ(large.calls()[i].name, "of_play_movie_box_exp");
            EXPECT_EQ(large.calls()[i].args, std::to_string(i));
        }
        ASSERT_EQ(small.calls_of("of_refresh").size(), 30u) << left;
        EXPECT_EQ(small.calls().back().args, "2900");
        EXPECT_TRUE(large.calls_of("of_gone").empty());
    }
}

TEST(CallLogTest, CopiesAndMovesKeepTheRecords) {
    plat::testkit::Harness harness;
    CallLog log;
    log.add("do_pause");
    log.add("of_show_coin_award", "20");
    CallLog copy = log;
    CallLog moved = std::move(log);
    copy.add("do_finish_end");
    ASSERT_EQ(moved.calls().size(), 2u);
    EXPECT_EQ(moved.calls()[1].args, "20");
    ASSERT_EQ(copy.calls().size(), 3u);
    EXPECT_EQ(copy.calls()[2].name, "do_finish_end");
}

} // namespace
