/*
 * Flies the middle-distance manoeuvres and steers the choice of the next one through a list of
 * excluded types. That list is static and so common to all pilots, while the time of the last
 * re-roll is kept per pilot in the AIEntity. It is revised both on entry and just before a draw.
 */
#include "game/battle/flight/ai/ai_ms_mid.h"

#include "engine/math/random.h"
#include "game/battle/ai/ai_move_state_param_cfg_data.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_state_machine.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/data/tables/cfg_data_collection.h"

#include <algorithm>

namespace Zarn {

namespace {

// Both ends are included, so 13 to 21 gives nine types; the categories therefore depend on the
// numbering of the enum.
std::vector<AIMoveStateType> Range(int first, int last) {
    std::vector<AIMoveStateType> types;
    for (int i = first; i <= last; ++i)
        types.push_back(static_cast<AIMoveStateType>(i));
    return types;
}

} // namespace

const std::vector<AIMoveStateType>& AIMs_mid::leftSideCategory() {
    static const std::vector<AIMoveStateType> types = Range(13, 21);
    return types;
}

const std::vector<AIMoveStateType>& AIMs_mid::rightSideCategory() {
    static const std::vector<AIMoveStateType> types = Range(22, 30);
    return types;
}

bool AIMs_mid::IsLeftSideMoveType() const {
    return std::ranges::find(leftSideCategory(), msType) != leftSideCategory().end();
}

void AIMs_mid::AIEnter(AIEntity& entity) {
    // Has to run first, because it writes the scaled duration that the next assignment replaces.
    AIMoveStateGen::AIEnter(entity);
    // The middle manoeuvres last as drawn from their row, without the level's scale.
    sustainTime = GetRandomSustainTime();
    entity.lastEnterStateTime = AIUtilities::Now();
    entity.lastRunAwayQuaternion = GetRotationByMoveStateType(entity);
    ResetIgnoreStateList(entity);
}

void AIMs_mid::ResetIgnoreStateList(AIEntity& entity) const {
    if (!ignoreStateList.empty()) {
        const float now = AIUtilities::Now();
        if (now <= entity.lastChangeDirectionTime + entity.changeDirectionTime)
            return;
        // Stamped before the roll, so a roll that keeps the list also uses up the waiting period.
        entity.lastChangeDirectionTime = now;
        if (engine::Random::Shared().Value() <= 0.5f)
            return;
    }
    // Types 31 to 38 count as not left: type 15 excludes 13 to 21, while type 33 excludes 22 to
    // 30.
    ignoreStateList = IsLeftSideMoveType() ? leftSideCategory() : rightSideCategory();
}

void AIMs_mid::SwitchToNextState(AIEntity& entity) const {
    ResetIgnoreStateList(entity);
    const auto table = CfgDataCollection::GetAIMoveStateParamCfgData();
    // Passes the shared list where the base draw passes its facing test; with no fitting row the
    // manoeuvre goes on and draws again next frame.
    if (const AIMoveStateParam* row =
            table->GetParamWithout(ignoreStateList, entity.intelligent(), AIUtilities::GetSqrDisToTarget(entity),
                                   DetectTargetArea(entity), AIUtilities::GetHeight(entity)))
        entity.getFSM().ChangeMoveToState(row->msType);
}

bool AIMs_mid::AIExcute(AIEntity& entity) {
    if (AIUtilities::canSearchTime(entity)) {
        entity.getFSM().EnterSearchTargetState();
        return false;
    }
    if (AIUtilities::Now() > entity.lastEnterStateTime + sustainTime)
        SwitchToNextState(entity);
    Steer(entity);
    return true;
}

} // namespace Zarn
