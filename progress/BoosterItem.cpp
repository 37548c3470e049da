#include "progress/BoosterItem.h"

std::vector<BoosterItem> BoosterItem::of_make_all() {
    return {
        {"hammer", "clear one", 1200, 3},        {"bomb", "clear cross region", 1500, 3},
        {"same", "clear same color", 1500, 3},   {"beforelineline", "get 2 lines", 1000, 3},
        {"beforesame", "get one same", 1000, 3}, {"beforebombbomb", "get two bombs", 1200, 3},
    };
}
