#include "progress/BoosterItem.h"

#include "core/PF.h"

std::vector<BoosterItem> BoosterItem::of_make_all() {
    return {
        {"hammer", "clear one", 1200, 3},        {"bomb", "clear cross region", 1500, 3},
        {"same", "clear same color", 1500, 3},   {"beforelineline", "get 2 lines", 1000, 3},
        {"beforesame", "get one same", 1000, 3}, {"beforebombbomb", "get two bombs", 1200, 3},
    };
}

std::string BoosterItem::of_get_save_line() const {
    const std::string tag = "[" + name + "_csb]";
    return "\n" + tag + PF::tostring(count) + tag + "\n";
}

void BoosterItem::of_load(const std::string& profile_text) {
    const std::string value = PF::key(profile_text, name + "_csb");
    if (!value.empty()) count = PF::to_int64(value);
}
