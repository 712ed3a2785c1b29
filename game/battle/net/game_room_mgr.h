#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "game/battle/modes/camp.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/terrain_name.h"
#include "game/core/base/component_singleton_ac.h"
#include "game/missions/act_mode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// The battle room the player is in, and the scene side of a battle's start and end. The room's
/// start-load event fills it (mode, terrain, stage, map position, camps, time limits) and starts
/// the load of the transition scene "Level3", which brings in the battle and terrain scenes; the
/// loaded battle scene and the unloaded transition scene are reported back to the room. The
/// room's game-over event closes the game once and hands the server's battle status on.
///
/// A start-load waits at the load gate while the versus page plays. `Reset` (the battle was
/// abandoned) ends such a wait without loading; the gate opened any other way lets it load.
class GameRoomMgr : public ComponentSingletonAC<GameRoomMgr> {
public:
    static constexpr const char* kLoadingScene = "Level3";
    static constexpr const char* kBattleScene = "Level4";

    GameMode GetGameMode() const { return _gameMode; }
    void SetGameMode(GameMode mode) { _gameMode = mode; }
    TerrainName GetTerrainName() const { return _terrainName; }
    void SetTerrainName(TerrainName terrain) { _terrainName = terrain; }

    ActMode ActMode = ActMode::None;
    std::int32_t Stage = 0;
    std::int32_t MissionID() const { return Stage; }
    std::optional<std::string> MapPosId;
    std::int32_t TerritoryId = 0;
    bool GameClosed = false;
    bool GameStarted = false;
    std::int32_t MaxGameTime = 0;
    std::int32_t OvertimeTime = 0;
    std::string RoomName;
    bool IsFriendlyBattle = false;
    bool AutoStart = false;
    bool IsMasterClient = false;
    bool FinishLoadBattlefield = false;
    Camp MyCamp = Camp::Null;
    enum ActMode MyActMode = ActMode::None;
    bool LoadingSceneUnloaded = false;
    bool CanLoadBattlefield = true;
    std::vector<std::shared_ptr<engine::ByteDict>> ActorsProperties;
    bool LoadingScnenDisplyEnd = true;
    bool IsRematch = false;
    bool NeedReloadTerrainScene = false;

    bool IsInBattle() const { return GameStarted && !GameClosed; }
    const engine::ByteDict& GameProperties() const { return _gameProperties; }

    engine::Routine StartLoadBattlefield(engine::ByteDict data);
    void StartGame();
    engine::Routine CloseGame(std::string battleStatus);
    void PrepareToCreateGroup();
    void PrepareToRejoinGroup(const engine::ByteDict& data);
    void ManualClose() { GameClosed = true; }
    void SetCanLoadBattlefield(bool canLoad);
    /// The local player's actor properties, from the battlefield's player unit; null without it.
    const engine::ByteDict* PlayerActorProperties() const;
    void Reset();
    void Rematch();
    void ClearGameMode() { _gameMode = GameMode::Null; }
    void OnJoinedBattlefield();
    engine::Routine UnloadLoadingScene();

protected:
    void Construct() override;
    void Release() override;

private:
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void OnSceneUnloaded(engine::Scene scene);
    engine::Routine OnSceneUnloaded_Routine();
    /// Starts the battlefield manager's clock at 0 unless the server has set it.
    void StartBattleClock();
    engine::Routine Co_PrepareToRejoinGroup(engine::ByteDict data);
    void ReadRoom(const engine::ByteDict& data);
    std::string TerrainSceneName() const;

    GameMode _gameMode = GameMode::Null;
    TerrainName _terrainName = TerrainName::HL;
    engine::ByteDict _gameProperties;
    /// Counts resets, so that a start-load waiting at the gate knows its battle was abandoned.
    std::uint32_t _resetCount = 0;
};

} // namespace Zarn
