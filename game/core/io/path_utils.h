#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// Joins path parts the way the platform does: an absolute part starts over, an empty one is
/// skipped, and one separator goes between the others.
class PathUtils {
public:
    static std::string PathCombine(std::string_view first, std::string_view second);
    static std::string PathCombine(std::string_view first, std::string_view second, std::string_view third);
    static std::string PathCombine(std::string_view first, std::string_view second, std::string_view third,
                                   std::string_view fourth);
    /// The first part joined with each following one in order; empty for an empty list.
    static std::string PathCombine(const std::vector<std::string>& parts);
    /// The path under the application folder, written "Assets/..." with forward slashes.
    static std::string GetRelativeAssetsPath(const std::string& path);
};

} // namespace Zarn
