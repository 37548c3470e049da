#pragma once

#include <cstdint>
#include <string>

// Two texture names of which a flag chooses one. The numbers and further texts are carried
// for its users; only their defaults are fixed here.
class DualTextureRecord {
public:
    DualTextureRecord() = default;

    // A copy of the first texture name when use_first is set, else of the second.
    std::string of_get_tex() const { return use_first ? first_texture : second_texture; }

    bool use_first = false;
    std::int64_t value_1 = 1;
    std::int64_t value_2 = 36;
    std::int64_t value_3 = 0;
    std::string first_texture;
    std::string second_texture;
    std::string text_1;
    std::string text_2;
    std::int64_t value_4 = 0;
    std::int64_t value_5 = 0;
};
