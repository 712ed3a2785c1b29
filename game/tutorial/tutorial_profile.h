#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/tutorial/tutorial_stage.h"

#include <string>
#include <vector>

namespace Zarn {

/// The player's tutorial progress ("TutorialStage"): which stages are complete and which were
/// reached and wait for completion. Loading only adds, so a stage completed here earlier in the
/// login stays complete whatever an older reply says; the server's view wins at the next login.
class TutorialProfile : public JsonProfile, public IProfile {
public:
    /// Complete; `GetFirstReward` also counts as complete once `EnterBattlefield` is.
    bool IsComplete(TutorialStage stage) const;
    bool CompleteStageContain(TutorialStage stage) const;
    bool WaitCompleteStageContain(TutorialStage stage) const;
    bool IsWaitComplete(TutorialStage stage) const { return WaitCompleteStageContain(stage); }
    /// Completes the stage unless it is complete. A guided weapon switch records the newbie day.
    void TryCompleteStage(TutorialStage stage, bool isImplicit);
    /// Step 1 completes the stage, step 0 only reports that it was reached. The report is held
    /// back for stages that the server records itself or while the real request's switch is on.
    void CompleteStage(TutorialStage stage, int step);
    /// Completes all of them at once, before the server has answered.
    void SkipTutorialStage(const std::vector<TutorialStage>& stages);

    /// The name the server knows the stage by.
    static std::string StageName(TutorialStage stage);

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    static bool Contains(const std::vector<TutorialStage>& stages, TutorialStage stage);
    /// The switch of `KVRepLite` that holds the stage's report back, or nothing.
    static const char* HoldBackSwitch(TutorialStage stage);

    std::vector<TutorialStage> _completeStage;
    std::vector<TutorialStage> _waitCompleteStage;
};

} // namespace Zarn
