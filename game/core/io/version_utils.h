#pragma once

#include <cstdint>
#include <string_view>

namespace Zarn::GameFramework {

/// Orders version texts of the form major.minor.patch. The login flow asks it whether the
/// previously installed version predates a one-time upgrade of the local settings.
class Utils {
public:
    /// Negative when `a` orders before `b`, 0 when equal, positive after. Major, minor and patch
    /// are compared as numbers in that order, so 2.10.0 comes after 2.7.0. Either text outside
    /// the form throws `engine::ArgumentError` "version format not correct".
    static std::int32_t VersionCompare(std::string_view a, std::string_view b);
    static bool BeforVersion(std::string_view a, std::string_view b);
    static bool AfterVersion(std::string_view a, std::string_view b);
};

} // namespace Zarn::GameFramework
