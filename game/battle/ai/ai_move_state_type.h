#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zarn {

/// The 48 ways a computer pilot can place itself relative to its target: far, middle and near
/// manoeuvres above, below or beside it, turning in or out, circling, spiralling, fleeing, and
/// the two crossings in front of it. The numbers are those of the manoeuvre tables.
enum class AIMoveStateType : std::int32_t {
    unknown = 0,
    far_top = 1,
    far_topLeft,
    far_topRight,
    far_down,
    far_downLeft,
    far_downRight,
    far_leftHoriz,
    far_leftHorizIn,
    far_leftHorizOut,
    far_rightHoriz,
    far_rightHorizIn,
    far_rightHorizOut,
    mid_leftHoriz = 13,
    mid_leftHorizIn,
    mid_leftHorizOut,
    mid_leftTop,
    mid_leftTopIn,
    mid_leftTopOut,
    mid_leftDown,
    mid_leftDownIn,
    mid_leftDownOut,
    mid_rightHoriz = 22,
    mid_rightHorizIn,
    mid_rightHorizOut,
    mid_rightTop,
    mid_rightTopIn,
    mid_rightTopOut,
    mid_rightDown,
    mid_rightDownIn,
    mid_rightDownOut,
    mid_top = 31,
    mid_topIn,
    mid_topOut,
    mid_down,
    mid_downIn,
    mid_downOut,
    mid_lateralOut,
    mid_backOut,
    near_leftCircle = 39,
    near_leftSpiral,
    near_leftFlee,
    near_rightCircle,
    near_rightSpiral,
    near_rightFlee,
    near_lateralOut,
    near_backOut,
    etc_leftCross = 47,
    etc_rightCross = 48,
};

/// Compares manoeuvre types as their integers, for maps keyed by type.
struct AIMoveStateTypeComparer {
    bool operator()(AIMoveStateType a, AIMoveStateType b) const { return a == b; }
    std::size_t operator()(AIMoveStateType t) const { return static_cast<std::size_t>(t); }
};

/// The member's name as the tables write it; "unknown" for a value outside the list.
std::string_view AIMoveStateTypeName(AIMoveStateType type);
/// The member of that exact name; none for a name that is no member.
std::optional<AIMoveStateType> ParseAIMoveStateType(std::string_view name);

} // namespace Zarn
