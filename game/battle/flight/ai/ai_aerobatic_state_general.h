#pragma once

#include "game/battle/flight/ai/ai_aerobatic_state.h"

#include <vector>

namespace Zarn {

/// The evasive aerobatics of ordinary computer pilots: fired at, the pilot waits its reaction
/// delay, then with its aerobatic chance breaks away with a roll, a half loop or a climb drawn
/// from a fixed list, or else forgets the threat.
class AIAerobaticStateGeneral : public AIAerobaticState {
public:
    /// left 0.35, right 0.35, back 0.2, top 0.1, as cumulative shares.
    static const std::vector<AIAerobaticCmd>& aerobaticCmdList();

    void AIEnter(AIEntity&) override {}
    bool AIExcute(AIEntity& entity) override;
    void AIExit(AIEntity&) override {}

    static const AIAerobaticCmd& ChooseAerobaticCmd(float draw);
    static const AIAerobaticCmd& ChooseAerobaticCmd();
    static void InitAerobaticMove(AIEntity& entity);
    static void DoAerobaticMove(AIEntity& entity);
    static bool NeedAerobaticMove(float probability);
    /// Turns each share into the sum of the shares up to it.
    static void ModifyCmdListPropValue(std::vector<AIAerobaticCmd>& list);
};

} // namespace Zarn
