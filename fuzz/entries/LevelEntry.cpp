#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/LevelChecks.h"
#include "level/LevelAuthoring.h"
#include "level/LevelLoader.h"
#include "level/LevelModel.h"
#include "level/LevelModelDump.h"

#include <sstream>

namespace fuzz {
namespace {

std::string dumped(const LevelModel& model) {
    std::ostringstream out;
    LevelModelDump::of_write(out, "fuzz", model);
    return out.str();
}

} // namespace

// A level file as the level start reads it: the model built, every square normalised, then the
// whole model written as text; normalising it again changes nothing.
void run_level(const std::string& bytes) {
    FuzzWorld world;
    LevelModel model(bytes);
    model.of_format_all();
    check_level(model);
    const std::string once = dumped(model);
    model.of_format_all();
    check_same(once, dumped(model), "a normalised board stays as it is");
}

// The authoring tools' readers: a tile-map layer into level codes, and the level text encoder,
// whose output the level model must read like any level.
void run_tile_map(const std::string& bytes) {
    FuzzWorld world;
    std::string layer_text;
    LevelLoader::parse_tmx_standard1(layer_text, "map", bytes);
    std::string text = bytes;
    LevelAuthoring::of_create_new_screen_data_encode_level(text);
    LevelModel model(text);
    check_level(model);
}

} // namespace fuzz
