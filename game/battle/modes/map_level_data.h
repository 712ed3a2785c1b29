#pragma once

#include "game/battle/modes/ai_wave.h"
#include "game/battle/units/unit_kinds.h"
#include "game/store/res_cost.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
template <typename Key>
class OrderedDict;
using ValueDict = OrderedDict<std::string>;
} // namespace engine

namespace Zarn {

/// What every campaign level has: its number, the multiplier of its kill gold, its time limit in
/// seconds and its rewards.
struct Map_BasicLevelData {
    std::int32_t level = 0;
    float rewardScale = 0.0f;
    std::int32_t time = 0;
    std::vector<ResCost> reward;

    /// Fills the common fields from a level's object ("rScale", "time", "rwd"); a missing key or a
    /// number that does not parse throws to the table's load.
    static void ReadReward(const engine::ValueDict& levelObject, Map_BasicLevelData& data);
};

/// Defence and blitz: keep `maxAiAmt` enemies of AI id `aiLev` in the air, destroy `tgtAiAmt`.
struct Map_DefenceData : Map_BasicLevelData {
    std::int32_t aiLev = 0;
    std::int32_t maxAiAmt = 0;
    std::int32_t tgtAiAmt = 0;
};
struct Map_BlitzData : Map_DefenceData {};

/// One enemy plane `aiID` of AI id `aiLev`; each side has `revivalTimes` + 1 lives.
struct Map_DuelData : Map_BasicLevelData {
    std::int32_t aiLev = 0;
    std::string aiID;
    std::int32_t revivalTimes = 0;
};

/// The player flies `playerPlane`, configured by the attributes of AI id `playerPlaneLev`.
struct Map_SpyData : Map_BasicLevelData {
    std::int32_t aiPlaneLev = 0;
    std::vector<std::string> aiPlaneList;
    std::int32_t playerPlaneLev = 0;
    std::string playerPlane;
};

struct Map_SurvivalData : Map_BasicLevelData {
    std::vector<AiWave> waveList;
    std::int32_t MaxWave() const { return static_cast<std::int32_t>(waveList.size()); }
};

struct Map_SweepData : Map_BasicLevelData {
    std::int32_t aiPlaneLev = 0;
    std::int32_t aiPlaneAmt1 = 0;
    std::int32_t aiPlaneAmt2 = 0;
    SpecificType tgtType = SpecificType::None;
    std::int32_t tgtLev = 0;
    std::int32_t tgtAmt1 = 0;
    std::int32_t tgtAmt2 = 0;
    float tgtProb = 0.0f;
    std::int32_t killTgtAmt = 0;
};

struct Map_PilotlessData : Map_BasicLevelData {
    std::int32_t aiPlaneLev = 0;
    std::int32_t aiPlaneAmt = 0;
    std::int32_t aiTgtPlaneInitAmt = 0;
    std::int32_t aiTgtPlaneMaxAmt = 0;
    std::int32_t pilotlessPlaneLev = 0;
    std::int32_t pilotlessPlaneAmt = 0;
    std::int32_t pilotlessTgtInitAmt = 0;
    std::int32_t pilotlessTgtMaxAmt = 0;
    std::int32_t targetPlaneAmt = 0;
    std::int32_t targetPilotlessAmt = 0;
};

struct Map_AirRaidData : Map_BasicLevelData {
    std::int32_t aiPlaneLev = 0;
    std::int32_t aiPlaneMaxAmt = 0;
    std::int32_t aiPlaneInitAmt = 0;
    std::map<SpecificType, std::int32_t> tagetAmt;
};

/// Survival's waves, the last of which brings boss plane `bossID`.
struct Map_BossData : Map_SurvivalData {
    std::int32_t bossID = 0;
    std::int32_t displayLev = 0;
    std::int32_t box = 0;
    std::vector<ResCost> bossReward;
};

} // namespace Zarn
