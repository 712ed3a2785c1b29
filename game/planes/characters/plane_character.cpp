/*
 * Reads the value lists of a character row by level. ValueAt serves both lists: it turns a level
 * counted across qualities into a position in the quality's own list, with the help of the top
 * level of the quality below. GetLevel goes the other way for list 1, but gives a place in the
 * list, not a level across qualities.
 */
#include "game/planes/characters/plane_character.h"

#include "game/planes/characters/plane_character_misc_cfg_data.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

float PlaneCharacter::ValueAt(const std::vector<float>& values, std::int32_t level,
                              const PlaneCharacterMiscCfgData& misc) const {
    if (values.empty())
        return 0.0f;
    std::int32_t index = level - 1;
    // C has no quality below it, so its list starts at level 1.
    if (CharQuality != PlaneCharQuality::C) {
        const auto below = static_cast<PlaneCharQuality>(static_cast<std::int32_t>(CharQuality) - 1);
        const std::int32_t m = misc.GetQualityMaxLevel(below);
        // With a top level of 10 below, level 12 becomes 12 - 10 - 1 = 1, the second entry.
        if (level > m)
            index = level - m - 1;
    }
    // The lists are meant to cover the span; outside it the nearest end stands in.
    index = std::clamp(index, 0, static_cast<std::int32_t>(values.size()) - 1);
    return values[static_cast<std::size_t>(index)];
}

float PlaneCharacter::GetValue01(std::int32_t level, const PlaneCharacterMiscCfgData& misc) const {
    return ValueAt(CharValue01List, level, misc);
}

float PlaneCharacter::GetValue02(std::int32_t level, const PlaneCharacterMiscCfgData& misc) const {
    return ValueAt(CharValue02List, level, misc);
}

void PlaneCharacter::GetPlaneCharMinMaxAttr(float& min01, float& max01, float& min02, float& max02) const {
    // The ends are taken in list order without comparing them: -0.1 first and -0.3 last give 0.1
    // and 0.3.
    min01 = CharValue01List.empty() ? 0.0f : std::fabs(CharValue01List.front());
    max01 = CharValue01List.empty() ? 0.0f : std::fabs(CharValue01List.back());
    if (CharValue02List.empty() || PlaneAttrType_2 == Zarn::PlaneAttrType::None) {
        min02 = 0.0f;
        max02 = 0.0f;
        return;
    }
    min02 = std::fabs(CharValue02List.front());
    max02 = std::fabs(CharValue02List.back());
}

bool PlaneCharacter::NeedDispTwoAttr2UI() const {
    return PlaneAttrType_2 != Zarn::PlaneAttrType::None &&
           PlaneAttrType_2 != Zarn::PlaneAttrType::TeammateMTraceAbilityAddArea &&
           PlaneAttrType_2 != Zarn::PlaneAttrType::TeammateCPrecisionAddArea;
}

std::int32_t PlaneCharacter::GetLevel(float value) const {
    // The floats are compared exactly, so the value has to come from the list unrounded; of equal
    // entries the first counts.
    const auto found = std::find(CharValue01List.begin(), CharValue01List.end(), value);
    return found == CharValue01List.end() ? 1 : 1 + static_cast<std::int32_t>(found - CharValue01List.begin());
}

} // namespace Zarn
