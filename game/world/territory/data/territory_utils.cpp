/*
 * Works out the current phase of the territory war with its countdown, and which regions the
 * player's squadron is fighting over. The phase comes from a schedule of hours counted from Monday
 * at UTC+8, one for China and one for other server regions; a late bid can hold a declaration open
 * beyond its row. The region lists instead walk the configured region ids and look up the live
 * record of each in the territory profile. Apart from the constant schedules nothing is kept here,
 * so the answers follow the profile and the server clock at the time of the call.
 */
#include "game/world/territory/data/territory_utils.h"

#include "game/battle/modes/camp.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/config/game_config.h"
#include "game/data/config/platform_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/profile_utils.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"

#include <algorithm>
#include <limits>

namespace Zarn {

namespace {

constexpr std::int32_t kChinaDeclaration = 1;
constexpr std::int32_t kChinaWait = 2;
constexpr std::int32_t kChinaFirstBattle = 3;
constexpr std::int32_t kChinaSecondBattle = 4;
// A global state is one of these bases plus an area number: 102 is the declaration of area 2, 303
// the battle of area 3. The bases themselves are not states, so the range tests below leave out
// both ends.
constexpr std::int32_t kGlobalDeclaration = 100;
constexpr std::int32_t kGlobalWait = 200;
constexpr std::int32_t kGlobalBattle = 300;
// China declares for every area at once, under area 0.
constexpr std::int32_t kAllAreas = 0;

std::shared_ptr<TerritoryProfile> Profile() {
    return ProfileMgr::Get<TerritoryProfile>();
}

bool IsDeclaration(std::int32_t state) {
    return state == kChinaDeclaration || (state > kGlobalDeclaration && state < kGlobalWait);
}

// The last digit of a global state is its area, so 203 gives 3. China's declaration needs its own
// branch because 1 % 10 would give area 1 instead of the shared area 0.
std::int32_t AreaOf(std::int32_t state) {
    return state == kChinaDeclaration ? kAllAreas : state % 10;
}

std::string ZoneName(std::int32_t state) {
    return LocalizeUtils::GetBattleZone(state % 10);
}

std::string WithColon(const std::string& text) {
    return text + LanguageManager::GetLanguageColon();
}

/// The hint of a state, and whether a declaration's extension is shown beside its time.
std::pair<std::string, bool> Hint(std::int32_t state) {
    switch (state) {
    case TerritoryUtils::kBeforeDeclaration:
        return {LanguageManager::GetAddColonValue("DeclarationStartIn"), false};
    case kChinaDeclaration:
        return {LanguageManager::GetAddColonValue("DeclarationEndsIn"), true};
    case kChinaWait:
        return {LanguageManager::GetAddColonValue("WarStartIn"), false};
    case kChinaFirstBattle:
    case kChinaSecondBattle:
        return {LanguageManager::GetValue("BattleStartInProgress"), false};
    default:
        break;
    }
    if (state > kGlobalDeclaration && state < kGlobalWait)
        return {WithColon(LanguageManager::GetValue("DeclarationEndsIn_Global", ZoneName(state))), true};
    if (state > kGlobalWait && state < kGlobalBattle)
        return {WithColon(LanguageManager::GetValue("WarStartIn_Global", ZoneName(state))), false};
    if (state > kGlobalBattle && state < kGlobalBattle + 100)
        return {LanguageManager::GetValue("BattleStartInProgress_Global", ZoneName(state)), false};
    return {"", false};
}

// A region still being bid for counts as well as one whose battle is arranged; once the battle is
// fighting or completed it no longer does.
bool InArrangedWeek(const TerritoryRegionRecord& record, std::int32_t week) {
    return record.btSeq == week &&
           (record.btState == TerritoryBtState::Bid || record.btState == TerritoryBtState::Arranged) &&
           record.GetCurrentBidder(week) > 0;
}

} // namespace

// Declaration runs from hour 54 to 68, Wednesday 06:00 to 20:00, and the battles open at 116 and
// 140, Friday and Saturday at 20:00. Rows must stay in order and touch each other: the lookup
// takes the first match, and an offset in a gap would read as the time before declaration.
const std::vector<TerritoryDisplayPeriod>& TerritoryUtils::china_info() {
    static const std::vector<TerritoryDisplayPeriod> rows{
        {0, 54, kBeforeDeclaration},       {54, 68, kChinaDeclaration}, {68, 116, kChinaWait},
        {116, 116.46f, kChinaFirstBattle}, {116.46f, 140, kChinaWait},  {140, 140.46f, kChinaSecondBattle},
        {140.46f, 168, kWarOver},
    };
    return rows;
}

// The areas take turns: 101, 102 and 103 declare for eight hours each from hour 62, Wednesday
// 14:00. Between battles the waiting state carries the area that fights next, so 202 follows 301.
const std::vector<TerritoryDisplayPeriod>& TerritoryUtils::global_info() {
    // The last row runs past the week's 168 hours, so no offset of a week falls outside it.
    static const std::vector<TerritoryDisplayPeriod> rows{
        {0, 62, kBeforeDeclaration}, {62, 70, 101},       {70, 78, 102},       {78, 86, 103},       {86, 134, 201},
        {134, 134.46f, 301},         {134.46f, 142, 202}, {142, 142.46f, 302}, {142.46f, 150, 203}, {150, 150.46f, 303},
        {150.46f, 176, kWarOver},
    };
    return rows;
}

// Pairs of start and length in hours, unlike the schedule rows, which hold start and finish. {116,
// 0.46} is the row from 116 to 116.46, so a change to a battle time has to be made in both.
const std::vector<std::pair<float, float>>& TerritoryUtils::China_BattleTime() {
    static const std::vector<std::pair<float, float>> times{{116, 0.46f}, {140, 0.46f}};
    return times;
}

const std::vector<std::pair<float, float>>& TerritoryUtils::Global_BattleTime() {
    static const std::vector<std::pair<float, float>> times{{134, 0.46f}, {142, 0.46f}, {150, 0.46f}};
    return times;
}

// The result is in seconds. The subtraction is done in double before narrowing, because a float
// holding a present-day Unix time moves in steps of 128 seconds, while an offset within a week
// keeps fractions of a second.
float TerritoryUtils::WeekOffset(double timestamp) {
    return static_cast<float>(timestamp - TimeUtil::GetMondayTimestamp(timestamp, TimeManager::PRCZoneOffsetSeconds()));
}

std::int32_t TerritoryUtils::GetTerritoryDisplayState(double& secondsToFinish, bool& extended) {
    const double now = TimeManager::InstAC()->ServerTimestamp();
    return GetTerritoryDisplayState(ProfileUtils::GetServerRegion(), WeekOffset(now), secondsToFinish, extended);
}

// `weekOffset` is in seconds while the rows are in hours, hence the conversion in the loop. It
// selects the row, but extensions are judged by the server clock, whatever offset is passed.
std::int32_t TerritoryUtils::GetTerritoryDisplayState(ServerRegion region, float weekOffset, double& secondsToFinish,
                                                      bool& extended) {
    extended = false;
    secondsToFinish = 0;
    const auto& rows = region == ServerRegion::China ? china_info() : global_info();
    const double now = TimeManager::InstAC()->ServerTimestamp();
    const auto profile = Profile();
    for (const TerritoryDisplayPeriod& row : rows) {
        if (IsDeclaration(row.state)) {
            double seconds = 0;
            // This comes before the row's own time test so that an extended declaration wins over
            // the later rows. At hour 71 with area 1 held open, the answer is 101 with the
            // extension's seconds, although row 102 covers that hour.
            if (profile->AnyTerritoryInBidDefer(AreaOf(row.state), now, seconds)) {
                extended = true;
                secondsToFinish = seconds;
                return row.state;
            }
        }
        const float start = TimeUtil::Hour2Seconds(row.startOffset);
        const float finish = TimeUtil::Hour2Seconds(row.finishOffset);
        // Both ends are included, so on a shared boundary the earlier row wins with 0 seconds
        // left: exactly at hour 54 China is still before declaration.
        if (start <= weekOffset && weekOffset <= finish) {
            secondsToFinish = static_cast<double>(finish - weekOffset);
            return row.state;
        }
    }
    // Reached when no row covers the offset, a negative one for instance; the countdown is then 0.
    return kBeforeDeclaration;
}

std::int32_t TerritoryUtils::GetTerritoryDisplayState_UI(ServerRegion region, float weekOffset, bool withColor,
                                                         std::string& hintText, std::string& timeText,
                                                         double& secondsToFinish) {
    bool extended = false;
    const std::int32_t state = GetTerritoryDisplayState(region, weekOffset, secondsToFinish, extended);
    timeText.clear();
    // The end of the war returns before any time is formatted, so `timeText` stays empty while
    // `secondsToFinish` still holds the time left in the row.
    if (state == kWarOver) {
        hintText = LanguageManager::GetValue("WeeklyEmpireWarEnds");
        return kWarOver;
    }
    bool showsExtension = false;
    std::tie(hintText, showsExtension) = Hint(state);
    timeText = withColor
                   ? TimeFormatter::FormatTimeByColor(secondsToFinish, TimeFormatter::TimeUnitType::t1, kTimeColor)
                   : TimeFormatter::FormatTime(secondsToFinish, TimeFormatter::TimeUnitType::t1);
    if (showsExtension && extended)
        timeText += "(" + LanguageManager::GetValue("DeclarationExtended") + ")";
    return state;
}

std::string TerritoryUtils::GetNpcTeamName(ServerRegion, std::int32_t regionId) {
    return LocalizeUtils::GetTerritoryRegionName(regionId) + LanguageManager::GetLanguageSpace() +
           LanguageManager::GetValue("TerritoryGuard");
}

// Returns 0 when no region is waiting for battle. `secondsToOpen` is 0 without a squadron, but
// stays at the largest double when the squadron has no waiting battle, so test the id before using
// the time.
std::int32_t TerritoryUtils::GetNearestWaitBattleTerritoryBattle(double& secondsToOpen) {
    secondsToOpen = 0;
    const std::int32_t team = UserProfile::Inst().TeamId();
    if (team == 0)
        return 0;
    const auto profile = Profile();
    std::int32_t nearest = 0;
    secondsToOpen = std::numeric_limits<double>::max();
    for (std::int32_t id : CfgDataCollection::Get<RealTerritoryCfgData>()->GetAllTerritoryId()) {
        double seconds = 0;
        if (profile->GetTerritoryBattleStatusDetail(team, id, seconds) == TerritoryBattleStatus::WaitBattle &&
            seconds < secondsToOpen) {
            secondsToOpen = seconds;
            nearest = id;
        }
    }
    return nearest;
}

// Lists regions the squadron attacks or defends this week. A region it holds appears only once
// somebody has bid for it, and drops out when the battle starts.
std::vector<std::int32_t> TerritoryUtils::GetPlayerTeamTerritoryWarList(bool includeArranged) {
    std::vector<std::int32_t> ids;
    const std::int32_t team = UserProfile::Inst().TeamId();
    if (team == 0)
        return ids;
    const std::int32_t week = TerritoryProfile::GetThisWeekBidSeq();
    const auto profile = Profile();
    for (std::int32_t id : CfgDataCollection::Get<RealTerritoryCfgData>()->GetAllTerritoryId()) {
        const auto record = profile->GetTerritoryRegionRecord(id);
        // Once `btSeq` is known to match the week, the raw `bidder` is this week's value and can
        // be compared directly.
        if (record == nullptr || record->btSeq != week || record->GetCurrentBidder(week) <= 0 ||
            (record->bidder != team && record->owner != team))
            continue;
        if (record->btState == TerritoryBtState::Bid ||
            (includeArranged && record->btState == TerritoryBtState::Arranged))
            ids.push_back(id);
    }
    return ids;
}

// Unlike the list above, this ignores the battle's state, so a region stays listed during and
// after its battle as long as the squadron is its bidder of the week.
std::vector<std::int32_t> TerritoryUtils::GetPlayerTeamAttackTerritoryWarList() {
    std::vector<std::int32_t> ids;
    const std::int32_t team = UserProfile::Inst().TeamId();
    if (team == 0)
        return ids;
    const std::int32_t week = TerritoryProfile::GetThisWeekBidSeq();
    const auto profile = Profile();
    for (std::int32_t id : CfgDataCollection::Get<RealTerritoryCfgData>()->GetAllTerritoryId()) {
        const auto record = profile->GetTerritoryRegionRecord(id);
        if (record != nullptr && record->btSeq == week && record->GetCurrentBidder(week) == team)
            ids.push_back(id);
    }
    return ids;
}

// Maps each contested region to the region its bidder attacks from. The entry is kept with the
// value 0 when the bidder holds no region linked to the target.
std::map<std::int32_t, std::int32_t> TerritoryUtils::TerritoryWarPath() {
    std::map<std::int32_t, std::int32_t> paths;
    const std::int32_t week = TerritoryProfile::GetThisWeekBidSeq();
    const auto profile = Profile();
    for (std::int32_t id : CfgDataCollection::Get<RealTerritoryCfgData>()->GetAllTerritoryId()) {
        const auto record = profile->GetTerritoryRegionRecord(id);
        if (record != nullptr && InArrangedWeek(*record, week) && record->bidder != record->owner)
            paths[id] = GetNearstRegion(record->bidder, id);
    }
    return paths;
}

// Nearest means linked, not measured: among the squadron's regions whose own links name the
// target, the lowest id wins. If 12 and 7 both link to it, the result is 7 in whatever order they
// come.
std::int32_t TerritoryUtils::GetNearstRegion(std::int32_t teamId, std::int32_t regionId) {
    const auto regions = CfgDataCollection::Get<RealTerritoryCfgData>();
    std::int32_t nearest = 0;
    for (std::int32_t id : Profile()->GetOwnTerritory(teamId)) {
        const auto row = regions->GetTerritoryCfgItem(id);
        if (row == nullptr ||
            std::find(row->linkOthers.begin(), row->linkOthers.end(), regionId) == row->linkOthers.end())
            continue;
        if (nearest == 0 || id < nearest)
            nearest = id;
    }
    return nearest;
}

// Valid once the battle is arranged, when `bidCnt` packs both sides: 1815 means 18 fighters for
// the owner and 15 for the bidder. Before that the field counts bids, and the split says nothing
// about fighters.
std::int32_t TerritoryUtils::GetParticipateMemberCnt(const TerritoryRegionRecord* record, std::int32_t teamId) {
    if (record == nullptr)
        return 0;
    if (teamId == record->owner)
        return record->bidCnt / 100;
    if (teamId == record->bidder)
        return record->bidCnt % 100;
    return 0;
}

// A camp that is neither red nor blue gets None, so it is not mistaken for a side in the war.
TerritoryWarRole TerritoryUtils::GetWarRole(Camp camp) {
    switch (camp) {
    case Camp::Red:
        return TerritoryWarRole::Attacker;
    case Camp::Blue:
        return TerritoryWarRole::Defender;
    default:
        return TerritoryWarRole::None;
    }
}

} // namespace Zarn
