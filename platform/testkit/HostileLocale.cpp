/*
 * Swaps a number facet into the global C++ locale and puts the replaced locale back on
 * destruction.
 */
#include "platform/testkit/HostileLocale.h"

#include <string>

namespace plat::testkit {
namespace {

class CommaDecimals : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value is the group size, and the last size repeats.
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

// The new locale owns the facet and deletes it.
HostileLocale::HostileLocale()
    : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals))) {}

HostileLocale::~HostileLocale() {
    std::locale::global(previous_);
}

} // namespace plat::testkit
