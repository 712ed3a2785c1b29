#include "services/game/chests/server_key_bonus.h"

#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "game/chests/bonus/key_bonus_pkg_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"

namespace Zarn::Services {
namespace {

constexpr const char* kKey = "KeyBonusPkg";

std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

} // namespace

ServerKeyBonus::ServerKeyBonus(GameCall& call)
    : _call(call), _record(ProfileJson::ReadObject(call.Player().profile, kKey)),
      _now(static_cast<double>(call.Server().Clock().NowSeconds())) {
    const auto misc = CfgDataCollection::GetMiscCfgData();
    _duration = misc->KeyBonusPkgDuration();
    _stages = KeyBonusPkgProfile::ParseStages(misc->KeyBonusPkgTargetAndRwd());
}

bool ServerKeyBonus::RunOut() const {
    const engine::Value* start = _record.Find("start");
    return start == nullptr || !start->IsNumber() || start->ToDouble() + _duration <= _now;
}

void ServerKeyBonus::StartNew() {
    _record = engine::ValueDict();
    _record.Set("start", _now);
    _record.Set("cur", 0);
    _record.Set("rcv", 0);
}

void ServerKeyBonus::AddStars(std::int32_t stars) {
    if (stars < 1)
        return;
    if (RunOut())
        StartNew();
    _record.Set("cur", IntOf(_record, "cur") + stars);
}

std::int32_t ServerKeyBonus::Receive(std::int32_t stage) {
    if (stage < 0 || stage >= static_cast<std::int32_t>(_stages.size()) || _stages[stage].size() < 2)
        Fail(kNoSuchStage, "no such stage of the star chest");
    const std::int32_t mask = IntOf(_record, "rcv");
    const std::int32_t bit = 1 << (stage + 1);
    if ((mask & bit) != 0)
        Fail(kStageCollected, "the stage was collected already");
    if (IntOf(_record, "cur") < _stages[stage][0])
        Fail(kStageNotReached, "the stage's stars are not reached");
    _record.Set("rcv", mask | bit);
    const std::int32_t gold = _stages[stage][1];
    ServerWallet(_call).Add({"gold", gold});
    return gold;
}

void ServerKeyBonus::RefreshWhenNoTime() {
    if (RunOut())
        StartNew();
}

void ServerKeyBonus::Save() {
    ProfileJson::Write(_call, kKey, _record);
}

} // namespace Zarn::Services
