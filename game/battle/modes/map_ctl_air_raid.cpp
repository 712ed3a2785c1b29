/*
 * Runs a mission in which listed ground units must be destroyed while a limited stock of planes is
 * spawned against the player. MissionStart copies targets and plane stock from the level record,
 * then starts a routine that places the ground units and, once that has finished, the opening
 * planes. A kill arrives through OnAIDestroyByMission, which updates the count for the unit's
 * type, refreshes the status rows and may schedule a replacement plane. Status rows are addressed
 * by position, so UIMsgAtStart and AddKilledAmt both number them by walking targetAmt in key
 * order.
 */
#include "game/battle/modes/map_ctl_air_raid.h"

#include "engine/base/enum_types.h"
#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/hud/text_manager.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/battle/modes/etc_unit_coord_cfg_data.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/map_air_raid_unit_coord_mgr.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/data/coord.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

#include <span>

#include <vector>

namespace Zarn {

namespace {

constexpr float kReplaceDelay = 3.0f;
constexpr float kGroundUnitInterval = 0.1f;

const char* TargetIcon(SpecificType type) {
    switch (type) {
    case SpecificType::AAGun:
        return "Icon_Anti-aircraft_guns";
    case SpecificType::AAMissile:
        return "Icon_Anti-aircraft_empty_missile";
    case SpecificType::RadarUnit:
        return "Icon_Radar";
    default:
        return "Icon_Score";
    }
}

std::string TargetName(SpecificType type, std::int32_t count) {
    const std::string name =
        engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(SpecificType), static_cast<std::int64_t>(type)));
    return LocalizeUtils::GetGroundUnitName(name, count);
}

} // namespace

void MapCtl_AirRaid::InitLevelData() {
    levelData = CfgDataCollection::GetTextCfg<MapAirRaidDataMgr>()->GetAirRaidData(missionID);
    basicLevelData = levelData;
}

void MapCtl_AirRaid::MissionStart() {
    MapModeBasicCtl::MissionStart();
    InitLevelData();
    if (levelData != nullptr) {
        targetAmt = levelData->tagetAmt;
        restAiPlaneAmt = levelData->aiPlaneMaxAmt;
    }
    StartRoutine(CreateInitAi(FirstWaveDelay()));
    FightTimeMgr::Inst()->Timing(levelData ? static_cast<float>(levelData->time) : 0.0f);
    CreatePlayer();
    UIMsgAtStart();
}

// Awaits each stage in turn because the planes are positioned around aiBasePoint, which
// CreateEtcAI sets from its first unit. Started side by side, the planes could be placed while
// that point is still zero.
engine::Routine MapCtl_AirRaid::CreateInitAi(float delay) {
    co_await engine::WaitForSeconds{delay};
    co_await StartRoutine(CreateEtcAI(0.0f));
    co_await StartRoutine(CreateAIPlaneWave());
}

engine::Routine MapCtl_AirRaid::CreateEtcAI(float delay) {
    co_await engine::WaitForSeconds{delay};
    const TerrainName terrainNow = GameRoomMgr::Exist() ? GameRoomMgr::Inst()->GetTerrainName() : terrain;
    const auto packs = CfgDataCollection::GetTextCfg<MapAirRaidUnitCoordMgr>();
    const auto coords = CfgDataCollection::GetTextCfg<EtcUnitCoordCfgData>();
    if (!packs || !coords)
        co_return;
    for (const auto& pack : packs->GetEtcUnitPackList(missionID)) {
        for (const std::int32_t index : pack.GetCoordIdxList(terrainNow)) {
            if (index <= 0)
                continue;
            const Coord coord = coords->GetUnitCoord(terrainNow, pack.unitType, index);
            UnitPos unitPos(pack.unitType, pack.unitLev);
            unitPos.position = coord.Position;
            unitPos.angle = coord.Angle;
            // A zero vector stands for not yet set, so the first unit placed supplies the base
            // point and later ones leave it alone.
            if (aiBasePoint == engine::Vector3())
                aiBasePoint = unitPos.position;
            if (targetAmt.contains(pack.unitType))
                unitPos.unitFlag = 1;
            Game::Container().CreateUnit(unitPos);
            // Ten units take about a second here, which also holds back the opening planes;
            // skipped indices add no wait.
            co_await engine::WaitForSeconds{kGroundUnitInterval};
        }
    }
}

