/*
 * Creates the scene object of a computer plane and ties it to this agent. A data update starts
 * InitBoot, which waits for the battlefield, picks the creator's type from the unit type,
 * completes UnitData and binds the created unit through a bridge.
 */
#include "game/battle/net/npc_plane_agent.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "game/battle/flight/plane_bridge.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/units/scene_object_creator.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_kinds.h"

#include <fmt/format.h>

namespace Zarn {

void NPCPlaneAgent::UpdateUnitData(engine::ByteDict data) {
    PlaneAgent::UpdateUnitData(std::move(data));
    if (NeedCreateObj() && !Bridge)
        StartRoutine(InitBoot());
}

engine::Routine NPCPlaneAgent::InitBoot() {
    while (!GameRoomMgr::Exist() || !GameRoomMgr::Inst()->FinishLoadBattlefield)
        co_await engine::NextFrame{};
    // Bridge stays empty during the wait, so further updates can each have started a routine. The
    // first to get past here binds the plane without yielding again, and the others stop.
    if (Bridge)
        co_return;
    SpecificType specific = SpecificType::None;
    switch (UnitType) {
    case RoomUnitType::NPCPlane:
        specific = SpecificType::Planes;
        break;
    case RoomUnitType::BossPlane:
        specific = SpecificType::BossPlanes;
        break;
    case RoomUnitType::Pilotless:
        specific = SpecificType::Pilotless;
        break;
    default:
        engine::Log::Error(engine::Format("UnitType({0}) Not Correct", UnitType));
        co_return;
    }
    // The creator receives nothing but UnitData, so the pose, type and flag must be written before
    // the call.
    WritePose();
    UnitData.Set(CloudMsgKey::SpecificType, engine::Value(specific));
    UnitData.Set(CloudMsgKey::UnitFlag, engine::Value(std::int32_t{1}));
    UnitHierarchyKeeper* keeper = SceneObjectCreator::CreateUnit(UnitData);
    // Leaving here keeps Bridge empty, so a later update can try again.
    if (keeper == nullptr)
        co_return;
    keeper->GetGameObject().SetName(fmt::format("NpcPlane_{}[{}]", Unit::HashCode, CampName()));
    Bind(std::make_shared<Zarn::PlaneBridge>(*this, *keeper));
}

} // namespace Zarn
