#pragma once

#include "game/planes/attributes/plane_attr_type.h"

#include <string>
#include <vector>

namespace Zarn {

class PlaneAttrCalc;

/// How the hangar's pages show a plane's attributes: the calculator set up as the player has the
/// plane, and the special attributes as a gain over the basic values.
class PlaneAttrDisplay {
public:
    /// One special attribute shown: its type, the basic and final values and the gain's text.
    struct SpecialRow {
        PlaneAttrType type = PlaneAttrType::None;
        float basic = 0.0f;
        float value = 0.0f;
        /// The gain in percent, or in points for the flat kinds.
        float percent = 0.0f;
        std::string text;
    };

    /// Sets the calculator to the plane with the player's technology, equipment and displayed level
    /// when `asOwned`, else bare at its initial level.
    static void SetUp(PlaneAttrCalc& calc, const std::string& planeCode, bool asOwned);
    /// The plane's special attributes worth listing, in type order, with their gain measured
    /// against `calc`: a relative percentage, or for the flat kinds the difference in points.
    static std::vector<SpecialRow> SpecialRows(const std::string& planeCode, const PlaneAttrCalc& calc);
    /// "+12.5%"; a negative gain keeps its own sign ("-5%").
    static std::string FormatGain(float percent);
    /// Types shown even with no special amount; they are left out when they equal the basic value.
    static bool IsAlwaysListed(PlaneAttrType type);
    /// Types whose gain is the difference itself rather than relative to the basic value.
    static bool IsAbsolute(PlaneAttrType type);
};

} // namespace Zarn
