#pragma once

#include "core/PF.h"

#include <cstdint>
#include <string>

// Reading the small key-record files of the activity states.
namespace saved {

// A record file no longer than this counts as absent.
constexpr std::size_t kShortRecord = 9;

// The file from the writable directory (PF::read_saved), a short one read as absent: its
// status tells a missing or short file (defaults apply) from one that cannot be read (the
// defaults stand in for this run, and nothing is written over the file).
PF::Saved read(const std::string& name);
// The text of read(name); "" when it is missing, counts as absent or cannot be read.
std::string read_record(const std::string& name);
// The whole number under the key; 0 when the key is missing or empty.
std::int64_t number(const std::string& text, const std::string& key);

} // namespace saved
