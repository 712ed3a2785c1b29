#pragma once

#include <cstdint>

namespace Zarn {

struct PlaneProperty;

/// Turns a plane's state into the numbers a battle flies with. The spy campaign flies a plane the
/// level prescribes, whose agility, armour and speed come from a computer plane grade.
class PropertyCfg {
public:
    /// Overwrites the turn rate, hit points and speeds of `planeProperty` with those of the
    /// computer plane grade; every other field keeps its value.
    static void ConfigSpyPlane(std::int32_t grade, PlaneProperty& planeProperty);
    // PENDING(battle/modes): ConfigPlane, ConfigPlayer and ConfigAIPlaneWithSimpleAttr, with the
    // unit container's creation of the player's and the computer planes.
};

} // namespace Zarn
