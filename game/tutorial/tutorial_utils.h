#pragma once

#include "game/tutorial/tutorial_stage.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Zarn {

/// Which tutorial stage may start now, and how steps and stages relate. A stage starts when its
/// page is up (the page condition), the player has got far enough (the progress condition) and
/// it is not complete yet.
class TutorialUtils {
public:
    static constexpr std::int32_t MaxStepPerStage = 100;

    /// 0 when the hangar scene starts, -1 when the hangar came back while in a group, 1 once it
    /// came back without one.
    static inline std::int32_t GroupRoomState = 0;
    /// True while the campaign map page plays its delayed messages.
    static inline bool BanChestKey_MapDialog = false;

    /// Every stage but `NULL_`, by value.
    static const std::vector<TutorialStage>& AllTutorialStages();
    /// The step whose completion completes the stage, for the seven stages that end early.
    static const std::map<TutorialStage, TutorialStep>& SpecialCompleteStageDic();

    /// Whether the player has the stage behind them (`TutorialProfile::IsComplete`).
    static bool IsComplete(TutorialStage stage);
    static bool CheckUI(TutorialStage stage);
    static bool CheckLogic(TutorialStage stage);
    static bool CanStart(TutorialStage stage, bool checkUI);
    static TutorialStep GetFirstStep(TutorialStage stage);
    static TutorialStage GetStage(TutorialStep step);
    static TutorialStage GetStage(std::int32_t step);
    static TutorialStep GetCompleteStep(TutorialStage stage);
    static bool IsDefinedStep(std::int32_t step);

    /// The 1-based index of the first slot holding a locked chest that the battles gave (not the
    /// first chest nor the level-1 chest), which the key guide opens; 0 when there is none.
    static std::int32_t OpenChestSlot();
};

/// Stages compare and hash by their value.
struct TutorialStageComparer {
    bool operator()(TutorialStage a, TutorialStage b) const { return a == b; }
    std::size_t operator()(TutorialStage stage) const { return static_cast<std::size_t>(stage); }
};

} // namespace Zarn
