/*
 * Answers questions that other classes put to the territory data. Squadron scores are summed over
 * the table rows of the regions the player's squadron owns, and region labels are put together for
 * the interface and for analytics. The page records compare a stored season id with the current
 * one to decide whether a page is due; the matching Sync methods store the id and send it, which
 * is what makes the page stop showing.
 */
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/platform/analytics/ga_helper.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/platform/analytics/game_analysis_cfg_data.h"
#include "game/teams/team_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/season_profile.h"

#include <algorithm>

// What the squadrons, the page records, the texts and the analytics ask of the territory tables, seasons
// and state.
namespace Zarn {

// Inside ProfileMgr the bare name finds this method, so the class has to be written with its
// namespace.
std::shared_ptr<TerritoryProfile> ProfileMgr::TerritoryProfile() {
    return Get<Zarn::TerritoryProfile>();
}

// Owned regions without a table row add nothing, and without a squadron the owned list is empty,
// which gives 0.
std::int32_t TeamProfile::GetTerritoryBasicScore(std::int32_t level) const {
    const auto regions = CfgDataCollection::Get<RealTerritoryCfgData>();
    std::int32_t score = 0;
    for (std::int32_t id : ProfileMgr::Get<TerritoryProfile>()->GetOwnTerritory(UserProfile::Inst().TeamId()))
        if (const auto row = regions->GetTerritoryCfgItem(id); row != nullptr && row->level == level)
            score += row->score_Occupy;
    return score;
}

std::int32_t TeamProfile::GetTerritoryProduceScore() const {
    const auto regions = CfgDataCollection::Get<RealTerritoryCfgData>();
    std::int32_t occupy = 0;
    for (std::int32_t id : ProfileMgr::Get<TerritoryProfile>()->GetOwnTerritory(UserProfile::Inst().TeamId()))
        if (const auto row = regions->GetTerritoryCfgItem(id))
            occupy += row->score_Occupy;
    // What remains of the total after fights and occupation. A total of 500 with 120 from fights
    // and 300 from occupation leaves 80; with 400 from occupation the result would be -20 and is
    // raised to 0.
    return std::max(0, TerritoryScore - TerritoryFightScore - occupy);
}

std::string UIDataUtils::FormatRegionLightClr(std::int32_t territoryId) {
    // Filled by the call below. That call stays a statement of its own because the order in which
    // function arguments are evaluated is not fixed, and the level could otherwise be read too
    // early.
    std::int32_t level = 0;
    // Already in the player's language: the level's name and the region's.
    const std::string text = LocalizeUtils::GetTerritoryLevAndName(territoryId, level);
    return FormatRegionLightClr(level, text);
}

// Region 12 of level 2 gives "12-", the zone if asked for, "2级领土-" and the name. A region without
// a table row is labelled with level 0 and the zone of tag 0.
std::string GAHelper::GetTerritoryName(std::int32_t id, bool needZone) {
    const auto row = CfgDataCollection::Get<RealTerritoryCfgData>()->GetTerritoryCfgItem(id);
    const std::int32_t level = row != nullptr ? row->level : 0;
    // The analytics labels name the shipped map's regions; a region the map generator made since
    // goes by its own name rather than logging a missing label at every bid.
    const std::string key = "Territory_" + std::to_string(id);
    const std::string name = CfgDataCollection::GetTextCfg<GameAnalysisCfgData>()->ContainsKey(key)
                                 ? TryGetValue(key)
                                 : LocalizeUtils::GetTerritoryRegionName(id);
    if (needZone)
        return std::to_string(id) + "-" + GetTerritoryZone(row != nullptr ? row->tag : 0) + "-" +
               std::to_string(level) + "级领土-" + name;
    return std::to_string(id) + "-" + std::to_string(level) + "级领土-" + name;
}

void GameAnalysis::GA_Bid(std::int32_t territoryId) {
    const auto row = CfgDataCollection::Get<RealTerritoryCfgData>()->GetTerritoryCfgItem(territoryId);
    // The zone is already the event's key, so the name is built without it.
    OnCustomEventWithKey("世界争霸赛-领土宣战次数", GAHelper::GetTerritoryZone(row != nullptr ? row->tag : 0),
                         engine::Value(GAHelper::GetTerritoryName(territoryId, false)), false);
}

namespace {

constexpr std::int32_t kEmpireOpenIndex = 0;
constexpr std::int32_t kEmpireReviewIndex = 1;
constexpr std::int32_t kWorldDominatorIndex = 2;
constexpr std::int32_t kEmpireOpenViewIndex = 3;

std::int32_t TerritorySeasonId() {
    return ProfileMgr::Get<SeasonProfile>()->TerritorySeasonId();
}

double ServerNow() {
    return TimeManager::InstAC()->ServerTimestamp();
}

} // namespace

// Once the opening is recorded for season 5, _empireStartId is 5 and this stays false until season
// 6. Before that, the tip is due if it was last viewed on another day or during an earlier season;
// the second test covers a season that begins on the day of the last view.
bool PageRecordProfile::NeedShowEmpireOpen() const {
    const auto season = ProfileMgr::Get<SeasonProfile>();
    const double now = ServerNow();
    if (!GameFuncMgr::IsTerritoryModeOpen() || now >= season->TerritorySeasonEndAt() ||
        _empireStartId >= season->TerritorySeasonId())
        return false;
    // Until the map is opened, the opening tip comes back once a day.
    return !TimeUtil::IsSameDay(_empireStartViewTime, now, TimeManager::Zoom()) ||
           _empireStartViewId < season->TerritorySeasonId();
}

void PageRecordProfile::SyncEmpireOpenRecord() {
    _empireStartId = TerritorySeasonId();
    SyncToServer(kEmpireOpenIndex);
}

// Stores season and time together, since NeedShowEmpireOpen reads both. It leaves _empireStartId
// alone, so the tip can return the next day.
void PageRecordProfile::SyncEmpireOpenViewTime() {
    _empireStartViewId = TerritorySeasonId();
    _empireStartViewTime = ServerNow();
    SyncToServer(kEmpireOpenViewIndex);
}

// The review is about the season before the current one, hence the minus 1. In season 5 a stored 3
// shows it, and SyncEmpireReviewRecord then stores 4. The player must also be found among the
// squadron's members.
bool PageRecordProfile::NeedShowEmpireReview() const {
    const bool ownMember = ProfileMgr::Get<TeamProfile>()->GetTeamMember(UserProfile::Inst().id()) != nullptr;
    return GameFuncMgr::IsTerritoryModeOpen() && UserProfile::Inst().InTeam() && ownMember &&
           _empireEndId < TerritorySeasonId() - 1;
}

void PageRecordProfile::SyncEmpireReviewRecord() {
    _empireEndId = TerritorySeasonId() - 1;
    SyncToServer(kEmpireReviewIndex);
}

// Follows the same previous-season rule as the review, but asks for neither an open mode nor a
// squadron.
bool PageRecordProfile::NeedShowLastWorldDominator() const {
    return _worldDominatorId < TerritorySeasonId() - 1;
}

void PageRecordProfile::SyncWorldDominatorRecord() {
    _worldDominatorId = TerritorySeasonId() - 1;
    SyncToServer(kWorldDominatorIndex);
}

} // namespace Zarn
