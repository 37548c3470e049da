/*
 * Times do_hit followed by of_format over 81 varied squares. mixed_square builds each square from
 * its index alone, so the board is the same on every run. The built board serves as a template:
 * every iteration hits a fresh copy, so the damage of one pass does not carry into the next. That
 * copy is made inside the timed loop and is part of the result.
 */
#include "board/rules/HitKind.h"
#include "level/BoardCell.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

// One of each common square: pieces and specials, layered pieces, blockers, stones, chocolate,
// goods, wind and an empty square on jelly.
BoardCell mixed_square(int index) {
    BoardCell c;
    // A starting kind: the blocker, chocolate, stone, goods and empty cases overwrite it, while
    // the others keep it.
    c.kind = index % 6;
    switch (index % 12) {
    case 1:
        c.tool = BoardCell::SPECIAL_ROW + index % 2;
        break;
    case 2:
        c.tool = BoardCell::SPECIAL_BOMB;
        c.bomb_state = BoardCell::BOMB_FRESH;
        break;
    case 3:
        c.lock = 2;
        c.jelly = 1;
        break;
    case 4:
        c.kind = BoardCell::KIND_BLOCKER;
        c.sub_kind = BoardCell::BLOCKER_STONE;
        c.hp = 3;
        c.havetool = 4;
        break;
    case 5:
        c.kind = BoardCell::KIND_BLOCKER;
        c.sub_kind = BoardCell::BLOCKER_STONE4_FIRST + index % 4;
        c.hp = 2;
        break;
    case 6:
        c.kind = BoardCell::KIND_CHOCOLATE;
        c.chocolate_layers = 2;
        break;
    case 7:
        c.kind = BoardCell::KIND_STONE;
        // Squares of this case are 12 apart, so the remainder reaches all five values: 7 gives 2,
        // 19 gives 4, 31 gives 1, 43 gives 3, 55 gives 0.
        c.stone_type = index % 5;
        c.stone_layers = 2;
        break;
    case 8:
        c.kind = BoardCell::KIND_GOODS_12;
        break;
    case 9:
        c.kind = BoardCell::KIND_NONE;
        c.wind = 2;
        break;
    case 10:
        c.kind = BoardCell::KIND_NONE;
        c.jelly = 2;
        break;
    case 11:
        c.oil = 1;
        c.moveoil = 1;
        c.color2 = 3;
        break;
    default:
        break;
    }
    c.of_format();
    return c;
}

void BM_BoardCellHitAndFormat(benchmark::State& state) {
    constexpr std::array<int, 6> kHits{HIT_MATCH, HIT_LINE, HIT_BOMB,
                                       HIT_COLOR, HIT_FISH, HIT_INSTANT};
    std::vector<BoardCell> board;
    // Six full rounds of the twelve cases, then cases 0 to 8 once more.
    for (int i = 0; i < 81; ++i)
        board.push_back(mixed_square(i));
    for (auto _ : state) {
        std::vector<BoardCell> squares = board;
        for (std::size_t i = 0; i < squares.size(); ++i) {
            benchmark::DoNotOptimize(squares[i].do_hit(kHits[i % kHits.size()]));
            squares[i].of_format();
        }
        benchmark::DoNotOptimize(squares.data());
    }
    // One item is one square hit and formatted, so an iteration counts 81.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * board.size()));
}
BENCHMARK(BM_BoardCellHitAndFormat);

} // namespace
