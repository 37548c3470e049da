#include "level/LevelLoader.h"

namespace {

constexpr std::size_t kMinTmxText = 10;
constexpr std::size_t kMinCsv = 3;
constexpr std::size_t kMinCsvRow = 3;

struct TileCode {
    const char* tile;
    const char* code;
};

// Tile numbers of the map editor's tile set and the level codes they stand for.
constexpr TileCode kTileCodes[] = {
    {"4", "0"},  {"5", "1"},  {"6", "2"},  {"7", "3"},  {"8", "4"},   {"9", "5"},
    {"11", "*"}, {"12", "H"}, {"16", "M"}, {"17", "X"}, {"18", "J"},  {"19", "A"},
    {"20", "B"}, {"21", "C"}, {"22", "N"}, {"0", "-1"}, {"10", "-1"},
};

// The level code of one tile number; "" for a tile the set does not name.
std::string tile_code(const std::string& tile) {
    for (const TileCode& entry : kTileCodes)
        if (tile == entry.tile) return entry.code;
    return "";
}

// Rows of at least three characters, each tile replaced by its code and a ",".
std::string coded_rows(const std::string& csv) {
    std::string out;
    for (const std::string& row : PF::spilt(csv, "\n")) {
        if (row.size() < kMinCsvRow) continue;
        if (out.size() >= kMinCsvRow) out += "\n";
        for (const std::string& tile : PF::spilt(row, ","))
            if (!tile.empty()) out += tile_code(tile) + ",";
    }
    return out;
}

} // namespace

void LevelLoader::parse_tmx_standard1(std::string& output, const std::string& layer,
                                      const std::string& tmx) {
    if (tmx.size() < kMinTmxText) return;
    std::string csv = PF::key_tmx_matrix(tmx, layer);
    if (csv.size() < kMinCsv) return;
    if (layer == "symbol" || layer == "color2") {
        csv = coded_rows(csv);
    } else if (layer == "jelly") {
        PF::replaceall(csv, "3", "1");
    } else if (layer == "lock") {
        PF::replaceall(csv, "23", "1");
    }
    if (layer == "map" || layer == "jelly" || layer == "lock") PF::replaceall(csv, ",", "");
    output = std::move(csv);
}
