/*
 * Decides whether features are open by comparing a player's figure with a threshold from the misc
 * table or, for pay activities, from `ChallengeLev`. The gates come in pairs: the form without a
 * figure fetches the player's current one and passes it to the form that takes it, so a caller can
 * also ask about another figure. The figure is the player's level, except in the last three pairs,
 * which use `MaxMedalInHistory`. Nothing is kept here between calls.
 */
#include "game/data/tables/game_func_mgr.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"

namespace Zarn {

namespace {

// Asked afresh at every call, so that a new table text takes effect at once.
std::shared_ptr<MiscCfgData> Misc() {
    // The returned pointer shares ownership, so the table lives until the caller's expression
    // ends. Callers use it without a null test, so the collection must have a table to give before
    // any threshold is asked for.
    return CfgDataCollection::GetMiscCfgData();
}

} // namespace

// The one comparison behind the gates below. The bound is inclusive: with a threshold of 5, a
// value of 5 passes and 4 does not, and a threshold of 0 passes every value that is not negative.
bool GameFuncMgr::IsReached(std::int32_t playerValue, std::int32_t threshold) {
    return playerValue >= threshold;
}

std::int32_t GameFuncMgr::PlayerLevel() {
    return UserProfile::Inst().Level();
}

// This getter and those after it give the raw thresholds, the same numbers the level gates compare
// with, so an unlock level shown from one agrees with its gate.
std::int32_t GameFuncMgr::ChangeNameLimit() {
    return Misc()->UnlockChangeNameLimit();
}
std::int32_t GameFuncMgr::ShopLimit() {
    return Misc()->UnlockShopLimit();
}
std::int32_t GameFuncMgr::LabLimit() {
    return Misc()->UnlockLabLimit();
}
std::int32_t GameFuncMgr::Pvp1Limit() {
    return Misc()->Unlock1v1();
}
std::int32_t GameFuncMgr::Pvp2Limit() {
    return Misc()->Unlock2v2();
}
std::int32_t GameFuncMgr::Pvp4Limit() {
    return Misc()->Unlock4v4();
}
std::int32_t GameFuncMgr::TeamLimit() {
    return Misc()->UnlockSocialLimit();
}
std::int32_t GameFuncMgr::GroupLimit() {
    return Misc()->UnlockGroupLimit();
}
std::int32_t GameFuncMgr::TerritoryLimit() {
    return Misc()->UnlockTerritoryLimit();
}
std::int32_t GameFuncMgr::DailyTaskLimit() {
    return Misc()->UnlockDailyTaskLimit();
}
std::int32_t GameFuncMgr::UnlockFriendLimit() {
    return Misc()->UnlockFriendLimit();
}
std::int32_t GameFuncMgr::SeasonManualLimit() {
    return Misc()->SeasonManualLimit();
}
std::int32_t GameFuncMgr::BlueprintPropLimit() {
    return Misc()->UnlockBlueprintPropLv();
}
std::int32_t GameFuncMgr::UnlockDrGhostLev() {
    return Misc()->UnlockDrGhost();
}
// A threshold like the others, not a level that the player has.
std::int32_t GameFuncMgr::WorldChatLev() {
    return Misc()->WorldChatLev();
}

// This form only supplies the level and the overload below compares, so a change to the rule
// belongs in the overload, where both kinds of caller get it.
bool GameFuncMgr::IsPvp1Opened() {
    return IsPvp1Opened(PlayerLevel());
}
bool GameFuncMgr::IsPvp1Opened(std::int32_t level) {
    return IsReached(level, Pvp1Limit());
}
bool GameFuncMgr::IsPvp2Opened() {
    return IsPvp2Opened(PlayerLevel());
}
bool GameFuncMgr::IsPvp2Opened(std::int32_t level) {
    return IsReached(level, Pvp2Limit());
}
bool GameFuncMgr::IsPvp4Opened() {
    return IsPvp4Opened(PlayerLevel());
}
bool GameFuncMgr::IsPvp4Opened(std::int32_t level) {
    return IsReached(level, Pvp4Limit());
}
bool GameFuncMgr::IsShopOpened() {
    return IsShopOpened(PlayerLevel());
}
bool GameFuncMgr::IsShopOpened(std::int32_t level) {
    return IsReached(level, ShopLimit());
}
bool GameFuncMgr::IsLabOpened() {
    return IsLabOpened(PlayerLevel());
}
bool GameFuncMgr::IsLabOpened(std::int32_t level) {
    return IsReached(level, LabLimit());
}
bool GameFuncMgr::IsTeamOpened() {
    return IsTeamOpened(PlayerLevel());
}
bool GameFuncMgr::IsTeamOpened(std::int32_t level) {
    return IsReached(level, TeamLimit());
}
bool GameFuncMgr::IsGroupOpened() {
    return IsGroupOpened(PlayerLevel());
}
bool GameFuncMgr::IsGroupOpened(std::int32_t level) {
    return IsReached(level, GroupLimit());
}
bool GameFuncMgr::IsChangeNameOpened() {
    return IsChangeNameOpened(PlayerLevel());
}
bool GameFuncMgr::IsChangeNameOpened(std::int32_t level) {
    return IsReached(level, ChangeNameLimit());
}
bool GameFuncMgr::IsDailyTaskOpend() {
    return IsDailyTaskOpend(PlayerLevel());
}
bool GameFuncMgr::IsDailyTaskOpend(std::int32_t level) {
    return IsReached(level, DailyTaskLimit());
}
bool GameFuncMgr::IsFriendOpen() {
    return IsFriendOpen(PlayerLevel());
}
bool GameFuncMgr::IsFriendOpen(std::int32_t level) {
    return IsReached(level, UnlockFriendLimit());
}
bool GameFuncMgr::IsTerritoryModeOpen() {
    return IsTerritoryModeOpen(PlayerLevel());
}
bool GameFuncMgr::IsTerritoryModeOpen(std::int32_t level) {
    return IsReached(level, TerritoryLimit());
}
bool GameFuncMgr::IsWorldChatUnlock() {
    return IsWorldChatUnlock(PlayerLevel());
}
bool GameFuncMgr::IsWorldChatUnlock(std::int32_t level) {
    return IsReached(level, WorldChatLev());
}
bool GameFuncMgr::IsUnlockDrGhost() {
    return IsUnlockDrGhost(PlayerLevel());
}
bool GameFuncMgr::IsUnlockDrGhost(std::int32_t level) {
    return IsReached(level, UnlockDrGhostLev());
}
bool GameFuncMgr::IsSeasonManualUnlock() {
    return IsSeasonManualUnlock(PlayerLevel());
}
bool GameFuncMgr::IsSeasonManualUnlock(std::int32_t level) {
    return IsReached(level, SeasonManualLimit());
}
bool GameFuncMgr::IsBlueprintPropUnlock() {
    return IsBlueprintPropUnlock(PlayerLevel());
}
bool GameFuncMgr::IsBlueprintPropUnlock(std::int32_t level) {
    return IsReached(level, BlueprintPropLimit());
}

bool GameFuncMgr::IsUnlockCommonPayActivity(ActMode mode) {
    return IsUnlockCommonPayActivity(mode, PlayerLevel());
}

// The threshold depends on the mode here, so one level can open one activity and not another.
bool GameFuncMgr::IsUnlockCommonPayActivity(ActMode mode, std::int32_t level) {
    return IsReached(level, ChallengeLev(mode));
}

// From here on the figure is the medal maximum, not the level. Both are plain integers, so a level
// passed to these overloads compiles but is measured against a medal threshold.
bool GameFuncMgr::IsUnlockColSato() {
    return IsUnlockColSato(MaxMedalInHistory());
}
bool GameFuncMgr::IsUnlockColSato(std::int32_t maxMedalInHistory) {
    return IsReached(maxMedalInHistory, Misc()->UnlockColSato());
}
bool GameFuncMgr::IsUnlockLtGenVictor() {
    return IsUnlockLtGenVictor(MaxMedalInHistory());
}
bool GameFuncMgr::IsUnlockLtGenVictor(std::int32_t maxMedalInHistory) {
    return IsReached(maxMedalInHistory, Misc()->UnlockLtGenVictor());
}
// Each medal gate has its own threshold: with 500 here and 800 for `UnlockColSato`, a maximum of
// 600 opens this one but not that one.
bool GameFuncMgr::IsUnlockLimitedTimeAct() {
    return IsUnlockLimitedTimeAct(MaxMedalInHistory());
}
bool GameFuncMgr::IsUnlockLimitedTimeAct(std::int32_t maxMedalInHistory) {
    return IsReached(maxMedalInHistory, Misc()->UnlockLimitedTimeAct());
}

} // namespace Zarn
