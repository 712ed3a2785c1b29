#pragma once

#include "game/battle/ai/ai_move_state_type.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Zarn {

class AIEntity;
class AIMoveStateBeta;
class CannonFireState;
class MissileFireStateAI;
class SearchTargetState;
class State;

/// A computer pilot's states: a fixed list of global states, offered each frame in order until
/// one claims it, and one current state that runs when none does. Each manoeuvre, the search and
/// the two fire states are made once per pilot and reused on every visit.
class AIStateMachine {
public:
    explicit AIStateMachine(AIEntity& owner);
    ~AIStateMachine();
    AIStateMachine(const AIStateMachine&) = delete;
    AIStateMachine& operator=(const AIStateMachine&) = delete;

    void AddGlobalState(std::unique_ptr<State> state);
    void EnterAllGlobalState();
    /// One frame: the global states in order, then the current state.
    void machineExcute();
    /// Leaves the current state and enters the new one (also when it is the same).
    void ChangeState(State* state);
    void ChangeMoveToState(AIMoveStateType type);
    /// The type, or its mirror image when the pilot's heading calls for it.
    AIMoveStateType ModifyStateType(AIMoveStateType type) const;
    AIMoveStateBeta& GetOrCreateMoveState(AIMoveStateType type);
    static std::unique_ptr<AIMoveStateBeta> CreateMoveState(AIMoveStateType type);
    void EnterSearchTargetState();
    void EnterFireCannonState();
    void EnterFireMissileState();
    /// Replaces the current state without leaving or entering anything.
    void SetCurrentState(State* state) { currentState = state; }
    State* getCurrentState() const { return currentState; }
    const std::vector<std::unique_ptr<State>>& GlobalStates() const { return globalStateList; }

private:
    State* currentState = nullptr;
    std::vector<std::unique_ptr<State>> globalStateList;
    AIEntity& ownerEntity;
    std::unordered_map<AIMoveStateType, std::unique_ptr<AIMoveStateBeta>, AIMoveStateTypeComparer,
                       AIMoveStateTypeComparer>
        moveStateDic;
    std::unique_ptr<SearchTargetState> searchTargetState;
    std::unique_ptr<CannonFireState> fireCannonState;
    std::unique_ptr<MissileFireStateAI> fireMissileState;
};

} // namespace Zarn
