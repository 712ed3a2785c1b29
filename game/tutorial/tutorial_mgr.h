#pragma once

#include "game/battle/modes/terrain_name.h"
#include "game/core/base/component_singleton_ac.h"

#include <cstdint>
#include <string>

namespace Zarn {

enum class TutorialStage : std::int32_t;

/// Starts the tutorials: the first battle for a new player (after login, or from the settings
/// page as a replay) and the hangar guides whenever the hangar is back. It lives for the whole
/// run of the game.
class TutorialMgr : public ComponentSingletonAC<TutorialMgr> {
public:
    static constexpr const char* TUTORIAL_PLANE = "B08";
    static constexpr TerrainName TUTORIAL_TERRAIN = TerrainName::HY;
    static constexpr int DelayInvokeGroup = 2003;
    static constexpr std::int32_t kNPCLevel = 1;
    static constexpr const char* kStopWorkEvent = "TutorialMgrStopWork";

    static std::string GetTutorialPlane() { return TUTORIAL_PLANE; }
    static std::int32_t GetNPCLevel() { return kNPCLevel; }

    /// Flies the first battle: the lesson plane on the stick, in a local room of the tutorial mode.
    void LearnHowToFight();
    /// Whether some tutorial stage can start now: its page is up, the player has got far enough
    /// and it is not complete. Pages that would cover a guide hold back while it does.
    static bool IsWork();
    /// Tells the hangar guide to stop, closing its highlight mask when asked.
    static void StopWork(bool closeHotArea);
    /// What the login's reset of the local data does to the tutorials.
    static void ResetData() { StopWork(true); }
    /// Starts the hangar guide at the stage's first step; nothing without a connection.
    void StartWork(TutorialStage stage);
    /// Starts the hangar guides once the hangar or the campaign map page is ready; the login and
    /// every way back from a battle call it.
    void StartGarageTutorial();
    void CheckTutorial() { InitTutorial(); }
    /// Makes the guide and starts the first stage that can start.
    void InitTutorial();

protected:
    void Construct() override;
    void Release() override;
};

} // namespace Zarn
