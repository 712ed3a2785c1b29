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
    /// Tells the hangar guide to stop, closing its highlight mask when asked.
    static void StopWork(bool closeHotArea);
    /// What the login's reset of the local data does to the tutorials.
    static void ResetData() { StopWork(true); }
    void StartWork(TutorialStage stage);

protected:
    void Construct() override;
    void Release() override;
};

} // namespace Zarn
