#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/terrain_name.h"

#include <cstdint>

namespace Zarn {

class BattleManager;

/// The base of every mode controller: the component that carries one battle's rules. Its start
/// takes the room's mode, terrain and mission, opens the battle's event log and, once a plane is
/// in the scene, tells the planes that the game has started.
class BaseMissionController : public engine::Component {
public:
    std::int32_t GetMissionID() const { return missionID; }
    void SetMissionID(std::int32_t value) { missionID = value; }
    bool IsFighting() const { return isFighting; }
    Zarn::GameMode GetGameMode() const { return GameMode; }

    virtual void MissionStart();

protected:
    BattleManager* battleMgr = nullptr;
    bool isFighting = false;
    Zarn::GameMode GameMode = Zarn::GameMode::Null;
    TerrainName terrain = TerrainName::HL;
    std::int32_t missionID = 0;

private:
    /// Announces "GameStart" one frame after the first plane actor is seen.
    engine::Routine WaitForCreatePlayer();
};

} // namespace Zarn
