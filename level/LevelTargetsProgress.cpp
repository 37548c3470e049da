#include "level/LevelTargets.h"

#include <span>

namespace {

constexpr TargetSlot kLineLine[] = {TargetSlot::count_line_line};
constexpr TargetSlot kBombBomb[] = {TargetSlot::count_bomb_bomb};
constexpr TargetSlot kBombLine[] = {TargetSlot::count_bomb_line, TargetSlot::count_bomb,
                                    TargetSlot::count_line};
constexpr TargetSlot kSameLine[] = {TargetSlot::count_same_line};
constexpr TargetSlot kSameBomb[] = {TargetSlot::count_same_bomb, TargetSlot::count_bomb};
constexpr TargetSlot kSameSame[] = {TargetSlot::count_same_same};
constexpr TargetSlot kFishSame[] = {TargetSlot::count_fish_same};

// The progress slots a swap of two specials raises, by swap class, in the order their
// pictures fly.
std::span<const TargetSlot> big_gains(int swap_class) {
    switch (swap_class) {
    case 2:
        return kLineLine;
    case 3:
        return kBombBomb;
    case 4:
        return kBombLine;
    case 6:
        return kSameLine;
    case 7:
        return kSameBomb;
    case 8:
        return kSameSame;
    case 9:
        return kFishSame;
    default:
        return {};
    }
}

} // namespace

bool LevelTargets::of_cal_big(int swap_class) {
    for (TargetSlot slot : big_gains(swap_class))
        raise(slot, 1);
    return true;
}

std::vector<std::string> LevelTargets::of_get_target_play_imgs_big(int swap_class) const {
    std::vector<std::string> pictures;
    for (TargetSlot slot : big_gains(swap_class)) {
        std::string picture = picture_of_progress(slot);
        if (!picture.empty()) pictures.push_back(std::move(picture));
    }
    return pictures;
}
