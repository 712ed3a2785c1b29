#pragma once

#include "engine/math/vector.h"
#include "game/battle/modes/base_mission_controller.h"
#include "game/battle/units/unit_pos.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

struct AiWave;
struct Map_BasicLevelData;
class UnitManager;
class UnitHierarchyKeeper;

/// The base of the nine campaign controllers. It owns the level record, the time limit, the end
/// of the battle (the first result counts, later ones are ignored) and the gold shown for each
/// kill. A derived controller reads its level in `InitLevelData`, creates the player and the
/// enemies and decides when the mission is complete; the four messages every campaign controller
/// listens to are subscribed here on the first frame.
class MapModeBasicCtl : public BaseMissionController {
public:
    void MissionStart() override;
    virtual void InitLevelData() = 0;
    virtual void Timeout();

    void MissionFailed();
    void MissionCompleted();
    void Finish();
    /// Logs a destroyed enemy and shows the gold it earns.
    void RewardAfterAiDestroy(UnitManager* unitManager);

    /// The seconds before the first enemies appear: the mode banner's time on the HUD.
    static float FirstWaveDelay();
    /// The reward scale of the level; 1 without a level record.
    float RewardScale() const;

protected:
    const Map_BasicLevelData* basicLevelData = nullptr;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnObjectDestroyed() override;

    virtual void OnAIDestroyByMission(UnitManager* unit);
    virtual void OnAIDestroy() {}
    virtual void OnPlayerDestroy();
    virtual void OnSurrender();

    /// The player's plane, the current one with the active weapons, at the mode's birth point.
    UnitHierarchyKeeper* CreatePlayer() { return CreatePlayerPlane(std::string(), 1); }
    /// The same with `planeCode` (empty: the current plane) and `lifeCount` lives.
    UnitHierarchyKeeper* CreatePlayerPlane(const std::string& planeCode, std::uint8_t lifeCount);
    /// An enemy of `type` and AI id `level` at the mode's AI birth point of `index` near the player,
    /// facing the player.
    UnitHierarchyKeeper* SpawnEnemy(SpecificType type, std::int32_t level, std::int32_t index, std::int32_t flag = 0);
    /// The planes of a wave, each entry's amount at its level, indexed 1, 2, 3 ... across the wave.
    void SpawnWave(const AiWave& wave);
    /// Creates a unit turned toward the player.
    static UnitHierarchyKeeper* CreateFacingPlayer(UnitPos unitPos);
    /// Starts the fight clock with the level's time limit (none without a level record).
    void StartLevelTimer();
    /// The shown time, one status row and the delayed mode banner with `info`.
    void ShowBanner(const std::string& icon, const std::string& status, const std::string& info);
    void ShowBanner(const std::string& icon, const std::string& status) { ShowBanner(icon, status, DefaultInfo()); }
    std::string DefaultInfo() const;

private:
    bool _listening = false;
};

} // namespace Zarn
