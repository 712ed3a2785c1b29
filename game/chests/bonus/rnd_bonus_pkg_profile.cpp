/*
 * Stores the server's record of packages on the map and tests it against the limits of the config
 * table. Load fills the map of packages, the last drop time and the day's count;
 * IsNeedTryToGenerate passes the server time and the table to IsDueAt, which reads all three.
 * RecieveBonus only sends the request, so a collected package stays in the map until a later Load.
 */
#include "game/chests/bonus/rnd_bonus_pkg_profile.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/chests/tables/rnd_bonus_pkg_cfg_data.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"

namespace Zarn {
namespace {

double NumberOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->IsNumber() ? value->ToDouble() : 0.0;
}

} // namespace

void RndBonusPkgProfile::Load(const std::optional<std::string>& jsonContent) {
    // Cleared before the text is parsed, so a missing record leaves no packages, while the drop
    // time and count keep their values.
    _bonusDic.clear();
    const auto root = ParseOrNone(jsonContent).AsDict();
    if (root == nullptr)
        return;
    _lastRefreshTime = NumberOf(*root, "last");
    _refreshTimesThisDay = NumberOf(*root, "times");
    const engine::Value* bonus = root->Find("bonus");
    if (bonus == nullptr || bonus->AsDict() == nullptr)
        return;
    try {
        for (const auto& [posId, value] : *bonus->AsDict()) {
            // The id comes as a number or as its decimal text.
            const std::string text = value.IsNumber() ? std::to_string(value.ToInt64()) : value.ToString();
            const auto id = engine::NumberParse::TryParseInt32(text);
            if (!id)
                throw engine::FormatError("the package at " + posId + " has the id \"" + text + "\"");
            // A bad id ends the loop and is logged; packages stored before it stay.
            _bonusDic[posId] = *id;
        }
    } catch (const std::exception& error) {
        engine::Log::Warning(engine::Json::Write(*bonus));
        engine::Log::Warning(std::string(" 奖励数据格式不对") + error.what());
    }
}

// Without a clock the time is 0, and 0 minus a past drop time is below any positive interval, so
// nothing is due.
bool RndBonusPkgProfile::IsNeedTryToGenerate() const {
    const TimeManager* clock = TimeManager::Exist() ? TimeManager::Inst() : nullptr;
    return IsDueAt(clock != nullptr ? clock->ServerTime() : 0.0, *CfgDataCollection::GetTextCfg<RndBonusPkgCfgData>());
}

bool RndBonusPkgProfile::IsDueAt(double now, const RndBonusPkgCfgData& table) const {
    // With a last drop at 1000 and an interval of 600, 1599 is too early and 1600 passes. A day
    // count or map size equal to its limit is refused.
    if (now - _lastRefreshTime < table.Interval())
        return false;
    if (_refreshTimesThisDay >= table.MaxCnt())
        return false;
    return static_cast<std::int64_t>(_bonusDic.size()) < table.LimitCnt();
}

engine::Task<JsonRPCResult> RndBonusPkgProfile::RecieveBonus(const std::string& posId) {
    return Client::BlockedRequest("MapLogic:ReceiveRndBonusPackage", {engine::Value(posId)});
}

} // namespace Zarn
