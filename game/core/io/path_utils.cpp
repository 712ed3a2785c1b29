/*
 * Joins path parts as text and rewrites a path relative to the application folder. The longer
 * PathCombine overloads fold their parts from left to right through the two-part one, so its rules
 * for empty and absolute parts hold for them too.
 */
#include "game/core/io/path_utils.h"

#include "engine/device/paths.h"

#include <algorithm>
#include <filesystem>

namespace Zarn {

std::string PathUtils::PathCombine(std::string_view first, std::string_view second) {
    if (second.empty())
        return std::string(first);
    if (first.empty() || second.front() == '/')
        return std::string(second);
    std::string joined(first);
    if (joined.back() != '/')
        joined += '/';
    joined += second;
    return joined;
}

std::string PathUtils::PathCombine(std::string_view first, std::string_view second, std::string_view third) {
    return PathCombine(PathCombine(first, second), third);
}

std::string PathUtils::PathCombine(std::string_view first, std::string_view second, std::string_view third,
                                   std::string_view fourth) {
    return PathCombine(PathCombine(first, second, third), fourth);
}

std::string PathUtils::PathCombine(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts)
        joined = PathCombine(joined, part);
    return joined;
}

std::string PathUtils::GetRelativeAssetsPath(const std::string& path) {
    std::string full = std::filesystem::absolute(path).string();
    const std::string root = std::filesystem::absolute(engine::Paths::ApplicationFolder()).string();
    // Both sides were made absolute so that their beginnings can be compared as text. With the
    // root "/app", "/app/ui/a.png" leaves "/ui/a.png" and becomes "Assets/ui/a.png". A path that
    // does not start with the root is kept whole behind "Assets".
    if (full.starts_with(root))
        full.erase(0, root.size());
    std::replace(full.begin(), full.end(), '\\', '/');
    return "Assets" + full;
}

} // namespace Zarn
