#include "progress/DailyState.h"

#include "core/BrimoManager.h"
#include "core/PF.h"
#include "core/RandomSource.h"
#include "core/Saturating.h"
#include "progress/SavedRecord.h"

#include <iterator>

namespace {

struct CounterKey {
    const char* key;
    std::int64_t DailyState::*field;
};
// The numeric records in the order of the file.
constexpr CounterKey kNumbers[] = {
    {"_qqq_vvv_kkk_item_0728", &DailyState::goal_1},
    {"_qqq_vvv_kkk_item_0729", &DailyState::goal_2},
    {"_qqq_vvv_kkk_item_0730", &DailyState::goal_3},
    {"_qqq_vvv_kkk_item_0696", &DailyState::goal_4},
    {"_qqq_vvv_kkk_item_0732", &DailyState::levels_ended},
    {"_qqq_vvv_kkk_item_0731", &DailyState::levels_won},
    {"_qqq_vvv_kkk_item_0733", &DailyState::boosters_used},
    {"_qqq_vvv_kkk_item_0723", &DailyState::three_star_wins},
};
constexpr const char* kFlagKey = "_qqq_vvv_kkk_item_0734";

// The goal set when a new day begins, by the value of the draw.
struct DrawnGoal {
    std::int64_t DailyState::*field;
    std::int64_t amount;
};
constexpr DrawnGoal kGoalByDraw[] = {
    {&DailyState::goal_1, 10},
    {&DailyState::goal_2, 7},
    {&DailyState::goal_4, 5},
    {&DailyState::goal_3, 1},
};

std::string file_name() {
    return DailyState::kFilePrefix + PF::tostring(g->of_today_number());
}

// Each record of the day's file is followed by one more line break.
std::string line(const char* key, const std::string& value) {
    return PF::create_key(key, value) + "\n";
}

} // namespace

void DailyState::of_load() {
    const PF::Saved saved = saved::read(file_name());
    // A record that cannot be read begins no day: the zeros stand in and nothing is written.
    if (saved.is_unreadable()) return;
    const std::string& text = saved.text;
    if (text.empty()) return of_begin_day();
    for (const CounterKey& number : kNumbers)
        this->*number.field = saved::number(text, number.key);
    if (PF::key_format(text, kFlagKey) == "true") day_flag = true;
}

void DailyState::of_begin_day() {
    goal_1 = goal_2 = goal_3 = goal_4 = 0;
    const DrawnGoal& goal =
        kGoalByDraw[RandomSource::next_below(static_cast<int>(std::size(kGoalByDraw)))];
    this->*goal.field = goal.amount;
    of_save();
}

void DailyState::of_save() const {
    std::string text;
    for (const CounterKey& number : kNumbers)
        text += line(number.key, PF::tostring(this->*number.field));
    text += line(kFlagKey, day_flag ? "true" : "false");
    PF::write_string(file_name(), text);
}

void DailyState::of_raise(std::int64_t DailyState::*counter) {
    this->*counter = PSat::add(this->*counter, 1);
    of_save();
}
