#pragma once

#include "services/game/game_call.h"

#include "game/tutorial/tutorial_stage.h"

#include <string>

namespace Zarn::Services {

/// The player's tutorial progress as the server keeps it: the profile key "TutorialStage", a JSON
/// text mapping stage names to 1 (complete) or 0 (reached, waiting for completion).
class TutorialStages {
public:
    /// The progress of a new account: every hangar guide complete (their rewards are in the
    /// starting purse), only the first battle, LearnFight, still open.
    static std::string NewAccount();
    /// Whether a name is one of the stages.
    static bool IsStage(const std::string& name);
    /// Whether the player has completed the stage.
    static bool IsComplete(GameCall& call, TutorialStage stage);
    /// Takes a stage out of the player's progress, as for an account that has not played it yet.
    /// For the server's owner when seeding an account; no client method does this.
    static void Reopen(GameCall& call, const std::string& stage);
};

} // namespace Zarn::Services
