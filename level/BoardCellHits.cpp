/*
 * Applies the hits of a clear record to one square, changing its layers, content and jelly in
 * place. do_clear feeds the hits one by one to do_hit, which spends a hit on an outer layer or
 * passes it to hit_content, where the rule for the content is picked. The bool result steers that
 * loop: false lets the next hit try, even when hp or jelly has already dropped. A bomb leaves in
 * two steps, linked by `active`, `triggered` and `bomb_state`.
 */
#include "board/rules/HitKind.h"
#include "level/BoardCell.h"
#include "level/ClearRecord.h"

#include <algorithm>

// The order of the tests is the order of the layers. With lock 1 and oil 1, a match hit needs
// three calls to reach the content.
bool BoardCell::do_hit(int hit) {
    if (hit == HIT_NONE || wind == 1 || covered == 1) return false;
    if (moveoil > 0) {
        --moveoil;
        return true;
    }
    if (is_blocker(BLOCKER_CHARGE) && hp <= 0) return false;
    if (wind == 2 && (hit == HIT_LINE || hit == HIT_BOMB || hit == HIT_STONE_GROUP)) {
        wind = 1;
        return true;
    }
    if (hit == HIT_INSTANT && hit_instant()) return true;
    // A bomb that has gone off loses its layers at once, so its second hit reaches hit_piece and
    // removes it instead of being spent on a lock.
    if (triggered) {
        lock = 0;
        oil = 0;
        moveoil = 0;
        if (!(is_piece() && tool == SPECIAL_BOMB)) {
            kind = KIND_NONE;
            return true;
        }
        return hit_content(hit);
    }
    if (lock > 0) {
        --lock;
        return true;
    }
    if (oil > 0) {
        --oil;
        return true;
    }
    return hit_content(hit);
}

// An instant hit takes a piece or chocolate whole; a plain movable stone goes too, but the hit
// then carries on as on an empty square.
bool BoardCell::hit_instant() {
    if (is_piece()) {
        kind = KIND_NONE;
        lock = 0;
        oil = 0;
        return true;
    }
    if (kind == KIND_CHOCOLATE) {
        chocolate_layers = 0;
        kind = KIND_NONE;
        return true;
    }
    if (kind == KIND_STONE && (stone_type == STONE_MOVE || stone_type == STONE_MOVE_STATIC ||
                               stone_type == STONE_HARD_MOVE)) {
        kind = KIND_NONE;
        stone_layers = 0;
    }
    return false;
}

bool BoardCell::hit_content(int hit) {
    if (is_piece()) return hit_piece();
    switch (kind) {
    case KIND_BLOCKER:
        return hit_blocker(hit);
    case KIND_CHOCOLATE:
        if (--chocolate_layers <= 0) {
            chocolate_layers = 0;
            kind = KIND_NONE;
        }
        return true;
    case KIND_STONE:
        return hit_stone(hit);
    case KIND_GOODS_12:
    case KIND_GOODS_13:
        if (hit != HIT_MATCH) return false;
        kind = KIND_NONE;
        return true;
    default:
        break;
    }
    const bool takes_jelly = hit == HIT_MATCH || hit == HIT_LINE || hit == HIT_BOMB ||
                             hit == HIT_FISH || hit == HIT_STONE_GROUP;
    // The result stays false although jelly drops, so do_clear goes on: two such hits in one
    // record take jelly from 2 to 0.
    if (takes_jelly && jelly > 0) --jelly;
    return false;
}

// A fresh or double bomb goes off and stays; every other piece leaves. Either way one jelly
// layer goes.
bool BoardCell::hit_piece() {
    const bool goes_off = tool == SPECIAL_BOMB && !force_remove &&
                          (bomb_state == BOMB_FRESH || bomb_state == BOMB_DOUBLE);
    if (goes_off) {
        if (bomb_state == BOMB_FRESH) {
            bomb_state = BOMB_GONE_OFF;
        } else {
            bomb_state = BOMB_DOUBLE_GONE_OFF;
            double_blast = 1;
        }
        // Clearing `active` ends the loop in do_clear, which then refuses further records until
        // the flag is set again.
        active = 0;
        triggered = 1;
    } else {
        kind = KIND_NONE;
    }
    if (jelly > 0) --jelly;
    return true;
}

void BoardCell::remove_blocker() {
    kind = KIND_NONE;
    sub_kind = -1;
}

