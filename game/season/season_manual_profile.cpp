/*
 * Keeps the player's season record as last read from the server and works out from it what is
 * reached, open, taken or on trial. Load fills the fields; the queries combine them with the
 * season table (dates, trial length, head start) and the level table (scores, rewards, opening
 * schedule), fetched anew on each call. The level reached by score and the level opened by date
 * are separate limits, and the smaller one decides what can be claimed. The requests go to the
 * server, and the claim of a single reward also changes the taken bits before the reply arrives.
 */
#include "game/season/season_manual_profile.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_reward_cfg_data.h"

#include <algorithm>

namespace Zarn {

namespace {

std::shared_ptr<SeasonManualCfgData> Seasons() {
    return CfgDataCollection::GetTextCfg<SeasonManualCfgData>();
}

std::shared_ptr<SeasonManualRewardCfgData> Levels() {
    return CfgDataCollection::GetTextCfg<SeasonManualRewardCfgData>();
}

// The record's objects have text keys, while the maps here use numbers. A key that does not parse
// throws, which ends the reading in Load at that point.
std::int32_t IntKey(const std::string& key) {
    const std::optional<std::int32_t> value = engine::NumberParse::TryParseInt32(key);
    if (!value)
        throw engine::FormatError("\"" + key + "\" is not a level");
    return *value;
}

} // namespace

// Resets most fields first, then reads the record key by key. The season id and the treasure
// fields are not part of that reset, so they keep their former values when the content is not an
// object.
void SeasonManualProfile::Load(const std::optional<std::string>& jsonContent) {
    currentScore = 0;
    ticket = 0;
    taskRecordDic.clear();
    receivedMaskDic.clear();
    experiencePlaneDic.clear();
    dailyWinCount = 0;
    lastWinTimestamp = 0.0;
    const std::shared_ptr<engine::ValueDict> record = ParseOrNone(jsonContent).AsDict();
    if (!record)
        return;
    try {
        currentScore = DataUtil::TryGetInt(*record, "sc");
        ticket = DataUtil::TryGetInt(*record, "ti");
        seasonId = DataUtil::TryGetInt(*record, "id");
        dailyWinCount = DataUtil::TryGetInt(*record, "dwc");
        lastWinTimestamp = DataUtil::TryGetDouble(*record, "lwt");
        if (const auto tasks = DataUtil::TryGetDictionary(record.get(), "task")) {
            // A task value that is not an integer is kept as 0, whereas the plane and treasure
            // loops below skip a value of the wrong type.
            for (const auto& [key, value] : *tasks)
                taskRecordDic[IntKey(key)] = value.IsInteger() ? value.ToInt32() : 0;
        }
        if (const auto levels = DataUtil::TryGetDictionary(record.get(), "recLev")) {
            for (const auto& [key, value] : *levels)
                receivedMaskDic[IntKey(key)] = value.ToInt32();
        }
        if (const auto planes = DataUtil::TryGetDictionary(record.get(), "expPln")) {
            for (const auto& [code, value] : *planes) {
                if (value.IsNumber())
                    experiencePlaneDic[code] = value.ToDouble();
            }
        }
        tresureAmountDic.clear();
        if (const auto treasure = DataUtil::TryGetDictionary(record.get(), "tre")) {
            for (const auto& [type, value] : *treasure) {
                if (value.IsInteger())
                    tresureAmountDic[type] = value.ToInt32();
            }
        }
        _lastGotTreasure.clear();
        _lastGotTreasureAmount = 0;
        // The last gain is written as "type:amount": "abc:5" gives the type "abc" and the amount
        // 5. With fewer than two parts it stays empty and 0.
        const std::string lastGain = DataUtil::TryGetString(*record, "lgt");
        const std::vector<std::string> parts = DataUtil::ParseStringList(lastGain, ':');
        if (parts.size() > 1) {
            _lastGotTreasure = parts[0];
            _lastGotTreasureAmount = IntKey(parts[1]);
        }
    } catch (const engine::Error& error) {
        // A broken record keeps what was read before the fault; the rest of the reply goes on.
        engine::Log::Error(std::string("SeasonManualProfile: ") + error.what());
        engine::Log::Error("SeasonManualProfile " + jsonContent.value_or(std::string{}));
    }
}

const SeasonManualCfgSeason* SeasonManualProfile::RecordSeason() const {
    return Seasons()->GetSeasonById(seasonId);
}

// For a season with a reward table this is at least 1, even at score 0; without one it is 0.
std::int32_t SeasonManualProfile::ScoreLevel() const {
    return Levels()->GetLevel(seasonId, currentScore);
}

// The stored count is not cleared when the day changes; comparing the day of the last win with
// today makes it read as 0.
std::int32_t SeasonManualProfile::GetDailyWinCount() const {
    return TimeUtil::IsSameDay(lastWinTimestamp, SeasonServerNow(), TimeManager::Zoom()) ? dailyWinCount : 0;
}

// With the limit at 3, season 3 is ordinary and season 4 special; id 0 asks about the record's
// season.
bool SeasonManualProfile::IsSpecialSeason(std::int32_t id) const {
    return (id < 1 ? seasonId : id) > kLastOrdinarySeason;
}

// A ticket alone is not enough: once another season runs, the record's season id no longer matches
// and the privilege ends without a new record.
bool SeasonManualProfile::HasPrivilege() const {
    return ticket >= 1 && seasonId == Seasons()->GetActiveSeasonId();
}

// The schedule is counted from the season's day today, then the head start is added for a holder
// of the privilege. A season id that the table does not know opens nothing.
std::int32_t SeasonManualProfile::GetUnlockMaxLev() const {
    const std::shared_ptr<SeasonManualCfgData> seasons = Seasons();
    const SeasonManualCfgSeason* season = seasons->GetSeasonById(seasonId);
    if (season == nullptr)
        return 0;
    const std::shared_ptr<SeasonManualRewardCfgData> levels = Levels();
    std::int32_t unlocked =
        levels->GetUnlockMaxLevel(season->id, seasons->GetDayIdxAtSeason(season), TimeManager::Zoom());
    if (HasPrivilege())
        unlocked += seasons->AdvanceLev();
    // The schedule is already capped, but the head start comes on top of it. With a top level of
    // 60, a schedule at 58 and a head start of 5, the 63 is cut back to 60.
    return std::min(unlocked, levels->GetMaxLevel(season->id));
}

bool SeasonManualProfile::IsTreasureOpen() const {
    // The smaller of the two levels must reach the top, so a full score does not open the treasure
    // before the schedule does.
    return ticket == 1 && std::min(ScoreLevel(), GetUnlockMaxLev()) >= Levels()->GetMaxLevel(seasonId);
}

// Each level has one mask with a bit per track: 1 for the free one, 2 for the privileged one, 3
// when both are taken. The table is asked before the mask, so a level without a reward on the
// track counts as taken whatever the record says.
bool SeasonManualProfile::IsReceivedLevelReward(std::int32_t level, std::int32_t flag) const {
    const SeasonManualRewardItem* row = Levels()->GetRewardItem(seasonId, level);
    if (row == nullptr)
        return true;
    const std::string& reward = flag == kCommonFlag ? row->commonReward : row->rareReward;
    if (reward.empty())
        return true;
    const auto bits = receivedMaskDic.find(level);
    return bits != receivedMaskDic.end() && (bits->second & (1 << flag)) != 0;
}

// A level can count twice, once per track, and the privileged track counts only with a ticket.
// With three untaken levels that have both rewards, the result is 6 with a ticket and 3 without.
std::int32_t SeasonManualProfile::CountUnreceived(std::int32_t upToLevel) const {
    std::int32_t count = 0;
    for (std::int32_t level = 1; level <= upToLevel; ++level) {
        if (!IsReceivedCommonReward(level))
            ++count;
        if (ticket > 0 && !IsReceivedRareReward(level))
            ++count;
    }
    return count;
}

bool SeasonManualProfile::HasAnyReward() const {
    if (seasonId <= 0)
        return false;
    // The day's limit is left out on purpose of the query: this can be true while
    // GetCanReceiveRewardCount gives 0.
    return CountUnreceived(ScoreLevel()) > 0;
}

std::int32_t SeasonManualProfile::GetCanReceiveRewardCount() const {
    if (seasonId <= 0)
        return 0;
    return CountUnreceived(std::min(ScoreLevel(), GetUnlockMaxLev()));
}

// A plane without an entry gives 0, which CheckExperiencePlaneStatus reads as not started.
double SeasonManualProfile::GetPlaneExperienceTimestamp(const std::string& planeCode) const {
    const auto it = experiencePlaneDic.find(planeCode);
    return it != experiencePlaneDic.end() ? it->second : 0.0;
}

// The plane must belong to the season running now, not to the record's season. The stored number
// then tells the state by its sign: 0 is not started, below 0 is over, above 0 is the start time.
// The early returns leave secondsLeft at 0.
ExperiencePlaneStatus SeasonManualProfile::CheckExperiencePlaneStatus(const std::string& planeCode,
                                                                      double& secondsLeft) const {
    secondsLeft = 0.0;
    const std::shared_ptr<SeasonManualCfgData> seasons = Seasons();
    const double now = SeasonServerNow();
    const SeasonManualCfgSeason* running = seasons->GetSeasonAtGivenTime(now);
    if (running == nullptr || !running->IsExperiencePlane(planeCode))
        return ExperiencePlaneStatus::NotThemePlane;
    const double startedAt = GetPlaneExperienceTimestamp(planeCode);
    if (startedAt == 0.0)
        return ExperiencePlaneStatus::NotStarted;
    if (startedAt < 0.0)
        return ExperiencePlaneStatus::Over;
    // A trial of an earlier season does not carry over into this one.
    if (running->id != seasonId)
        return ExperiencePlaneStatus::NotStarted;
    // A trial of 86400 seconds begun 3600 seconds ago has 82800 left. At exactly 0 it is over, and
    // after that secondsLeft is negative, so callers should go by the status.
    secondsLeft = startedAt - now + seasons->ExpPlaneDuration();
    return secondsLeft > 0.0 ? ExperiencePlaneStatus::Running : ExperiencePlaneStatus::Over;
}

bool SeasonManualProfile::IsPlaneExperiencing(const std::string& planeCode) const {
    double secondsLeft = 0.0;
    return CheckExperiencePlaneStatus(planeCode, secondsLeft) == ExperiencePlaneStatus::Running;
}

std::vector<std::string> SeasonManualProfile::GetExperiencingPlaneList() const {
    std::vector<std::string> planes;
    for (const std::string& code : Seasons()->GetThemePlaneList()) {
        if (IsPlaneExperiencing(code))
            planes.push_back(code);
    }
    return planes;
}

bool SeasonManualProfile::IsExperiencePlane(const std::string& planeCode) const {
    return Seasons()->IsSeasonThemePlane(planeCode);
}

std::int32_t SeasonManualProfile::GetTreasureBatchAmount(const std::string& treasureType) const {
    const auto it = tresureAmountDic.find(treasureType);
    return it != tresureAmountDic.end() ? it->second : 0;
}

// Marks the reward as taken first and sends the claim afterwards. The former mask travels with the
// callback, because a refused claim has to restore it.
void SeasonManualProfile::ReceiveSznManLevReward(std::int32_t level, std::int32_t flag,
                                                 std::function<void()> onSuccess) {
    const auto found = receivedMaskDic.find(level);
    const std::int32_t remembered = found == receivedMaskDic.end() ? 0 : found->second;
    // Or-ing keeps the other track's bit: a mask of 1 with flag 1 becomes 3.
    receivedMaskDic[level] = remembered | (1 << flag);
    // The profile lives until the next login drops it; the claim holds on to it meanwhile.
    auto self = ProfileMgr::Get<SeasonManualProfile>();
    Client::BlockedRequest("SznManLogic:ReceiveSznManLevReward", {engine::Value(level), engine::Value(flag)})
        .Then(
            [self, level, flag, remembered, onSuccess = std::move(onSuccess)](const engine::Task<JsonRPCResult>& done) {
                try {
                    if (done.Result().Success()) {
                        // Runs before the report, so an exception thrown by the callback is logged
                        // below and the claim is not reported.
                        if (onSuccess)
                            onSuccess();
                        GameAnalysis::GA_SeasonManualReceive(level, flag);
                    } else {
                        // A level that had no entry gets a mask of 0, which reads as untaken just
                        // like a missing one.
                        self->receivedMaskDic[level] = remembered;
                    }
                } catch (const std::exception& error) {
                    engine::Log::Exception(error, "ReceiveSznManLevReward");
                }
            });
}

// This and the two requests below change no field here; the caller gets the task, and the record's
// values change when Load reads a new one.
engine::Task<JsonRPCResult> SeasonManualProfile::ReceiveAllLevelReward() {
    return Client::BlockedRequest("SznManLogic:ReceiveAllSznManLevReward");
}

engine::Task<JsonRPCResult> SeasonManualProfile::PurchaseLevel() {
    return Client::BlockedRequest("SznManLogic:PurchaseLevel");
}

engine::Task<JsonRPCResult> SeasonManualProfile::StartExperiencePlane(const std::string& planeCode) {
    return Client::BlockedRequest("SznManLogic:StartExperiencePlane", {engine::Value(planeCode)});
}

} // namespace Zarn
