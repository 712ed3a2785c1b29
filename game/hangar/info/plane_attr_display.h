#pragma once

#include "game/planes/attributes/plane_attr_type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

class PlaneAttrCalc;

/// How the hangar's pages show a plane: the one set-up of the calculator, the one level and the
/// one way each figure is written, so that the information page, the full list, the hangar's
/// bars and the level-up page show a plane's value alike. The score is the plane profile's
/// (`PlaneProfile::GetPlaneScore`), a whole number wherever it is shown.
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

    /// Sets the calculator to the plane as the player flies it (owned, or on a season trial): its
    /// technology, installed and strengthened equipment and the level `ShownLevel`; any other plane
    /// bare, at the level it comes at.
    static void SetUp(PlaneAttrCalc& calc, const std::string& planeCode);
    /// Whether the pages show the plane with the player's technology and equipment.
    static bool ShowsAsFlown(const std::string& planeCode);
    /// The displayed level of a plane the player flies (a season's theme plane flies higher), else
    /// the level the plane comes at.
    static std::int32_t ShownLevel(const std::string& planeCode);
    /// An attribute's value as the language writes it, with at most two decimals ("1,250", "0.15";
    /// German "1.250", "0,15").
    static std::string FormatValue(float value);
    /// An attribute's value as the hangar's lists show it: the speed in the battle's readout,
    /// its figure and unit ("1,510 km/h" for a plane of speed 210), every other value as
    /// `FormatValue` writes it.
    static std::string FormatAttr(PlaneAttrType type, float value);
    /// The technology progress of the plane: a percentage with at most one decimal ("37.5%", German "37,5 %").
    static std::string FormatTechProgress(const std::string& planeCode);
    /// The plane's special attributes worth listing, in type order, with their gain measured
    /// against `calc`: a relative percentage, or for the flat kinds the difference in points.
    static std::vector<SpecialRow> SpecialRows(const std::string& planeCode, const PlaneAttrCalc& calc);
    /// "+12.5%"; a negative gain keeps its own sign ("-5%"); numbers as the language writes them.
    static std::string FormatGain(float percent);
    /// Types shown even with no special amount; they are left out when they equal the basic value.
    static bool IsAlwaysListed(PlaneAttrType type);
    /// Types whose gain is the difference itself rather than relative to the basic value.
    static bool IsAbsolute(PlaneAttrType type);
};

} // namespace Zarn
