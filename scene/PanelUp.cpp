#include "scene/PanelUp.h"

#include "core/BrimoManager.h"
#include "level/LevelTargets.h"

namespace {

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ",") + word;
    return text;
}

} // namespace

PanelUp::PanelUp(LayerGame* layer) : layer_game(layer), coin_award(g->coin_award_start) {}

void PanelUp::of_refresh_moves_and_time() {
    calls.add("of_refresh_moves_and_time",
              std::to_string(g->moves_left) + " " + std::to_string(g->time_left));
}

void PanelUp::of_refresh_target(bool count_down, const std::string& name) {
    calls.add("of_refresh_target", std::string(count_down ? "1" : "0") + " " + name);
}

void PanelUp::of_play_target_add(const std::vector<std::string>& pictures, int row, int col) {
    calls.add("of_play_target_add",
              joined(pictures) + " " + std::to_string(row) + " " + std::to_string(col));
}

void PanelUp::of_play_coin_add(int row, int col, int count) {
    if (count > 0) coin_award += count;
    calls.add("of_play_coin_add",
              std::to_string(row) + " " + std::to_string(col) + " " + std::to_string(count));
}

void PanelUp::of_play_role_smile() {
    calls.add("of_play_role_smile");
}

void PanelUp::of_play_role_smile_clap() {
    calls.add("of_play_role_smile_clap");
}

void PanelUp::of_play_fail_bug_up(const std::vector<GridPos>& bugs) {
    std::vector<std::string> squares;
    for (const GridPos& p : bugs)
        squares.push_back(std::to_string(p.row) + ":" + std::to_string(p.col));
    calls.add("of_play_fail_bug_up", joined(squares));
}

void PanelUp::of_on_charge_tool_created() {
    calls.add("of_on_charge_tool_created");
}

float PanelUp::of_get_first_open_target_scale() const {
    const LevelTargets* targets = g->level_targets;
    if (!targets) return 0;
    // The panel's slots are the targets' goal list, one slot per goal.
    for (const TargetItem& slot : targets->of_get_target_list()) {
        if (slot.of_get_left() <= 0) continue;
        if (slot.picture == "f12.png" || slot.picture == "f13.png") return 1.2f;
        if (slot.picture == "target_firefly.png" || slot.picture == "target_bear.png") return 2.0f;
        return 0.8f;
    }
    return 0;
}

void PanelUp::of_show_coin_award() {
    calls.add("of_show_coin_award", std::to_string(coin_award));
}

void PanelUp::of_jump_moves_and_time() {
    calls.add("of_jump_moves_and_time");
}