bool BoardCell::hit_blocker(int hit) {
    if (is_stone4_kind(sub_kind)) {
        // Ordinary hits stop at hp 1, and the last point needs an armed group hit. From hp 3, two
        // ordinary hits land and a third is refused.
        if (hp > 1 && hit != HIT_STONE_GROUP) {
            --hp;
            return true;
        }
        if (hp != 1 || hit != HIT_STONE_GROUP || !final_hit_armed) return false;
        hp = 0;
        remove_blocker();
        return true;
    }
    const bool big_part = is_big4_kind(sub_kind);
    if (big_part || sub_kind == BLOCKER_MUSHROOM) {
        // Here the group hit wears hp as well, so when armed it can take hp from 2 to 1 and remove
        // the part in the same call.
        if (hp > 1) --hp;
        const int group_hit = big_part ? HIT_BIG_STONE_GROUP : HIT_MUSHROOM_GROUP;
        if (hp != 1 || !final_hit_armed || hit != group_hit) return false;
        hp = 0;
        remove_blocker();
        obstacle_color = -1;
        return true;
    }
    switch (sub_kind) {
    case BLOCKER_STONE:
    case BLOCKER_OIL_STONE:
    case BLOCKER_FACTORY:
    case BLOCKER_FIREFLY:
    case BLOCKER_HARDSTONE:
        // A worn blocker returns false, so do_clear passes it the next hit: a hardstone with hp 2
        // is gone after two hits of one record. A factory is held at hp 1 or more and never
        // removed here.
        hp = sub_kind == BLOCKER_FACTORY ? std::max(hp - 1, 1) : hp - 1;
        if (hp > 0) return false;
        remove_blocker();
        return true;
    case BLOCKER_BIGSTONE:
        if (bigstone_anchor != 1 || bigstone_type < 1) return false;
        bigstone_hp = std::max(bigstone_hp - 1, 0);
        return true;
    case BLOCKER_LOTUS:
        if (hp > 0) {
            // `lotus_hit` permits one point of damage and is used up by it; at hp 2 the lotus
            // drops to 1 and needs the flag set again.
            if (!lotus_hit) return false;
            lotus_hit = 0;
            if (--hp > 0) return false;
        }
        remove_blocker();
        return true;
    default:
        return false; // charge blocks, covering parts
    }
}

bool BoardCell::hit_stone(int hit) {
    if (stone_type == STONE_BOTTLE) {
        if (stone_layers >= 2) {
            if (hit != HIT_MATCH) return false;
            if (bottle_color < 0) bottle_color = 0;
        }
    } else if (stone_type != STONE_MOVE && stone_type != STONE_MOVE_STATIC &&
               stone_type != STONE_HARD_MOVE) {
        return false; // a ghost only leaves by the bug rules
    }
    if (--stone_layers <= 0) {
        stone_layers = 0;
        kind = KIND_NONE;
    }
    return true;
}

bool BoardCell::do_clear(const ClearRecord& record) {
    if (!is_playable() || wind == 1 || record.hits.empty() || !active) return false;
    if (kind == KIND_STONE && stone_type == STONE_GHOST) return false;

    const bool bigstone_part = is_blocker(BLOCKER_BIGSTONE);
    const bool lotus = is_blocker(BLOCKER_LOTUS);
    const bool bottle = kind == KIND_STONE && stone_type == STONE_BOTTLE;
    bool any_landed = false;
    int landed_count = 0;
    for (const std::int32_t hit : record.hits) {
        const std::uint8_t active_before = active;
        const bool landed = do_hit(hit);
        if (landed) {
            any_landed = true;
            ++landed_count;
        }
        if (wind == 1 || active != active_before) break;
        // A bigstone takes up to four landed hits per record, while a lotus gets a single try,
        // landed or not.
        if (bigstone_part) {
            if (landed_count >= 4) break;
        } else if (lotus || (landed && (bottle || !triggered))) {
            break;
        }
    }

    // An emptied square drops the marks of its old content; a leftover `triggered` would make
    // do_hit strip the next piece's lock and oil in one hit.
    if (kind < 0) {
        color2 = -1;
        double_blast = 0;
        triggered = 0;
        collect_type = 0;
    } else if (is_piece() && tool == SPECIAL_BOMB &&
               (bomb_state == BOMB_GONE_OFF || bomb_state == BOMB_DOUBLE_GONE_OFF)) {
        color2 = -1;
    }
    return any_landed;
}

// Counts one hit per lock and oil layer: with lock 1 and oil 1 the answer is the hit at index 2,
// or 0 if the record is shorter.
int BoardCell::of_get_hit_after_layers(const ClearRecord& record) const {
    if (!is_playable() || !is_piece() || wind != 0) return 0;
    const auto index = static_cast<std::size_t>(std::max(lock + oil, 0));
    return index < record.hits.size() ? record.hits[index] : 0;
}

int BoardCell::of_get_lock_hit(const ClearRecord& record) const {
    if (!is_playable() || !is_piece() || wind != 0 || lock <= 0 || record.hits.empty()) return 0;
    return record.hits.front();
}
