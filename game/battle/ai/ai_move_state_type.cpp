/*
 * Translates manoeuvre types to the names used in the tables and back, through one array indexed
 * by the enum's number.
 */
#include "game/battle/ai/ai_move_state_type.h"

#include <array>

namespace Zarn {

namespace {

// The order must follow the enum exactly, with `unknown` at 0: index 13 is "mid_leftHoriz" and
// index 39 is "near_leftCircle". A swapped pair would silently give rows the wrong manoeuvre.
constexpr std::array<std::string_view, 49> kNames{
    "unknown",          "far_top",          "far_topLeft",       "far_topRight",     "far_down",
    "far_downLeft",     "far_downRight",    "far_leftHoriz",     "far_leftHorizIn",  "far_leftHorizOut",
    "far_rightHoriz",   "far_rightHorizIn", "far_rightHorizOut", "mid_leftHoriz",    "mid_leftHorizIn",
    "mid_leftHorizOut", "mid_leftTop",      "mid_leftTopIn",     "mid_leftTopOut",   "mid_leftDown",
    "mid_leftDownIn",   "mid_leftDownOut",  "mid_rightHoriz",    "mid_rightHorizIn", "mid_rightHorizOut",
    "mid_rightTop",     "mid_rightTopIn",   "mid_rightTopOut",   "mid_rightDown",    "mid_rightDownIn",
    "mid_rightDownOut", "mid_top",          "mid_topIn",         "mid_topOut",       "mid_down",
    "mid_downIn",       "mid_downOut",      "mid_lateralOut",    "mid_backOut",      "near_leftCircle",
    "near_leftSpiral",  "near_leftFlee",    "near_rightCircle",  "near_rightSpiral", "near_rightFlee",
    "near_lateralOut",  "near_backOut",     "etc_leftCross",     "etc_rightCross"};

} // namespace

std::string_view AIMoveStateTypeName(AIMoveStateType type) {
    // A negative value wraps to a huge unsigned index, so the single comparison below catches both
    // ends of the range.
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

std::optional<AIMoveStateType> ParseAIMoveStateType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The match is case-sensitive. The text "unknown" is itself a member and parses to it,
        // which differs from the empty result for a foreign name.
        if (kNames[i] == name)
            return static_cast<AIMoveStateType>(i);
    }
    return std::nullopt;
}

} // namespace Zarn
