#pragma once

#include <cstdint>

namespace Zarn::Services {

/// Why the server refuses a battle activity's join or receipt; each has its text
/// ("RequestResult_" and the code).
namespace BattleActivityCodes {

constexpr std::int32_t kNotOpen = -52101;
constexpr std::int32_t kJoined = -52102;
constexpr std::int32_t kChestWaiting = -52103;
constexpr std::int32_t kNothingToReceive = -52104;
constexpr std::int32_t kLocked = -52105;
constexpr std::int32_t kNotFree = -52106;
constexpr std::int32_t kNotJoined = -52107;
constexpr std::int32_t kStageNotDue = -52108;

} // namespace BattleActivityCodes

} // namespace Zarn::Services
