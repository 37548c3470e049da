#include "board/view/BoardArrow.h"

#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Sequence.h"

#include <vector>

BoardArrow* BoardArrow::create_with_frame_name(const std::string& frame_name) {
    auto* arrow = new BoardArrow();
    if (!arrow->init_with_frame_name(frame_name)) {
        arrow->release();
        return nullptr;
    }
    arrow->set_anchor_point({0.5f, 0.5f});
    arrow->autorelease();
    return arrow;
}

void BoardArrow::launch(GameBoard* owner, std::initializer_list<plat::Action*> flight,
                        std::function<void()> on_arrive) {
    if (!owner || board) return;
    board = owner;
    ++board->arrows_in_flight;
    if (board->effects) board->effects->of_track_arrow(this);
    arrive = std::move(on_arrive);
    // One sequence of the steps and the landing: a flight of its own inside it would be one
    // more action to step every frame, with the same timing.
    std::vector<plat::Action*> steps(flight);
    steps.push_back(plat::act::call([this] { land(); }));
    steps.push_back(plat::act::remove_self());
    run_action(plat::create<plat::Sequence>(steps));
}

void BoardArrow::land() {
    std::function<void()> done = std::move(arrive);
    arrive = nullptr;
    on_exit();
    if (done) done();
}

void BoardArrow::on_exit() {
    if (!board) return;
    GameBoard* owner = board;
    board = nullptr;
    if (owner->arrows_in_flight > 0) --owner->arrows_in_flight;
    if (owner->effects) owner->effects->of_untrack_arrow(this);
}
