/*
 * Compares version texts of three dotted numbers. Split checks the form and cuts each text into
 * digit runs without converting them to integers, VersionCompare decides at the first run that
 * differs, and the two yes-or-no methods read the sign of its result.
 */
#include "game/core/io/version_utils.h"

#include "engine/base/errors.h"

#include <array>
#include <string>

namespace Zarn::GameFramework {
namespace {

constexpr int kParts = 3;

/// The three numbers of "\d+.\d+.\d+", compared as digit runs so that no length overflows:
/// leading zeros are dropped, then a longer run is the larger number.
std::array<std::string_view, kParts> Split(std::string_view version) {
    // The parts are views into the caller's text, which must outlive them.
    std::array<std::string_view, kParts> parts;
    std::size_t start = 0;
    for (int i = 0; i < kParts; ++i) {
        std::size_t end = start;
        while (end < version.size() && version[end] >= '0' && version[end] <= '9')
            ++end;
        const bool last = i == kParts - 1;
        if (end == start || (last ? end != version.size() : (end >= version.size() || version[end] != '.')))
            throw engine::ArgumentError("version format not correct");
        std::string_view digits = version.substr(start, end - start);
        // Stops at one digit so that "000" becomes "0" and not an empty run. "1.09.0" and "1.9.0"
        // therefore compare equal.
        while (digits.size() > 1 && digits.front() == '0')
            digits.remove_prefix(1);
        parts[static_cast<std::size_t>(i)] = digits;
        start = end + 1;
    }
    return parts;
}

} // namespace

std::int32_t Utils::VersionCompare(std::string_view a, std::string_view b) {
    const auto left = Split(a);
    const auto right = Split(b);
    for (int i = 0; i < kParts; ++i) {
        const std::string_view x = left[static_cast<std::size_t>(i)];
        const std::string_view y = right[static_cast<std::size_t>(i)];
        // Without leading zeros the longer run is the larger number, as with "10" and "9". Runs of
        // equal length can then be compared character by character.
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        if (const int order = x.compare(y); order != 0)
            return order < 0 ? -1 : 1;
    }
    return 0;
}

bool Utils::BeforVersion(std::string_view a, std::string_view b) {
    return VersionCompare(a, b) < 0;
}
bool Utils::AfterVersion(std::string_view a, std::string_view b) {
    return VersionCompare(a, b) > 0;
}

} // namespace Zarn::GameFramework
