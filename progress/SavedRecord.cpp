/*
 * Reads key-record files through PF and picks single numbers out of their text.
 */
#include "progress/SavedRecord.h"

#include "core/PF.h"

namespace saved {

PF::Saved read(const std::string& name) {
    PF::Saved saved = PF::read_saved(name);
    // An unreadable file keeps its status here, so callers can still tell it from an absent one.
    if (saved.status == PF::SavedStatus::read && saved.text.size() <= kShortRecord) saved = {};
    return saved;
}

std::string read_record(const std::string& name) {
    return read(name).text;
}

std::int64_t number(const std::string& text, const std::string& key) {
    return PF::to_int64(PF::key(text, key));
}

} // namespace saved
