#pragma once

#include <locale>

namespace plat::testkit {

// While it lives, the global C++ locale writes numbers as many phones do: ',' as the decimal
// point and '.' between groups of three digits ("1.234.567,5"). Built in the process, so it
// needs no locale installed on the machine; the previous global locale comes back after.
class HostileLocale {
public:
    HostileLocale();
    ~HostileLocale();
    HostileLocale(const HostileLocale&) = delete;
    HostileLocale& operator=(const HostileLocale&) = delete;

private:
    std::locale previous_;
};

} // namespace plat::testkit
