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
    /// The one-button dialog of the plane's unlock condition.
    static void ShowPlaneLockedPage(const std::string& planeCode);
};

} // namespace Zarn
