#pragma once

#include "engine/scene/routine.h"
#include "game/battle/modes/map_mode_basic_ctl.h"

#include <cstdint>
#include <string>

namespace Zarn {

struct Map_DefenceData;

/// What defence and blitz share: a fixed number of enemies stays in the air around the player,
/// each one shot down is replaced three seconds later, and the mission is won at the level's target
/// of kills. A mode decides whether, and where, the next plane comes (`CreateEnemy`).
class MapCtl_KillTarget : public MapModeBasicCtl {
public:
    void MissionStart() override;
    void CreatAIAfterAIDestroy();

    std::int32_t Kills() const { return kills; }
    std::int32_t ExistAICnt() const { return existAICnt; }

protected:
    std::int32_t existAICnt = 0;
    std::int32_t maxAICnt = 0;
    std::int32_t targetAICnt = 0;
    std::int32_t kills = 0;

    /// The level record of the mode's table.
    virtual const Map_DefenceData* LevelData() const = 0;
    /// One enemy plane when the mode's limits allow it; `isFirstWave` while the first wave lines up.
    virtual bool CreateEnemy(std::int32_t idxInWave, bool isFirstWave) = 0;
    /// The mode banner's info text.
    virtual std::string BannerInfo() const { return DefaultInfo(); }

    /// The standard spawn at the birth point of `idxInWave`, counted as alive.
    void SpawnAtBirthPoint(std::int32_t idxInWave);
    void OnAIDestroy() override;

private:
    engine::Routine CreateAIFirstWave(float delay);
};

} // namespace Zarn
