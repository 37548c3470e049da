/*
 * Checks how of_format brings a square's fields into range and removes combinations that do not
 * belong together. The table rows pass through two routes: formatted runs the setup and then
 * of_format, while expected runs the same setup and then edits the result by hand. Comparing whole
 * squares means that a field the edit does not name must come out unchanged. Rerolling the kind
 * needs random numbers, so it has a test of its own with a scripted source.
 */
#include "level/BoardCell.h"
#include "support/ScriptedRandomTest.h"

#include <functional>

namespace {

using CellSetup = std::function<void(BoardCell&)>;

// The base class is needed because of_format can draw from RandomSource.
class BoardCellFormat : public testsupport::ScriptedRandomTest {};

// A square normalised from its setup; `expect` then changes a copy of the setup square by hand
// into what normalisation must give, so every field is compared.
struct FormatCase {
    const char* name;
    CellSetup setup;
    CellSetup expect;
};

// Starts from a default square, so fields the setup does not touch go into normalisation with
// their defaults.
BoardCell formatted(const CellSetup& setup) {
    BoardCell cell;
    setup(cell);
    cell.of_format();
    return cell;
}

// The order matters: expect edits what setup wrote, and of_format is never called on this route.
BoardCell expected(const FormatCase& c) {
    BoardCell cell;
    c.setup(cell);
    c.expect(cell);
    return cell;
}

// Normalisation ends by making the default type-B chance 1; every expectation includes that.
void rate_b(BoardCell& c) {
    // Left out by rows that set the chance themselves: 20000 comes down to 10000, and 7 stays 7.
    c.new_rate_b = 1;
}

const FormatCase kCases[] = {
    {"default square changes only the type-B chance", [](BoardCell&) {}, rate_b},
    {"out-of-play square with a bomb is stripped, walls and spawner stay",
     [](BoardCell& c) {
         // Map 0 is out of play. The piece goes with its tool, layers, jelly and collect item, but
         // bomb_state is not in the expectation, so it stays 1 although the tool is gone.
         c.map = 0;
         c.kind = 2;
         c.tool = 4;
         c.bomb_state = 1;
         c.lock = 1;
         c.oil = 2;
         c.coin = 1;
         c.jelly = 3;
         c.footcloth = 1;
         c.bar_up = 1;
         c.bar_left = 1;
         c.is_new = 1;
         c.new_type_a = 2;
         c.new_rate_a = 4;
         c.collect_type = 3;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.kind = -1;
         c.tool = 0;
         c.lock = 0;
         c.oil = 0;
         c.coin = 0;
         c.jelly = 0;
         c.footcloth = 0;
         c.collect_type = 0;
     }},
    {"map above 5 is clamped and not in play",
     [](BoardCell& c) {
         // Two rules in a row: 9 is cut to 5, and a square with map 5 then loses its piece.
         c.map = 9;
         c.kind = 1;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.map = 5;
         c.kind = -1;
     }},
    {"clamps of step 1 to 8",
     [](BoardCell& c) {
         // The values lie outside their ranges on either side: jelly 7 drops to 5, covering_row -5
         // rises to -1. Kind 1 itself is valid and keeps the layers, which a chocolate square
         // loses in a later row.
         c.kind = 1;
         c.jelly = 7;
         c.footcloth = -2;
         c.covering_b = 301;
         c.covering_row = -5;
         c.bigstone_hp = 17;
         c.collect_type = 10;
         c.new_type_a = 5;
         c.new_type_b = -2;
         c.new_rate_a = 0;
         c.new_rate_b = 20000;
         c.bottle_color = 6;
         c.bear_height = 10;
         c.charge_tool = 8;
         c.moveoil = 3;
         c.timer = 31;
         c.color2 = 8;
         c.lock = 4;
         c.oil = -1;
         c.coin = 3;
         c.bomb_state = 5;
     },
     [](BoardCell& c) {
         c.jelly = 5;
         c.footcloth = 0;
         c.covering_b = 300;
         c.covering_row = -1;
         c.bigstone_hp = 16;
         c.collect_type = 9;
         // The spawner fields are clamped even though is_new was not set.
         c.new_type_a = 4;
         c.new_type_b = -1;
         c.new_rate_a = 1;
         c.new_rate_b = 10000;
         c.bottle_color = 5;
         c.bear_height = 9;
         c.charge_tool = 7;
         c.moveoil = 2;
         c.timer = 30;
         c.color2 = 7;
         c.lock = 3;
         c.oil = 0;
         c.coin = 2;
         c.bomb_state = 4;
     }},
    {"kind above 13 becomes 13, goods", [](BoardCell& c) { c.kind = 20; },
     [](BoardCell& c) {
         // Higher kinds are cut to 13 and not emptied to -1.
         rate_b(c);
         c.kind = 13;
     }},
    {"spawner without type A has no type B",
     [](BoardCell& c) {
         // Type A stays at its default here, which is enough to drop type B 3 to -1, while the
         // chance of 7 is left as it was.
         c.is_new = 1;
         c.new_type_b = 3;
         c.new_rate_b = 7;
     },
     [](BoardCell& c) { c.new_type_b = -1; }},
    {"havetool 3 becomes 0 under a stone",
     [](BoardCell& c) {
         // Kind 9 with hp is what lets hidden content stay, so the change comes from the value
         // itself. A hidden tool of 3 is rejected to 0, whereas 9 in the next row is cut to the
         // upper limit of 7.
         c.kind = 9;
         c.hp = 2;
         c.havetool = 3;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.havetool = 0;
     }},
    {"havetool 9 becomes 7 under a stone",
     [](BoardCell& c) {
         c.kind = 9;
         c.hp = 2;
         c.havetool = 9;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.havetool = 7;
     }},
    {"haveobstacle Z becomes 0",
     [](BoardCell& c) {
         c.kind = 9;
         c.hp = 1;
         c.haveobstacle = "Z";
     },
     [](BoardCell& c) {
         rate_b(c);
         c.haveobstacle = "0";
     }},
    {"haveobstacle B stays under a stone",
     [](BoardCell& c) {
         // The hidden chocolate of 2 must stay as well, since the expectation names the type-B
         // chance alone.
         c.kind = 9;
         c.hp = 1;
         c.haveobstacle = "B";
         c.havechocolate = 2;
     },
     rate_b},
    {"empty and two-letter obstacle codes become 0",
     [](BoardCell& c) {
         // The code falls back to "0" by itself; the hidden tool 4 beside it stays.
         c.kind = 11;
         c.stone_layers = 1;
         c.haveobstacle = "AB";
         c.havetool = 4;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.haveobstacle = "0";
     }},
    {"hidden content goes from a piece",
     [](BoardCell& c) {
         // A plain piece cannot hide anything, so all three hidden fields go back to their
         // defaults.
         c.kind = 2;
         c.havechocolate = 1;
         c.havetool = 4;
         c.haveobstacle = "B";
     },
     [](BoardCell& c) {
         rate_b(c);
         c.havechocolate = 0;
         c.havetool = 0;
         c.haveobstacle = "0";
     }},
    {"a bottle keeps a hidden special but no chocolate",
     [](BoardCell& c) {
         // Stone type 4 is the bottle: it loses the chocolate but keeps tool 4 and obstacle "C".
         c.kind = 11;
         c.stone_type = 4;
         c.stone_layers = 2;
         c.havechocolate = 1;
         c.havetool = 4;
         c.haveobstacle = "C";
     },
     [](BoardCell& c) {
         rate_b(c);
         c.havechocolate = 0;
     }},
    {"a ghost loses chocolate and moving oil",
     [](BoardCell& c) {
         // Stone type 1 is the ghost.
         c.kind = 11;
         c.stone_type = 1;
         c.stone_layers = 1;
         c.havechocolate = 1;
         c.moveoil = 2;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.havechocolate = 0;
         c.moveoil = 0;
     }},
    {"piece of colour 2 with second colour 2",
     [](BoardCell& c) {
         // A second colour must differ from the piece's own. The clash ends at 1 for colour 2 and
         // also for colour 0 in the next row.
         c.kind = 2;
         c.color2 = 2;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.color2 = 1;
     }},
    {"piece of colour 0 with second colour 0",
     [](BoardCell& c) {
         c.kind = 0;
         c.color2 = 0;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.color2 = 1;
     }},
    {"kind 8 with tool 0 gets the colour bomb", [](BoardCell& c) { c.kind = 8; },
     [](BoardCell& c) {
         // Kind 8 and tool 5 belong together, and the rule works from both ends: here the kind
         // brings the tool, in the next row the tool brings the kind.
         rate_b(c);
         c.tool = 5;
     }},
    {"kind 3 with tool 5 becomes kind 8",
     [](BoardCell& c) {
         c.kind = 3;
         c.tool = 5;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.kind = 8;
     }},
    {"a wheel forces kind 8",
     [](BoardCell& c) {
         c.kind = 1;
         c.tool = 7;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.kind = 8;
     }},
    {"tool 3 becomes a row special",
     [](BoardCell& c) {
         // Tool 3 is not kept on a piece; it turns into 1 and leaves the kind alone.
         c.kind = 4;
         c.tool = 3;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.tool = 1;
     }},
    {"content fields of other kinds go",
     [](BoardCell& c) {
         // Kind 10 is chocolate, so chocolate_layers stays 2 while the fields of stones, blockers
         // and pieces are reset. The hidden tool 2 also stays, since just the hidden chocolate is
         // expected to go.
         c.kind = 10;
         c.chocolate_layers = 2;
         c.sub_kind = 30;
         c.hp = 3;
         c.obstacle_color = 2;
         c.stone_layers = 2;
         c.stone_type = 3;
         c.tool = 4;
         c.lock = 1;
         c.oil = 1;
         c.coin = 1;
         c.havechocolate = 1;
         c.havetool = 2;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.sub_kind = 0;
         c.hp = 0;
         c.obstacle_color = -1;
         c.stone_layers = 0;
         c.stone_type = 0;
         c.tool = 0;
         c.lock = 0;
         c.oil = 0;
         c.coin = 0;
         c.havechocolate = 0;
     }},
    {"empty square loses its collect item", [](BoardCell& c) { c.collect_type = 4; },
     [](BoardCell& c) {
         rate_b(c);
         c.collect_type = 0;
     }},
    {"2x2 stone part with hp 7",
     [](BoardCell& c) {
         // The limit on hp depends on sub_kind: 7 drops to 3 here, and a factory's 9 drops to 4 in
         // the next row. This part loses its colour but keeps the jelly.
         c.kind = 9;
         c.sub_kind = 11;
         c.hp = 7;
         c.obstacle_color = 3;
         c.jelly = 1;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.hp = 3;
         c.obstacle_color = -1;
     }},
    {"factory with hp 9 keeps its colour and loses the jelly",
     [](BoardCell& c) {
         c.kind = 9;
         c.sub_kind = 30;
         c.hp = 9;
         c.obstacle_color = 4;
         c.jelly = 2;
         c.moveoil = 1;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.hp = 4;
         c.jelly = 0;
         c.moveoil = 0;
     }},
    {"firefly of 100 hp and more loses the jelly",
     [](BoardCell& c) {
         // The boundary is 100 hp: 150 costs the square its jelly, and 99 in the next row does
         // not.
         c.kind = 9;
         c.sub_kind = 50;
         c.hp = 150;
         c.jelly = 1;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.jelly = 0;
     }},
    {"firefly below 100 hp keeps the jelly",
     [](BoardCell& c) {
         c.kind = 9;
         c.sub_kind = 50;
         c.hp = 99;
         c.jelly = 1;
     },
     rate_b},
    {"lotus loses its armed hit and colour",
     [](BoardCell& c) {
         // Three things change at once: hp 3 is cut to 2, the armed hit is cleared and the colour
         // returns to -1.
         c.kind = 9;
         c.sub_kind = 90;
         c.hp = 3;
         c.lotus_hit = 1;
         c.obstacle_color = 2;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.hp = 2;
         c.lotus_hit = 0;
         c.obstacle_color = -1;
     }},
    {"blocker range applies whatever the kind",
     [](BoardCell& c) {
         // Kind 3 is no blocker, yet hp and obstacle_color are still checked. The range for
         // sub_kind 0 turns colour 9 into -1, and hp ends at 0.
         c.kind = 3;
         c.sub_kind = 0;
         c.obstacle_color = 9;
         c.hp = 8;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.obstacle_color = -1;
         c.hp = 0;
     }},
    {"road square keeps no jelly",
     [](BoardCell& c) {
         c.kind = 1;
         c.road = 1;
         c.jelly = 2;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.jelly = 0;
     }},
    // The layers over the piece stay: they were tested before the wind emptied it.
    {"wind over a piece empties the square",
     [](BoardCell& c) {
         // The lock stays although its piece is gone. Kind 7 could be rerolled, but the square
         // ends empty whichever colour comes up.
         c.kind = 7;
         c.tool = 1;
         c.wind = 2;
         c.lock = 1;
     },
     [](BoardCell& c) {
         rate_b(c);
         c.kind = -1;
         c.tool = 0;
     }},
};

TEST_F(BoardCellFormat, EachStepOnARepresentativeSquare) {
    // A failing row does not stop the loop; its name tells which one it was.
    for (const FormatCase& c : kCases)
        EXPECT_TRUE(formatted(c.setup) == expected(c)) << c.name;
}

TEST_F(BoardCellFormat, ColorsSixAndSevenAreRerolledAfterTheSecondColor) {
    // The first square takes 10 and the second 9, so the order of the two of_format calls matters.
    // The resulting kinds 4 and 3 equal those numbers modulo 6.
    RandomSource::script({10, 9});
    BoardCell six;
    six.kind = 6;
    six.of_format();
    EXPECT_EQ(six.kind, 4);

    BoardCell seven;
    seven.kind = 7;
    // The reroll gives kind 3, the same as the second colour, and both stay. The check for equal
    // colours ran while the kind was still 7, so it does not set color2 to 1 afterwards.
    seven.color2 = 3;
    seven.of_format();
    EXPECT_EQ(seven.kind, 3);
    EXPECT_EQ(seven.color2, 3);
}

} // namespace