// With an opening of 3 and a stock of 5, three planes appear on successive frames and 2 remain as
// replacements. With an opening of 3 and a stock of 2, the loop ends after two.
engine::Routine MapCtl_AirRaid::CreateAIPlaneWave() {
    const std::int32_t opening = levelData ? levelData->aiPlaneInitAmt : 0;
    for (std::int32_t i = 0; i < opening && restAiPlaneAmt >= 1; ++i) {
        CreateOneAiPlane(i + 1);
        --restAiPlaneAmt;
        co_await engine::WaitForEndOfFrame{};
    }
}

void MapCtl_AirRaid::CreateOneAiPlane(std::int32_t idx) {
    UnitPos unitPos(SpecificType::Planes, levelData ? levelData->aiPlaneLev : 0);
    const auto points = CfgDataCollection::GetBirthPointCfgData();
    unitPos.position = points ? points->GetAIPoint(aiBasePoint, GameMode, 0, idx) : engine::Vector3();
    CreateFacingPlayer(std::move(unitPos));
}

void MapCtl_AirRaid::CreateAiPlaneDelay() {
    CreateOneAiPlane(1);
    if (TextManager::Exist())
        TextManager::Inst()->ShowNewEnemyComing();
}

void MapCtl_AirRaid::OnAIDestroyByMission(UnitManager* unit) {
    RewardAfterAiDestroy(unit);
    if (unit == nullptr)
        return;
    AddKilledAmt(unit->SpecificType);
    // Only planes are replaced, and the stock is charged when the replacement is scheduled, not
    // when it appears. With one plane left in stock, two planes shot down within three seconds
    // thus bring one replacement.
    if (unit->SpecificType == SpecificType::Planes && restAiPlaneAmt >= 1) {
        Invoke("CreateAiPlaneDelay", kReplaceDelay, [this] { CreateAiPlaneDelay(); });
        --restAiPlaneAmt;
    }
}

void MapCtl_AirRaid::AddKilledAmt(SpecificType sType) {
    ++killedAmt[sType];
    bool done = true;
    int row = 0;
    // Goes through all targets even after one is found short, since each row's text is rewritten
    // here. A type without kills has no entry in killedAmt and shows 0.
    for (const auto& [type, target] : targetAmt) {
        const auto killed = killedAmt.find(type);
        const std::int32_t count = killed != killedAmt.end() ? killed->second : 0;
        done = done && count >= target;
        BattlefieldMsgNotifier::Inst()->UpdateFightStatus(row++, fmt::format("{}/{}", count, target));
    }
    if (done)
        MissionCompleted();
}

void MapCtl_AirRaid::UIMsgAtStart() {
    BattlefieldMsgNotifier* notifier = BattlefieldMsgNotifier::Inst();
    notifier->RepeatUpdateDisplayTime();
    int row = 0;
    std::vector<engine::Value> args;
    for (const auto& [type, target] : targetAmt) {
        notifier->InitFightStatus(row++, TargetIcon(type), fmt::format("0/{}", target));
        // Each type adds two values, a count and a name, and the cap of four keeps the first two
        // types. Three targets therefore get three rows, but the text names two of them.
        if (args.size() < 4) {
            args.emplace_back(target);
            args.emplace_back(TargetName(type, target));
        }
    }
    // A level without targets has nothing to name, so it shows the mode's own info.
    std::string info;
    if (args.size() == 2)
        info = LanguageManager::GetValue("Map_AirRaid_Info1", std::span<const engine::Value>(args));
    else if (args.size() == 4)
        info = LanguageManager::GetValue("Map_AirRaid_Info2", std::span<const engine::Value>(args));
    else
        info = DefaultInfo();
    notifier->DelayShowGameMode(LocalizeUtils::GetGameModeName(GameMode), info);
}

} // namespace Zarn
