#include "scene/PanelUp.h"

#include "core/BrimoManager.h"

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
