#include "progress/SavedRecord.h"

#include "core/PF.h"

namespace saved {

std::string read_record(const std::string& name) {
    std::string text = PF::read_string(name);
    return text.size() <= kShortRecord ? std::string() : text;
}

std::int64_t number(const std::string& text, const std::string& key) {
    return PF::to_int64(PF::key(text, key));
}

} // namespace saved
