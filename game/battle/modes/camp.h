#pragma once

#include <cstdint>

namespace Zarn {

/// The two sides of a battle. Offline the player flies for `Blue`.
enum class Camp : std::uint8_t {
    Null = 0,
    Red = 1,
    Blue = 2,
};

/// Who flies a battle unit.
enum class UnitType : std::uint8_t {
    PlayerPlane = 0,
    RemotePlayerPlane = 1,
    AIPlane = 2,
    Etc = 3,
};

/// Sides compare as teammates only when both have a side: two units without one never help
/// each other.
class CampHelper {
public:
    static bool IsTeammate(Camp a, Camp b) { return a != Camp::Null && a == b; }
};

} // namespace Zarn
