#include "game/teams/pvp_bonus/team_pvp_bonus_cfg_data.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/teams/pvp_bonus/team_chest_reward_cfg_data.h"

namespace Zarn {
namespace {

std::shared_ptr<TeamChestRewardCfgData> Levels() {
    return CfgDataCollection::GetTeamChestRewardCfgData();
}

/// A window's two ends; both must be there as objects, though an end may be missing inside.
void ReadWindow(const engine::ValueDict& root, const char* key, std::int32_t& from, std::int32_t& to) {
    const auto window = DataUtil::TryGetDictionary(&root, key);
    if (window == nullptr)
        throw std::invalid_argument(std::string("no window \"") + key + "\"");
    from = TimeManager::ReadTime("from", *window);
    to = TimeManager::ReadTime("to", *window);
}

} // namespace

void TeamPvpBonusCfgData::Load(const std::optional<std::string>& text) {
    openFromTime = openToTime = closeFromTime = closeToTime = 0;
    killsLimitPerDay = kDefaultKillsLimitPerDay;
    if (!text)
        return;
    try {
        const auto root = engine::Json::Parse(*text).AsDict();
        if (root == nullptr)
            throw std::invalid_argument("the windows are no object");
        std::int32_t openFrom = 0, openTo = 0, closeFrom = 0, closeTo = 0;
        ReadWindow(*root, "open", openFrom, openTo);
        ReadWindow(*root, "close", closeFrom, closeTo);
        killsLimitPerDay = DataUtil::TryGetInt(*root, "lpp", kDefaultKillsLimitPerDay);
        openFromTime = openFrom;
        openToTime = openTo;
        closeFromTime = closeFrom;
        closeToTime = closeTo;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "teamPvpBonusLimit");
    }
}

void TeamPvpBonusCfgData::StateAt(double weekSeconds, std::int32_t& state, std::int32_t& secondsToFinish) const {
    if (openFromTime < weekSeconds && weekSeconds < openToTime) {
        state = State_Open;
        secondsToFinish = static_cast<std::int32_t>(openToTime - weekSeconds);
    } else if (closeFromTime < weekSeconds && weekSeconds < closeToTime) {
        state = State_Close;
        secondsToFinish = static_cast<std::int32_t>(closeToTime - weekSeconds);
    } else {
        state = State_None;
        secondsToFinish = 0;
    }
}

void TeamPvpBonusCfgData::CheckActivityState(std::int32_t& state, std::int32_t& secondsToFinish) const {
    // The windows keep the game's home clock, UTC+8, wherever the server and the player are.
    const double now = TimeManager::Exist() ? TimeManager::Inst()->ServerTime() : 0.0;
    const engine::DateTime local = engine::DateTime::FromUnixSeconds(now + TimeManager::PRCZoneOffsetSeconds());
    const engine::DateTime weekStart = TimeManager::GetWeekFirstDay(local);
    StateAt(local.ToUnixSeconds() - weekStart.ToUnixSeconds(), state, secondsToFinish);
}

bool TeamPvpBonusCfgData::IsOpening() const {
    std::int32_t state = State_None, seconds = 0;
    CheckActivityState(state, seconds);
    return state == State_Open;
}

bool TeamPvpBonusCfgData::IsClosing() const {
    std::int32_t state = State_None, seconds = 0;
    CheckActivityState(state, seconds);
    return state == State_Close;
}

std::int32_t TeamPvpBonusCfgData::MaxLevel() const {
    return Levels()->GetMaxBonusLevel();
}
std::int32_t TeamPvpBonusCfgData::GetMinKills(std::int32_t level) const {
    return Levels()->GetMinKills(level);
}
std::int32_t TeamPvpBonusCfgData::GetLevelUpNeedKills(std::int32_t level) const {
    return Levels()->GetLevelUpNeedKills(level);
}
std::int32_t TeamPvpBonusCfgData::GetBonusLevel(std::int32_t kills) const {
    return Levels()->GetBonusLevel(kills);
}
float TeamPvpBonusCfgData::CalcBonusLevelProgress(std::int32_t kills) const {
    return Levels()->CalcBonusLevelProgress(kills);
}
std::int32_t TeamPvpBonusCfgData::GetNextLevelGold(std::int32_t level) const {
    return Levels()->GetNextLevelGold(level);
}
std::int32_t TeamPvpBonusCfgData::GetNextLevelChip(std::int32_t level) const {
    return Levels()->GetNextLevelChip(level);
}

} // namespace Zarn
