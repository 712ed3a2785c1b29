/*
 * Sorts raw mode numbers with literal lists and switches and keeps no state. The lists overlap but
 * do not build on each other, so a new mode must be entered in each one that should cover it.
 */
#include "game/battle/modes/game_mode_helper.h"

#include <algorithm>
#include <initializer_list>

namespace Zarn {

namespace {

bool In(std::int32_t mode, std::initializer_list<std::int32_t> modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

constexpr std::int32_t kOneASide = 1;
constexpr std::int32_t kTwoASide = 2;
constexpr std::int32_t kFourASide = 3;
constexpr std::int32_t kTerritory = 51;

} // namespace

bool GameModeHelper::IsPVPMode(std::int32_t mode) {
    return In(mode, {1, 2, 3});
}

bool GameModeHelper::IsOnlineMode(std::int32_t mode) {
    return In(mode, {1, 2, 3, 51, 61, 62, 63, 64, 65, 101, 102, 103, 900});
}

bool GameModeHelper::IsPVPOrCLGMode(std::int32_t mode) {
    return In(mode, {1, 2, 3, 63, 64, 65});
}

bool GameModeHelper::IsVictorOrSatoMode(std::int32_t mode) {
    return In(mode, {61, 62});
}

// Holds the same two modes as IsVictorOrSatoMode, but as a separate list: a change to one does not
// reach the other.
bool GameModeHelper::IsPveCooperateBattleMode(std::int32_t mode) {
    return In(mode, {61, 62});
}

bool GameModeHelper::IsChampionsLeagueMode(std::int32_t mode) {
    return In(mode, {101, 102, 103});
}

bool GameModeHelper::IsCLGMode(std::int32_t mode) {
    return In(mode, {63, 64, 65});
}

bool GameModeHelper::IsVersusMode(std::int32_t mode) {
    // Of the modes with players on a server, the cooperative 61 and 62 are left out, since their
    // players fight on the same side.
    return In(mode, {1, 2, 3, 51, 63, 64, 65, 101, 102, 103});
}

bool GameModeHelper::NeedAgilityProtectMode(std::int32_t mode) {
    return In(mode, {1, 63});
}

std::int32_t GameModeHelper::GetPVPMaxScore(std::int32_t mode) {
    switch (mode) {
    case kOneASide:
        return 3;
    case kTwoASide:
        return 6;
    case kFourASide:
        return 12;
    default:
        return 0;
    }
}

// The friendly flag doubles the seats of modes 1 to 3 only: mode 2 gives 2, or 4 when friendly.
// Mode 51 gives 8 either way.
std::uint8_t GameModeHelper::GetGroupMaxPlayerCount(std::int32_t mode, bool friendly) {
    switch (mode) {
    case kOneASide:
        return friendly ? 2 : 1;
    case kTwoASide:
        return friendly ? 4 : 2;
    case kFourASide:
        return friendly ? 8 : 4;
    case kTerritory:
        return 8;
    default:
        return 1;
    }
}

std::int32_t GameModeHelper::GetTotalPlayerCount(std::int32_t mode) {
    if (mode == kTwoASide)
        return 4;
    if (mode == kFourASide || mode == kTerritory)
        return 8;
    return 2;
}

// This is not always half of GetTotalPlayerCount: mode 61 falls to the default in both and gives 2
// of 2.
std::int32_t GameModeHelper::GetSingleCampPlayerCnt(std::int32_t mode) {
    if (In(mode, {1, 63, 64, 65}))
        return 1;
    if (mode == kFourASide || mode == kTerritory)
        return 4;
    return 2;
}

} // namespace Zarn
