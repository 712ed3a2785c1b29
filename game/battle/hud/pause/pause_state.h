#pragma once

namespace ZarnGUI {

/// What the battle's pop-up pages share: whether the first-flight tutorial is showing them, and
/// how they give the battle its time and sound back.
class PauseState {
public:
    /// A flight-tutorial controller exists and has left its first state.
    static bool InFlightTutorial();
    /// The tutorial runs and its flight controller stands anywhere but at the calibration step.
    static bool TutorialForbidsSettings();
    /// Resumes game time and unmutes the battle's sound.
    static void StopPause();
};

} // namespace ZarnGUI
