/*
 * Holds a remaining time and its server start time per premium type, and works out what is left on
 * each read. Load fills both maps together, using the premium table to turn ids into types; ids
 * without a row there fall under None. The activity checks and the snapshot all rest on
 * GetTimeLeft. The snapshot is one shared object refilled in place, and Load does not touch it.
 */
#include "game/planes/progression/premiums_profile.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/extensions/split_text.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/planes/progression/premium_cfg_data.h"

#include <string>

namespace Zarn {

float PremiumsProfile::GetTimeLeft(PremiumType pType) const {
    const auto found = _timeLeft.find(pType);
    if (found == _timeLeft.end())
        return 0.0f;
    double left = found->second;
    if (left > 0.0) {
        const auto started = _startedTime.find(pType);
        const TimeManager* clock = TimeManager::Inst();
        const double now = clock != nullptr ? clock->ServerTime() : 0.0;
        // With 100 seconds stated at server time 5000, a clock at 5030 leaves 70; at 5200 the
        // result is -100 and is returned as 0. The subtraction stays in double because large clock
        // values would lose seconds in float.
        left -= now - (started != _startedTime.end() ? started->second : 0.0);
    }
    return static_cast<float>(left > 0.0 ? left : 0.0);
}

float PremiumsProfile::GetTimeLeft(std::int32_t premiumID) const {
    return GetTimeLeft(CfgDataCollection::GetTextCfg<PremiumCfgData>()->GetPremiumType(premiumID));
}

bool PremiumsProfile::IsAnyActive() const {
    for (const auto& [type, started] : _startedTime) {
        if (IsActive(type))
            return true;
    }
    return false;
}

std::shared_ptr<PremiumSnapshot> PremiumsProfile::TakeSnapshoot() {
    if (_snapshot == nullptr)
        _snapshot = std::make_shared<PremiumSnapshot>();
    // Starts a fresh list, so types that have run out since the last snapshot drop out.
    _snapshot->ActivePremiums.emplace();
    for (auto type = static_cast<std::int32_t>(PremiumType::Exp);
         type <= static_cast<std::int32_t>(PremiumType::DamageReduce); ++type) {
        if (IsActive(static_cast<PremiumType>(type)))
            _snapshot->ActivePremiums->push_back(type);
    }
    return _snapshot;
}

std::shared_ptr<PremiumSnapshot> PremiumsProfile::Snapshot() {
    return _snapshot != nullptr ? _snapshot : TakeSnapshoot();
}

void PremiumsProfile::Load(const std::optional<std::string>& jsonContent) {
    _startedTime.clear();
    _timeLeft.clear();
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (object == nullptr)
        return;
    const auto table = CfgDataCollection::GetTextCfg<PremiumCfgData>();
    for (const auto& [idText, value] : *object) {
        const auto text = value.ToString();
        // "3600@5000" means 3600 seconds left as of server time 5000; a plain "3600" gets the
        // start time 0.
        const auto pieces = Extensions::SplitKeepingEmpty(text, "@");
        const auto id = engine::NumberParse::TryParseInt32(idText);
        const auto left = engine::NumberParse::TryParseDouble(pieces[0]);
        const auto started =
            pieces.size() == 2 ? engine::NumberParse::TryParseDouble(pieces[1]) : std::optional<double>(0.0);
        if (!id || !left || !started) {
            engine::Log::Error("增益 存档解析错误: " + idText + " = " + text);
            return;
        }
        const auto type = table->GetPremiumType(*id);
        // Entries are kept by type, so a later id of the same type replaces the earlier one.
        _timeLeft[type] = *left;
        _startedTime[type] = *started;
    }
}

engine::Task<JsonRPCResult> PremiumsProfile::PurchasePremium(std::int32_t premiumId) {
    return Client::BlockedRequest("StoreLogic:PurchasePremium", {engine::Value(premiumId)});
}

} // namespace Zarn
