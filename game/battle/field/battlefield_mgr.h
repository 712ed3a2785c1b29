#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "game/core/base/component_singleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

class Unit;
class UnitActionBase;
struct CannonFireData;
struct MissileFireData;
struct UnTrackData;

/// The battle as the room reports it. It loads the terrain scene when the battle scene starts,
/// runs the battle clock from the server's time events and checks the relay's clock against the
/// server's, keeps the network side of every unit that joins, and hands the room's end of the
/// battle to the battle manager. Offline it exists too, but no unit joins it: offline units are
/// made locally.
class BattlefieldMgr : public ComponentSingleton<BattlefieldMgr> {
public:
    /// The event codes the room plugin hands here, in this order.
    static const std::vector<std::uint8_t>& BattlefieldEvent();
    static inline bool UseMyServerTimestamp = false;
    static inline std::int32_t serverTimeOffset = 0;
    static constexpr float FetchTimeInterval = 10.0f;
    /// A clock skew of more than this many milliseconds switches to the own offset clock.
    static constexpr std::int32_t kMaxServerSkewMs = 5000;

    std::int32_t GameTimeFromServer = 0;
    std::vector<engine::Ref<Unit>> OtherUnits;
    engine::Ref<Unit> Player;
    std::vector<engine::Ref<Unit>> AllUnits;
    std::vector<engine::Ref<Unit>> AllPlayers;
    bool InOvertime = false;
    engine::Ref<engine::Component> GameController;

    /// Milliseconds: 0 before the clock is set, then whole seconds since the last reset on top of
    /// the server's time.
    std::int32_t GameTime() const;
    void SetGameTime(std::int32_t milliseconds);
    bool GameTimeInited() const { return _gameTimeInited; }
    /// Milliseconds left; -1 without a time limit, never below 0.
    std::int32_t LeftTime() const;
    static std::int32_t ServerTimestamp();
    /// The relay's own clock, in milliseconds.
    static std::int32_t RoomServerTimestamp();
    /// The room has taken the damage report of this unit: it is no longer sent again.
    void OnResponse(std::uint8_t hashCode);
    static bool IsGameOver();

    /// True once the terrain scene's load has failed (it cannot load, or it loaded without building
    /// its terrain); the transition scene then goes back.
    bool TerrainLoadFailed() const;

    Unit* GetUnit(std::uint8_t hashCode) const;
    Unit* GetPlayerAgent(std::uint8_t hashCode) const;
    bool IsInactive(std::uint8_t hashCode) const;
    bool IsInWatching() const;
    void AddUnit(Unit& unit);

    void OnEvent(std::uint8_t eventCode, const engine::Value& content, std::int32_t senderId);
    void UnitsJoinedBattlefield(const engine::ValueList& tables);
    void UnitJoinedBattlefield(const engine::ByteDict& table);
    void PlayerJoinBattlefiled(std::uint8_t hashCode);
    void PlayerLeaveBattlefiled(std::uint8_t hashCode);
    void SyncActiveHashCode(const std::vector<std::uint8_t>& hashCodes);
    void UpdateUnitData(const engine::ByteDict& table);
    void UpdateBattlefieldInfo(const engine::ByteDict& table);
    /// Another unit's fire, replayed by its mirror plane.
    void CannonFire(const CannonFireData& data);
    void MissileFire(const MissileFireData& data);
    /// The first missile in flight of that attacker and fire id loses its target, telling no one.
    void SetMissileTargetNull(const UnTrackData& data);
    /// The bought rounds of that kind ran out (0 cannon, 1 missile): the free weapon takes over.
    void SwitchWeapon(std::uint8_t weaponType);
    void SyncTime(std::int32_t time1, std::int32_t time2);
    void FetchTimestamp(std::int32_t time1);
    void CheckServerTimestamp(std::int32_t serverTime);
    void DebugEventResponse(const engine::ByteDict& table);
    void CloseBattlefield(const std::string& battleStatusJsonContent);
    void GameOverComplete();

protected:
    void Construct() override;
    void Release() override {}
    void OnFrame() override;

private:
    float _timeResetTime = 0.0f;
    bool _gameTimeInited = false;
    std::vector<std::uint8_t> _activeHashCodes;
    float _lastFetchTime = 0.0f;
    bool _terrainLoadFailed = false;
    std::string _terrainScene;
    std::shared_ptr<engine::AsyncOperation> _terrainLoad;

    void OnJoinedBattlefield(const engine::ByteDict& table);
    Unit* AddToBattleFiled(std::uint8_t hashCode, const engine::ByteDict& table);
    Unit* CreateNetAgent(std::uint8_t hashCode, const engine::ByteDict& table);
    /// The behaviour of the scene unit with that hash code, or null.
    static UnitActionBase* SceneAction(std::uint8_t hashCode);
};

} // namespace Zarn
