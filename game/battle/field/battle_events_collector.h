#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/game_result.h"
#include "game/battle/modes/terrain_name.h"
#include "game/battle/net/damage_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Zarn {

/// The codes of the battle event log's records.
struct BattleEventsCode {
    static constexpr std::int32_t UnitDestroy_AIPlane = 1;
    static constexpr std::int32_t UnitDestroy_RadarUnit = 2;
    static constexpr std::int32_t UnitDestroy_BalloonBomb = 3;
    static constexpr std::int32_t UnitDestroy_AAGun = 4;
    static constexpr std::int32_t UnitDestroy_AAMissile = 5;
    static constexpr std::int32_t UnitDestroy_Pilotless = 6;
    static constexpr std::int32_t PassWave = 30;
    static constexpr std::int32_t MissionResult = 50;
    /// Reserved: nothing writes it.
    static constexpr std::int32_t ShootDownPlane = 100;
};

/// What happened in an offline battle, in the compact form the result script and the game server
/// read: kills, passed waves and the mission's outcome with their second, the weapons fired, the
/// player's damage, critical hits and deaths. `StartBattle` begins a new log each battle;
/// `CollectEvents` writes the battle status that is calculated and later posted.
class BattleEventsCollector {
public:
    static BattleEventsCollector& Inst();

    void StartBattle(GameMode gameMode, TerrainName terrainName, std::int32_t missionId, std::string planeCode,
                     std::optional<std::string> mapPosId);

    /// Seconds since the start in game time, rounded up.
    std::int32_t GetTime() const;
    void AddEvent(std::shared_ptr<engine::ValueDict> record);
    void AddEvent_UnitDestroy(std::int32_t eventCode, std::int32_t unitLevel);
    void AddEvent_UnitDestroy_AIPlane(std::int32_t level) {
        AddEvent_UnitDestroy(BattleEventsCode::UnitDestroy_AIPlane, level);
    }
    void AddEvent_UnitDestroy_RadarUnit(std::int32_t level) {
        AddEvent_UnitDestroy(BattleEventsCode::UnitDestroy_RadarUnit, level);
    }
    void AddEvent_UnitDestroy_BalloonBomb(std::int32_t level) {
        AddEvent_UnitDestroy(BattleEventsCode::UnitDestroy_BalloonBomb, level);
    }
    void AddEvent_UnitDestroy_AAGun(std::int32_t level) {
        AddEvent_UnitDestroy(BattleEventsCode::UnitDestroy_AAGun, level);
    }
    void AddEvent_UnitDestroy_AAMissile(std::int32_t level) {
        AddEvent_UnitDestroy(BattleEventsCode::UnitDestroy_AAMissile, level);
    }
    void AddEvent_UnitDestroy_Pilotless(std::int32_t level) {
        AddEvent_UnitDestroy(BattleEventsCode::UnitDestroy_Pilotless, level);
    }
    void AddEvent_PassWave(std::int32_t wave);
    void AddEvent_MissionResult(GameResult result);

    void ConsumeWeapon(const std::string& weaponName, std::int32_t count);
    void CritHit() { ++_critHit; }
    void OnOutputDamage(float damage, DamageSource source);
    void PlayerPlaneDestroy() { ++_playerPlaneDestroyCnt; }

    /// The battle status; its "Events" list and "_w" dictionary are the live ones.
    std::shared_ptr<engine::ValueDict> CollectEvents() const;

    std::int32_t RandomSeed() const { return _randomSeed; }

private:
    GameMode _gameMode = GameMode::Null;
    TerrainName _terrainName = TerrainName::HL;
    std::int32_t _missionID = 0;
    std::shared_ptr<engine::ValueList> _events = std::make_shared<engine::ValueList>();
    std::shared_ptr<engine::ValueDict> _consumeWeaponAmount = std::make_shared<engine::ValueDict>();
    double _serverTimestamp = 0.0;
    float _localStartTime = 0.0f;
    std::int32_t _randomSeed = 0;
    std::string _planeCode;
    std::optional<std::string> _mapPosID;
    std::int32_t _critHit = 0;
    std::int32_t _playerPlaneDestroyCnt = 0;
    float _totalDamage = 0.0f;
};

/// Runs the result script on a battle status.
class BattleResultCalcSimulator {
public:
    /// The result JSON text that the script function "CalcBattleResult" returns for the status and
    /// the reward rules of the loaded tables, or nothing when no script defines it. A failing script is logged with the
    /// status and rethrown.
    static std::optional<std::string> CalcResult(const std::string& battleStatusJson);
};

} // namespace Zarn
