#pragma once

#include <cstdint>
#include <string>

namespace fuzz {

// Reads one fuzz input as a few leading choice bytes followed by text parts separated by the
// byte 0x1F, which no file of the game holds, so seed files stay whole in the last part.
class FuzzBytes {
public:
    explicit FuzzBytes(const std::string& bytes) : bytes_(bytes) {}

    // The next byte as a choice; 0 once the input is used up.
    std::uint8_t choice() {
        return at_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_++]) : 0;
    }
    // The text up to the next separator (or the end).
    std::string part() {
        const std::size_t end = std::min(bytes_.find(kSeparator, at_), bytes_.size());
        std::string text = bytes_.substr(std::min(at_, bytes_.size()), end - std::min(at_, end));
        at_ = end + 1;
        return text;
    }
    // Everything not read yet.
    std::string rest() const { return at_ < bytes_.size() ? bytes_.substr(at_) : std::string(); }

    static constexpr char kSeparator = '\x1f';

private:
    const std::string& bytes_;
    std::size_t at_ = 0;
};

} // namespace fuzz
