/*
 * Keeps one process-wide hook, piece limit and dead flag, which arming and disarming replace
 * together.
 */
#include "core/SaveSteps.h"

namespace {

struct Seam {
    SaveSteps::Hook hook;
    std::size_t piece = 0;
    bool dead = false;
};

Seam& seam() {
    static Seam s;
    return s;
}

} // namespace

void SaveSteps::arm(Hook hook, std::size_t piece) {
    seam() = Seam{std::move(hook), piece, false};
}

void SaveSteps::disarm() {
    seam() = Seam{};
}

bool SaveSteps::is_stopped_after(Step step) {
    Seam& s = seam();
    // Once dead, the hook is not asked again until the seam is replaced.
    if (!s.dead && s.hook) s.dead = s.hook(step);
    return s.dead;
}

std::size_t SaveSteps::of_piece() {
    return seam().piece;
}
