#pragma once

#include "game/tutorial/battle/fight_tutorial_state.h"

#include <string>

namespace Zarn {

/// Reports the first battle's steps to analytics, under the `LearnFight` stage. The labels are
/// the analysts' own and stay as they are; a failed report is logged and never stops the lesson.
class TDGuider {
public:
    /// Reported on entering the calibration, for every player.
    static constexpr const char* kCalibrating = "07.进行校准";

    /// The step label of a completed state, for the states that have one; `controlPad` picks the
    /// label of the control choice.
    static const char* StepLabel(FightTutorialState state, bool controlPad);
    static void CompleteFightTutorialState(FightTutorialState state, bool controlPad);
    static void ReportStep(const std::string& label);
};

} // namespace Zarn
