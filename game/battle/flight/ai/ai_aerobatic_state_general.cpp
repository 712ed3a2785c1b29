/*
 * Runs evasion for ordinary pilots as a small sequence of flags and times kept in the entity.
 * Being fired on sets the lock and starts the delay, and one draw then starts a manoeuvre or
 * clears the threat. A running manoeuvre is stepped by AIAerobaticTool until its reset lowers
 * isInAerobatic.
 */
#include "game/battle/flight/ai/ai_aerobatic_state_general.h"

#include "engine/math/random.h"
#include "game/battle/flight/ai/ai_aerobatic_tool.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_utilities.h"

namespace Zarn {

// Works in place, so run it once per list: 0.35, 0.35, 0.2, 0.1 become 0.35, 0.7, 0.9, 1.0, and a
// second pass would sum the sums.
void AIAerobaticStateGeneral::ModifyCmdListPropValue(std::vector<AIAerobaticCmd>& list) {
    float sum = 0.0f;
    for (AIAerobaticCmd& command : list) {
        sum += command.prop;
        command.prop = sum;
    }
}

const std::vector<AIAerobaticCmd>& AIAerobaticStateGeneral::aerobaticCmdList() {
    static const std::vector<AIAerobaticCmd> list = [] {
        std::vector<AIAerobaticCmd> built{{AIAerobaticType::left, 0.35f},
                                          {AIAerobaticType::right, 0.35f},
                                          {AIAerobaticType::back, 0.2f},
                                          {AIAerobaticType::top, 0.1f}};
        ModifyCmdListPropValue(built);
        return built;
    }();
    return list;
}

const AIAerobaticCmd& AIAerobaticStateGeneral::ChooseAerobaticCmd(float draw) {
    const auto& list = aerobaticCmdList();
    // The first sum above the draw wins: 0.5 passes 0.35 and stops at right, whose sum is 0.7.
    for (const AIAerobaticCmd& command : list) {
        if (draw < command.prop)
            return command;
    }
    // Catches a draw that is not below the final sum.
    return list.back();
}

const AIAerobaticCmd& AIAerobaticStateGeneral::ChooseAerobaticCmd() {
    return ChooseAerobaticCmd(engine::Random::Shared().Value());
}

void AIAerobaticStateGeneral::InitAerobaticMove(AIEntity& entity) {
    StartAerobaticMove(entity, ChooseAerobaticCmd());
}

void AIAerobaticStateGeneral::DoAerobaticMove(AIEntity& entity) {
    if (entity.currentSpecialBehaviour)
        AIAerobaticTool::DoAerobatic(entity, entity.currentSpecialBehaviour->command);
}

bool AIAerobaticStateGeneral::NeedAerobaticMove(float probability) {
    return engine::Random::Shared().Value() > 1.0f - probability;
}

bool AIAerobaticStateGeneral::AIExcute(AIEntity& entity) {
    if (entity.isInAerobatic) {
        DoAerobaticMove(entity);
        return true;
    }
    // The lock test keeps continued fire from restarting the delay.
    if (entity.isBeFiring && !entity.isBeLocked) {
        entity.aerobaticAwareTime = AIUtilities::Now();
        entity.isBeLocked = true;
    }
    if (!entity.isBeLocked)
        return false;
    if (AIUtilities::Now() > entity.aerobaticAwareTime + entity.aerobaticReactDelay) {
        // Either branch ends the wait: a start raises isInAerobatic, while a refusal clears the
        // lock, so only fresh fire brings another draw.
        if (NeedAerobaticMove(entity.enterAerobaticProb))
            InitAerobaticMove(entity);
        else
            AIAerobaticTool::setSpecialMoveReset(entity);
    }
    return false;
}

} // namespace Zarn
