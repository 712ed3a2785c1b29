/*
 * Tracks one cycle of the PvP package from the server's record. Load fills the fields, and
 * GetCurrentBonusState derives the stage from the two flags and, after collection, from the time
 * since the cycle's start. RecieveBonus only sends the request and changes nothing here.
 */
#include "game/chests/daily/pvp_bonus_pkg_profile.h"

#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/chests/daily/pvp_bonus_pkg_cfg_data.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"

namespace Zarn {

PvpBonusPkgState PvpBonusPkgProfile::GetCurrentBonusState() {
    // The order matters: the rest is looked at only for a package both achieved and collected, so
    // one not yet collected keeps waiting however late it is.
    if (!_isAchieved)
        return PvpBonusPkgState::WaitComplete;
    if (!_isReceived)
        return PvpBonusPkgState::WaitReceive;
    // With a start of 1000 and an interval of 60, the time 1050 is still WaitStart and 1061 is
    // WaitComplete; at exactly 1060 the rest is not over.
    if (TimeManager::InstAC()->ServerTime() - _startTime > _interval) {
        _current = 0;
        return PvpBonusPkgState::WaitComplete;
    }
    return PvpBonusPkgState::WaitStart;
}

// Seconds left of the rest, 10 in a cycle started at 1000 with interval 60 when the time is 1050;
// negative once the rest is over.
double PvpBonusPkgProfile::ResetInTime() const {
    return _startTime - TimeManager::InstAC()->ServerTime() + _interval;
}

engine::Task<JsonRPCResult> PvpBonusPkgProfile::RecieveBonus() {
    return Client::BlockedRequest("TaskLogic:ReceivePvpBonusPackage");
}

void PvpBonusPkgProfile::Load(const std::optional<std::string>& jsonRecord) {
    const auto root = ParseOrNone(jsonRecord).AsDict();
    if (root == nullptr) {
        // An absent record is normal and passes silently; only a text that is present but no
        // object is logged.
        if (jsonRecord)
            engine::Log::Error("PvpBonusPkg: the record is not a JSON object");
        return;
    }
    try {
        const auto table = CfgDataCollection::Get<PvpBonusPkgCfgData>();
        const auto number = [&](const char* key) { return root->Find(key); };
        _startTime = number("start") != nullptr ? number("start")->ToDouble() : 0.0;
        // Interval and target fall back to the table when the record omits them; the start, count
        // and flags fall back to zero or false.
        _interval = number("itv") != nullptr ? number("itv")->ToInt32() : table->Interval();
        _target = number("tgt") != nullptr ? number("tgt")->ToInt32() : table->Target();
        _current = number("cur") != nullptr ? number("cur")->ToInt32() : 0;
        _isAchieved = number("achi") != nullptr && number("achi")->ToInt32() != 0;
        _isReceived = number("rcv") != nullptr && number("rcv")->ToInt32() != 0;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "PvpBonusPkg");
    }
}

} // namespace Zarn
