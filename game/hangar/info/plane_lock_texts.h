#pragma once

#include "game/planes/catalogue/plane_availability.h"

#include <string>

namespace Zarn {

/// The words for what still locks a plane: the short condition under its name, and the dialog
/// that explains it.
class PlaneLockTexts {
public:
    /// "LevelLock" ... "MedalSLock"; empty for a type without a text (the date type).
    static std::string ConditionKey(PlaneUnlockType type);
    /// "UnlockCond_level" ... "UnlockCond_medalS"; empty for any other type.
    static std::string DialogKey(PlaneUnlockType type);
    /// The condition line under a plane that is not yet unlocked; empty for a type without a text.
    /// A plane that may be bought early says so first, so that its lit price does not sit under
    /// what reads as a lock.
    static std::string ConditionText(PlaneUnlockType type, int argument, bool buyableEarly);
    /// The one-button dialog of the plane's unlock condition.
    static void ShowPlaneLockedPage(const std::string& planeCode);
};

} // namespace Zarn
