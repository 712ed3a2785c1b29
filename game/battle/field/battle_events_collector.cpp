/*
 * Keeps the running log of one battle and turns it into the nested dictionary that the result
 * script takes as JSON. StartBattle must come first, as it sets the clock that event times are
 * measured from and clears the counters and containers. During the battle, events are appended in
 * call order while weapon use and damage add up. CollectEvents reads this state without changing
 * it, so it can be called more than once. CalcResult is separate and works only on the text it is
 * given.
 */
#include "game/battle/field/battle_events_collector.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/math/random.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/time.h"
#include "game/battle/field/battle_reward_rules.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/net/room_plugin.h"
#include "game/chests/bonus/rnd_bonus_pkg_profile.h"
#include "game/core/time/time_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/config/platform_config.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_update_mgr.h"
#include "game/script/lua_func_mgr.h"
#include "game/script/script_env_manager.h"
#include "game/season/medal_profile.h"

#include <cmath>

namespace Zarn {

namespace {

// Gives the enum's reflected name, or its number as decimal text when the type or the value has no
// entry, so the field is never left empty for an unknown value.
template <typename E>
std::string EnumText(E value) {
    if (const engine::TypeInfo* type = engine::Reflection::Of<E>())
        if (auto name = type->EnumName(static_cast<std::int64_t>(value)))
            return *name;
    return std::to_string(static_cast<std::int64_t>(value));
}

// One log entry: "e" is the event code, "t" the second and "m" a value whose meaning depends on
// the code, such as a unit level, a wave or an outcome.
std::shared_ptr<engine::ValueDict> Record(std::int32_t code, std::int32_t time, std::int32_t value) {
    auto record = std::make_shared<engine::ValueDict>();
    record->Set("e", engine::Value(code));
    record->Set("t", engine::Value(time));
    record->Set("m", engine::Value(value));
    return record;
}

// Reports 0 when no medal profile exists, so a status can still be built.
std::int32_t PlayerMedal() {
    return ProfileMgr::Exist<MedalProfile>() ? ProfileMgr::Get<MedalProfile>()->GetCurrentSeasonMedal() : 0;
}

} // namespace

BattleEventsCollector& BattleEventsCollector::Inst() {
    static BattleEventsCollector instance;
    return instance;
}

// Every per-battle field has to be reset here, because the single instance outlives the battle and
// would carry old totals into the next one.
void BattleEventsCollector::StartBattle(GameMode gameMode, TerrainName terrainName, std::int32_t missionId,
                                        std::string planeCode, std::optional<std::string> mapPosId) {
    _gameMode = gameMode;
    _terrainName = terrainName;
    _missionID = missionId;
    _planeCode = std::move(planeCode);
    _mapPosID = std::move(mapPosId);
    // Drawn once per battle, so every status collected from it carries the same seed.
    _randomSeed = engine::Random::Shared().Range(0, 1000000);
    // New containers: a status collected from the last battle keeps its own.
    _events = std::make_shared<engine::ValueList>();
    _consumeWeaponAmount = std::make_shared<engine::ValueDict>();
    // Server time at the start, or 0 without a time manager. Event times do not use it; they count
    // from the local game time below.
    _serverTimestamp = TimeManager::Exist() ? TimeManager::Inst()->ServerTime() : 0.0;
    _localStartTime = static_cast<float>(engine::Time::GameTime());
    _critHit = 0;
    _playerPlaneDestroyCnt = 0;
    _totalDamage = 0.0f;
}

std::int32_t BattleEventsCollector::GetTime() const {
    // In float, as the start was kept: an event at the start itself is second 0.
    const float elapsed = static_cast<float>(engine::Time::GameTime()) - _localStartTime;
    // An event 12.1 seconds in is recorded as second 13, and only one at the very start gets 0.
    return static_cast<std::int32_t>(std::ceil(elapsed));
}

void BattleEventsCollector::AddEvent(std::shared_ptr<engine::ValueDict> record) {
    _events->Add(engine::Value(std::move(record)));
}

void BattleEventsCollector::AddEvent_UnitDestroy(std::int32_t eventCode, std::int32_t unitLevel) {
    AddEvent(Record(eventCode, GetTime(), unitLevel));
}

void BattleEventsCollector::AddEvent_PassWave(std::int32_t wave) {
    AddEvent(Record(BattleEventsCode::PassWave, GetTime(), wave));
}

void BattleEventsCollector::AddEvent_MissionResult(GameResult result) {
    // 1 for a win, -1 for a loss and 0 for any other result.
    const std::int32_t value = result == GameResult::Win ? 1 : result == GameResult::Lose ? -1 : 0;
    AddEvent(Record(BattleEventsCode::MissionResult, GetTime(), value));
}

// Adds to the weapon's total, creating the entry on first use. A negative count adds nothing, but
// still leaves an entry of 0 for a weapon not seen before.
void BattleEventsCollector::ConsumeWeapon(const std::string& weaponName, std::int32_t count) {
    if (weaponName.empty())
        return;
    engine::Value& total = (*_consumeWeaponAmount)[weaponName];
    const std::int32_t before = total.IsNone() ? 0 : total.ToInt32();
    total = engine::Value(before + std::max(count, 0));
}

// The sum stays a float so that fractions of many small hits are not lost; CollectEvents drops the
// fraction only at the end, so 1234.9 is reported as 1234.
void BattleEventsCollector::OnOutputDamage(float damage, DamageSource /*source*/) {
    _totalDamage += damage;
}

// Scalars are copied as they stand now, while the event list and weapon totals are shared, so
// later events of the same battle still show up in a status already collected.
std::shared_ptr<engine::ValueDict> BattleEventsCollector::CollectEvents() const {
    auto player = std::make_shared<engine::ValueDict>();
    player->Set("pln", engine::Value(_planeCode));
    player->Set("_w", engine::Value(_consumeWeaponAmount));
    player->Set("_c", engine::Value(_critHit));
    const float fightTime = FightTimeMgr::Exist() ? FightTimeMgr::Inst()->TotalFightTime() : 0.0f;
    player->Set("_t", engine::Value(fightTime));
    player->Set("_td", engine::Value(static_cast<std::int32_t>(_totalDamage)));
    player->Set("c", engine::Value(static_cast<std::int32_t>(2)));
    player->Set("md", engine::Value(PlayerMedal()));
    player->Set("_dc", engine::Value(_playerPlaneDestroyCnt));
    player->Set("ai", engine::Value(0));
    player->Set("vrs", engine::Value(GameConfig::Version()));
    player->Set("cfgV", engine::Value(CfgUpdateMgr::BasicCfgVersionCode()));
    player->Set("reg", engine::Value(EnumText(GameConfig::Region())));
    player->Set("plf", engine::Value(EnumText(GameConfig::GetPlatform())));
    // Whether a map bonus package is due by the client's reckoning; the server decides.
    const bool bonusDue = ProfileMgr::Get<RndBonusPkgProfile>()->IsNeedTryToGenerate();
    player->Set("TGRB", engine::Value(static_cast<std::int32_t>(bonusDue ? 1 : 0)));

    auto players = std::make_shared<engine::ValueDict>();
    // The player and the client id are both filed under the key "1", which is what links the two
    // dictionaries; change them together.
    players->Set("1", engine::Value(player));
    auto idMap = std::make_shared<engine::ValueDict>();
    idMap->Set("1", engine::Value(RoomPlugin::LocalClientId()));

    auto status = std::make_shared<engine::ValueDict>();
    status->Set("GameMode", engine::Value(EnumText(_gameMode)));
    status->Set("Seed", engine::Value(_randomSeed));
    status->Set("Events", engine::Value(_events));
    status->Set("MissionID", engine::Value(_missionID));
    // The key is written even without a map position, and then holds an empty value.
    status->Set("PosID", _mapPosID ? engine::Value(*_mapPosID) : engine::Value());
    status->Set("Players", engine::Value(players));
    status->Set("idMap", engine::Value(idMap));
    status->Set("Terrain", engine::Value(EnumText(_terrainName)));
    status->Set("Timestamp", engine::Value(_serverTimestamp));
    // The start in local game time, not the length of the battle; that goes into the player's
    // "_t".
    status->Set("Time", engine::Value(_localStartTime));
    status->Set("Offline", engine::Value(1));
    return status;
}

// The daily refresh check runs before the reward rules are gathered and the script is called, so
// both work with the state it leaves. Without script functions the result is empty, which callers
// must handle.
std::optional<std::string> BattleResultCalcSimulator::CalcResult(const std::string& battleStatusJson) {
    if (ProfileMgr::Exist<GameEtcProfile>())
        ProfileMgr::Get<GameEtcProfile>()->CheckDailyRefresh();
    // The script logs a failure with the status it was given and passes it on.
    const LuaFuncMgr* functions = ScriptEnvManager::Functions();
    return functions != nullptr
               ? functions->CalcBattleResult(battleStatusJson, BattleRewardRules::ForStatus(battleStatusJson))
               : std::nullopt;
}

} // namespace Zarn
