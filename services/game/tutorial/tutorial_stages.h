#pragma once

#include "services/game/game_call.h"

#include "game/tutorial/tutorial_stage.h"

#include <string>

namespace Zarn::Services {

/// The player's tutorial progress as the server keeps it: the profile key "TutorialStage", a JSON
/// text mapping stage names to 1 (complete) or 0 (reached, waiting for completion).
///
/// A stage's gift comes with the stage's first record, whichever request makes it: the chest
/// keys of the keyed-chest lesson, the laboratory's parts and the blueprint props, and with the
/// first chest's lesson the blueprints that the trainer's guided level-up needs. A stage that
/// is on record already, reached or complete, gives nothing again.
class TutorialStages {
public:
    /// The progress of a new account: nothing, so that the first battle and then every hangar
    /// guide lie ahead; or, for an account that is to skip the guides, every stage but the first
    /// battle complete.
    static std::string NewAccount(bool guided);
    /// Whether a name is one of the stages.
    static bool IsStage(const std::string& name);
    /// Whether the player has completed the stage.
    static bool IsComplete(GameCall& call, TutorialStage stage);
    /// Records a stage that another request of the tutorial completes (the naming, the guided
    /// technology step, chest opening and equipment creation, the first attack on the map),
    /// with its gift when it is new on record, and answers the progress. A complete stage stays
    /// as it is.
    static void Complete(GameCall& call, TutorialStage stage);
    /// Takes a stage out of the player's progress, as for an account that has not played it yet.
    /// For the server's owner when seeding an account; no client method does this.
    static void Reopen(GameCall& call, const std::string& stage);

    /// The reply code of a first reward asked for again, or before the first battle is done.
    static constexpr std::int32_t kRewardTaken = -50211;
    /// The reply code of a skip that names stages no skip button offers together.
    static constexpr std::int32_t kNotSkippable = -50212;
};

} // namespace Zarn::Services
