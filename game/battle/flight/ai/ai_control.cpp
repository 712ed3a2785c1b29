/*
 * Builds the pilot of a computer plane and drives it each frame. Init creates the entity, ties it
 * to the plane's model and action component and fills its state machine; until then the setters do
 * nothing. OnFrame runs the machine, which may steer and set the speed, and then moves the plane
 * forward by NowSpeed.
 */
#include "game/battle/flight/ai/ai_control.h"

#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/flight/ai/adjust_speed_state.h"
#include "game/battle/flight/ai/ai_aerobatic_state_general.h"
#include "game/battle/flight/ai/ai_aerobatic_state_robot.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_move_state_beta.h"
#include "game/battle/flight/ai/ai_plane_action.h"
#include "game/battle/flight/ai/ai_plane_hierarchy_keeper.h"
#include "game/battle/flight/ai/ai_state_machine.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/battle/flight/ai/avoid_obstacle_state.h"
#include "game/battle/flight/ai/avoid_out_range_state.h"
#include "game/battle/flight/ai/avoid_terrian_by_height_state.h"
#include "game/battle/flight/ai/in_movie_state.h"
#include "game/battle/flight/ai/target_null_state.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/time/time_ex.h"
#include "game/tutorial/battle/tutorial_controller.h"

namespace Zarn {

AIControl::AIControl() = default;
AIControl::~AIControl() = default;

void AIControl::OnObjectCreated() {
    // Control and keeper are linked in both directions, and a link that is already set is kept.
    if (!Keeper)
        Keeper = GetGameObject().GetComponent<AIPlaneHierarchyKeeper>();
    if (AIPlaneHierarchyKeeper* keeper = Keeper.Get(); keeper != nullptr && !keeper->Control)
        keeper->Control = this;
}

void AIControl::Init() {
    // The keeper's root is preferred, so steering and movement act on that object; without one,
    // this component's own object is used.
    engine::GameObject* root = Keeper && Keeper->RootObj() ? Keeper->RootObj() : &GetGameObject();
    Entity = std::make_unique<AIEntity>(*root);
    if (AIPlaneHierarchyKeeper* keeper = Keeper.Get())
        Entity->fighterTF = keeper->Model.Get();
    Entity->aiPlaneAction = root->GetComponent<AIPlaneAction>();
    AddGlobalState();
}

// Keep the order in mind when adding a state: each returns whether it claims the frame, so its
// place can decide whether others are reached.
void AIControl::AddGlobalState() {
    if (!Entity)
        return;
    AIStateMachine& machine = Entity->getFSM();
    machine.AddGlobalState(std::make_unique<InMovieState>());
    machine.AddGlobalState(std::make_unique<AvoidObstacleState>());
    machine.AddGlobalState(std::make_unique<AvoidTerrianByHeightState>());
    machine.AddGlobalState(std::make_unique<AvoidOutRangeState>());
    machine.AddGlobalState(std::make_unique<TargetNullStateSingle>());
    const UnitManager* unit = GetGameObject().GetComponent<UnitManager>();
    // An object without a UnitManager gets the evasion of ordinary pilots.
    const bool robot = unit != nullptr && (unit->SpecificType == SpecificType::RobotPlanes ||
                                           unit->SpecificType == SpecificType::BossPlanes);
    if (robot)
        machine.AddGlobalState(std::make_unique<AIAerobaticStateRobot>());
    else
        machine.AddGlobalState(std::make_unique<AIAerobaticStateGeneral>());
    machine.AddGlobalState(std::make_unique<AdjustSpeedState>());
    // Must come before the states are entered, so that one reading the last finish time finds the
    // present moment there.
    initStateData();
    machine.EnterAllGlobalState();
}

void AIControl::SetIntelligent(std::int32_t grade, bool isRobot) {
    if (!Entity)
        return;
    Entity->SetIntelligent(grade, isRobot);
    // Comes after the grade is stored, so the switch can take the new grade into account.
    AIMoveStateBeta::SwitchState(*Entity);
}

// Only raises a flag. The aerobatic state reacts when it next runs, and setSpecialMoveReset lowers
// the flag again.
void AIControl::SetBeFiring() {
    if (Entity)
        Entity->isBeFiring = true;
}

void AIControl::SetDfmTarget(engine::Transform* target) {
    if (Entity)
        Entity->targetTransform(target);
}

void AIControl::SetAgility(float rate) {
    if (Entity)
        Entity->setAgility(rate);
}

void AIControl::SetLockRange(float distance) {
    if (Entity)
        Entity->SetLockDistance(distance);
}

void AIControl::initStateData() {
    if (Entity)
        Entity->lastAerobaticFinishTime = AIUtilities::Now();
}

// In a relay battle only the master client steps the pilots; offline, the local game does it.
bool AIControl::RunsPilots() {
    return engine::RelayClient::OfflineMode() || engine::RelayClient::IsMasterClient();
}

void AIControl::OnFrame() {
    if (!RunsPilots() || TimeEx::IsPaused() || !Entity)
        return;
    // The lesson's enemy only flies past; the tutorial decides when it stops.
    if (!TutorialController::Exist())
        Entity->getFSM().machineExcute();
    // From here on the code also runs during the tutorial, so the plane still moves although its
    // state machine is not stepped.
    AIPlaneAction* plane = Entity->aiPlaneAction.Get();
    engine::GameObject* own = Entity->AIObj.Get();
    if (plane == nullptr || own == nullptr)
        return;
    const UnitManager* unit = own->GetComponent<UnitManager>();
    // While a film plays, a boss with forward speed is held in place, although its state machine
    // has already run this frame.
    if (InMovieState::IsMoviePlaying() && unit != nullptr && unit->SpecificType == SpecificType::BossPlanes &&
        plane->NowSpeed > 0.0f)
        return;
    // Moves along the plane's own forward axis, so steering done earlier in the frame sets the
    // direction. A speed of 120 over 0.02 seconds gives 2.4 units.
    own->GetTransform().Translate(engine::Vector3::Forward() * (plane->NowSpeed * engine::Time::DeltaTime()));
}

} // namespace Zarn
