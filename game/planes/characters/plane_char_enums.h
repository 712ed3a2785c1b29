#pragma once

#include <cstdint>

namespace Zarn {

/// How a character's effect is shown and lasts. `Always` and `Trigger` share 1: the effect follows
/// its event or condition; 2 restarts a timed effect while its condition holds; 4 acts on the own
/// plane and is handed to teammates while its condition holds.
enum class PlaneCharDispType : std::int32_t {
    Always = 1,
    Trigger = 1,
    TriggerEndByTime = 2,
    SelfAlways_TeamTrigger = 4,
};

/// Where a character acts: everywhere, in offline battles, in online battles.
enum class PlaneCharUseMode : std::int32_t {
    Full = 1,
    Offine = 2,
    Online = 3,
};

/// A character's family; kept with the row for the pages.
enum class PlaneCharType : std::int32_t {
    Maneuver = 1,
    Existence = 2,
    Attack = 3,
    ToGround = 4,
    Command = 5,
    None = 99,
};

/// A character slot of a plane. Only the two active states are stored; the others are derived for
/// slots the plane does not have yet.
enum class CharacterSlotState : std::int32_t {
    Locked = 0,
    CanActivate = 1,
    Activated = 2,
    Developmented = 3,
};

} // namespace Zarn
