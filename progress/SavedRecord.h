#pragma once

#include <cstdint>
#include <string>

// Reading the small key-record files of the activity states.
namespace saved {

// A record file no longer than this counts as absent.
constexpr std::size_t kShortRecord = 9;

// The file's text from the writable directory; "" when it is missing or counts as absent.
std::string read_record(const std::string& name);
// The whole number under the key; 0 when the key is missing or empty.
std::int64_t number(const std::string& text, const std::string& key);

} // namespace saved
