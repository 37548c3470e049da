#pragma once

#include <string>

namespace testsupport {

// Things that stand where a saved file should be and cannot be read as one: a directory, a
// named pipe (reading it would block), a link that points at itself (opening it fails).
enum class Unreadable { directory, pipe, link_loop };
inline constexpr Unreadable kUnreadableKinds[] = {Unreadable::directory, Unreadable::pipe,
                                                  Unreadable::link_loop};

const char* name_of(Unreadable kind);
void plant(const std::string& path, Unreadable kind);
// The planted thing is still there as it was (nothing was renamed over it).
bool is_planted(const std::string& path, Unreadable kind);

} // namespace testsupport
