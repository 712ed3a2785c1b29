#include "services/game/chests/server_rnd_bonus.h"

#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "game/chests/bonus/rnd_bonus_pkg_profile.h"
#include "game/chests/tables/rnd_bonus_pkg_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

namespace Zarn::Services {
namespace {

constexpr const char* kKey = "RndBonusPkg";
constexpr double kSecondsPerDay = 86400.0;

double NumberOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->IsNumber() ? value->ToDouble() : 0.0;
}

} // namespace

ServerRndBonus::ServerRndBonus(GameCall& call)
    : _call(call), _record(ProfileJson::ReadObject(call.Player().profile, kKey)),
      _now(static_cast<double>(call.Server().Clock().NowSeconds())) {
    // The day's count belongs to the day of the last drop.
    _newDay = std::floor(NumberOf(_record, "last") / kSecondsPerDay) != std::floor(_now / kSecondsPerDay);
    if (_newDay)
        _record.Set("times", 0);
}

engine::ValueDict& ServerRndBonus::Bonus() {
    engine::Value* bonus = _record.Find("bonus");
    if (bonus == nullptr || bonus->AsDict() == nullptr) {
        _record.Set("bonus", engine::Value(std::make_shared<engine::ValueDict>()));
        bonus = _record.Find("bonus");
    }
    return *bonus->AsDict();
}

bool ServerRndBonus::TryGenerate(bool clientDue) {
    if (!clientDue && !_newDay)
        return false;
    const auto table = CfgDataCollection::GetTextCfg<RndBonusPkgCfgData>();
    // The client's own test, on the record as stored here and the server's clock.
    RndBonusPkgProfile judged;
    judged.LoadProfile(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(_record))));
    if (!judged.IsDueAt(_now, *table) || table->BonusDic().empty())
        return false;
    engine::ValueDict& bonus = Bonus();
    std::vector<std::string> free;
    for (const std::string& posId : table->Positions()) {
        if (bonus.Find(posId) == nullptr)
            free.push_back(posId);
    }
    if (free.empty())
        return false;
    static std::mt19937 random{std::random_device{}()};
    const auto pick = [](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const std::string& posId = free[pick(free.size())];
    auto id = table->BonusDic().begin();
    std::advance(id, static_cast<std::ptrdiff_t>(pick(table->BonusDic().size())));
    bonus.Set(posId, id->first);
    _record.Set("last", _now);
    _record.Set("times", static_cast<std::int32_t>(NumberOf(_record, "times")) + 1);
    return true;
}

ResCost ServerRndBonus::Receive(const std::string& posId) {
    engine::ValueDict& bonus = Bonus();
    const engine::Value* id = bonus.Find(posId);
    if (id == nullptr)
        Fail(kNoPackage, "no bonus package at " + posId);
    const std::int32_t bonusId =
        id->IsNumber() ? id->ToInt32() : engine::NumberParse::TryParseInt32(id->ToString()).value_or(0);
    bonus.Remove(posId);
    const ResCost paid = CfgDataCollection::GetTextCfg<RndBonusPkgCfgData>()->GetBonus(bonusId);
    ServerWallet(_call).Add(paid);
    return paid;
}

void ServerRndBonus::Save() {
    ProfileJson::Write(_call, kKey, _record);
}

} // namespace Zarn::Services
