/*
 * Steps a team title one rung along the ladder 10, 20, 30, taking and giving plain numbers. A
 * title is matched by equality and not by order, so a number between two rungs moves to neither.
 */
#include "game/teams/team_title_helper.h"

#include "game/teams/team_title_enum.h"

#include <stdexcept>

namespace Zarn {
namespace {

constexpr auto kTeammate = static_cast<std::int32_t>(TeamTitleEnum::TITLE_TEAMMATE);
constexpr auto kDeputy = static_cast<std::int32_t>(TeamTitleEnum::TITLE_DEPUTYCOMMANDER);
constexpr auto kCommander = static_cast<std::int32_t>(TeamTitleEnum::TITLE_COMMANDER);
constexpr auto kNoTitle = static_cast<std::int32_t>(TeamTitleEnum::TITLE_NULL);

} // namespace

// 10 gives 20 and 20 gives 30; 15, 30, 0 and numbers outside the enum match no rung and reach the
// throw.
std::int32_t TeamTitleHelper::GetPromoteTitle(std::int32_t titleEnum) {
    if (titleEnum == kTeammate)
        return kDeputy;
    if (titleEnum == kDeputy)
        return kCommander;
    throw std::invalid_argument(titleEnum == kNoTitle ? "职位错误" : "指挥官不能晋升");
}

std::int32_t TeamTitleHelper::GetDeomoteTitle(std::int32_t titleEnum) {
    if (titleEnum == kDeputy)
        return kTeammate;
    if (titleEnum == kCommander)
        return kDeputy;
    throw std::invalid_argument(titleEnum == kNoTitle ? "职位错误" : "队员不能降职");
}

} // namespace Zarn
