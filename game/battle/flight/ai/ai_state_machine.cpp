/*
 * Decides what a computer pilot does in each frame and owns the states it moves between. Global
 * states are asked first, and the current state runs when none of them claims the frame.
 * Manoeuvres come in through ChangeMoveToState, which may swap the type for its mirror image and
 * then fetches the state from a cache. All the changes made here end in ChangeState, which leaves
 * the old state before entering the new one.
 */
#include "game/battle/flight/ai/ai_state_machine.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "game/battle/ai/ai_move_state_param_cfg_data.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_ms_etc_cross.h"
#include "game/battle/flight/ai/ai_ms_far.h"
#include "game/battle/flight/ai/ai_ms_mid.h"
#include "game/battle/flight/ai/ai_ms_near.h"
#include "game/battle/flight/ai/ai_ms_near_circle.h"
#include "game/battle/flight/ai/ai_ms_near_flee.h"
#include "game/battle/flight/ai/ai_ms_near_spiral.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/battle/flight/ai/cannon_fire_state.h"
#include "game/battle/flight/ai/missile_fire_state_ai.h"
#include "game/battle/flight/ai/search_target_state.h"
#include "game/battle/flight/ai/target_null_state.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

AIStateMachine::AIStateMachine(AIEntity& owner) : ownerEntity(owner) {}

// Defined here because the header only forward-declares the state classes, and unique_ptr needs
// the complete types to delete them.
AIStateMachine::~AIStateMachine() = default;

void AIStateMachine::AddGlobalState(std::unique_ptr<State> state) {
    globalStateList.push_back(std::move(state));
}

void AIStateMachine::EnterAllGlobalState() {
    for (const auto& state : globalStateList)
        state->AIEnter(ownerEntity);
}

void AIStateMachine::machineExcute() {
    for (const auto& state : globalStateList) {
        if (!state->AIExcute(ownerEntity))
            continue;
        // When the claim comes from the lost-target state, the pilot goes over to the search; the
        // search itself first runs on a later frame, since this one ends here.
        if (dynamic_cast<TargetNullState*>(state.get()) != nullptr)
            EnterSearchTargetState();
        return;
    }
    // A state may call ChangeState from within its own AIExcute, as the near spiral does by
    // entering the search. The old state lives on because currentState does not own it.
    if (currentState != nullptr)
        currentState->AIExcute(ownerEntity);
}

// Passing the current state again leaves and re-enters it, which restarts it. Null leaves the
// pilot without a current state.
void AIStateMachine::ChangeState(State* state) {
    if (currentState != nullptr)
        currentState->AIExit(ownerEntity);
    currentState = state;
    if (currentState != nullptr)
        currentState->AIEnter(ownerEntity);
}

void AIStateMachine::ChangeMoveToState(AIMoveStateType type) {
    ChangeState(&GetOrCreateMoveState(ModifyStateType(type)));
}

AIMoveStateType AIStateMachine::ModifyStateType(AIMoveStateType type) const {
    const engine::Transform* target = AIUtilities::Target(ownerEntity);
    const auto table = CfgDataCollection::GetAIMoveStateParamCfgData();
    const AIMoveStateParam* row = table->GetParam(type);
    const engine::GameObject* own = ownerEntity.AIObj.Get();
    // The type stands as asked when there is nothing to compare headings with, or when its row has
    // no trend to keep or no mirror type. No random number is drawn then.
    if (target == nullptr || own == nullptr || row == nullptr || !row->keepTrend ||
        row->symStateType == AIMoveStateType::unknown)
        return type;
    // Side 2 means the pilot is heading toward the target's right, side 1 toward its left or
    // exactly along its axis.
    const int side = engine::Vector3::Dot(own->GetTransform().Forward(), target->Right()) > 0.0f ? 2 : 1;
    const float keep = table->GetAiKeepDirProb(ownerEntity.intelligent());
    const float draw = engine::Random::Shared().Value();
    // A type that matches the side is kept with probability keep; one that does not is mirrored
    // with that probability. With keep at 0.7, a draw of 0.65 keeps a matching type and mirrors
    // the other, while a draw of 0.8 does the opposite.
    if (row->dirFlag == side)
        return draw < keep ? type : row->symStateType;
    return draw < keep ? row->symStateType : type;
}

AIMoveStateBeta& AIStateMachine::GetOrCreateMoveState(AIMoveStateType type) {
    // Indexing adds an empty slot on the first visit. Later visits get the same object back, so
    // whatever a state changes in its fields lasts until it resets them itself.
    auto& slot = moveStateDic[type];
    if (!slot)
        slot = CreateMoveState(type);
    return *slot;
}

std::unique_ptr<AIMoveStateBeta> AIStateMachine::CreateMoveState(AIMoveStateType type) {
    const int number = static_cast<int>(type);
    std::unique_ptr<AIMoveStateBeta> state;
    // The numeric order of the enum matters here: 1 to 12 share the far class and 13 to 38 the mid
    // class, so renumbering the types changes which class they get.
    if (number >= 1 && number <= 12)
        state = std::make_unique<AIMs_far>();
    else if (number >= 13 && number <= 38)
        state = std::make_unique<AIMs_mid>();
    else {
        switch (type) {
        case AIMoveStateType::near_leftCircle:
            state = std::make_unique<AIMs_near_leftCircle>();
            break;
        case AIMoveStateType::near_rightCircle:
            state = std::make_unique<AIMs_near_rightCircle>();
            break;
        case AIMoveStateType::near_leftSpiral:
            state = std::make_unique<AIMs_near_leftSpiral>();
            break;
        case AIMoveStateType::near_rightSpiral:
            state = std::make_unique<AIMs_near_rightSpiral>();
            break;
        case AIMoveStateType::near_leftFlee:
            state = std::make_unique<AIMs_near_leftFlee>();
            break;
        case AIMoveStateType::near_rightFlee:
            state = std::make_unique<AIMs_near_rightFlee>();
            break;
        case AIMoveStateType::near_lateralOut:
        case AIMoveStateType::near_backOut:
            state = std::make_unique<AIMs_near>();
            break;
        case AIMoveStateType::etc_leftCross:
            state = std::make_unique<AIMs_etc_leftCross>();
            break;
        case AIMoveStateType::etc_rightCross:
            state = std::make_unique<AIMs_etc_rightCross>();
            break;
        default:
            // An unknown type still yields a usable state, set up as far_leftHorizIn. The cache
            // files it under the requested type, so the error is logged once per pilot and type.
            engine::Log::Error(std::string("invalid state: ") + std::string(AIMoveStateTypeName(type)));
            state = std::make_unique<AIMoveStateGen>();
            type = AIMoveStateType::far_leftHorizIn;
            break;
        }
    }
    state->InitMoveState(type);
    return state;
}

void AIStateMachine::EnterSearchTargetState() {
    if (!searchTargetState)
        searchTargetState = std::make_unique<SearchTargetState>();
    ChangeState(searchTargetState.get());
}

void AIStateMachine::EnterFireCannonState() {
    if (!fireCannonState)
        fireCannonState = std::make_unique<CannonFireState>();
    ChangeState(fireCannonState.get());
}

void AIStateMachine::EnterFireMissileState() {
    if (!fireMissileState)
        fireMissileState = std::make_unique<MissileFireStateAI>();
    ChangeState(fireMissileState.get());
}

} // namespace Zarn
