#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "game/battle/modes/terrain_name.h"
#include "game/core/base/component_singleton.h"

#include <string>

namespace ZarnGUI {
class LoadingPage;
}

namespace Zarn {

/// The transition scene "Level3", loaded singly on the way into a battle and on the way back to
/// the hangar: `NextLevel` says which. Into a battle it loads the battle scene additively and
/// waits for the terrain scene while the loading bar fills, so the room layer can take the
/// transition scene away once the loading display has ended; back to the hangar it resets the room
/// and loads the hangar scene. A terrain scene that fails to load sends the player back.
class Level3 : public ComponentSingleton<Level3> {
public:
    static constexpr const char* kBattleScene = "Level4";
    static constexpr const char* kHangarScene = "Level2_3D";

    static inline std::string NextLevel = kBattleScene;
    static const std::string& GetNextLevel() { return NextLevel; }

    engine::Ref<engine::Transform> UIParent;
    engine::Ref<engine::GameObject> Logo;

    /// The loading bar's value, nominally 0 to 1.
    float LoadingProgress() const { return _loadingProgress; }

    engine::Routine DoLoadBattlefield();
    engine::Routine DoFromBattlefieldToHangar();
    static void ExitGuideIfNotLearnFight();
    /// The render-resolution scale for the player's frame-rate setting ("FPSQuality": 0 is 30
    /// frames, 1 is 60, anything else unlimited), on "PY" and on the other terrains.
    static float HackPY();
    static float HackOther();
    static float ResolutionScale(TerrainName terrain, int fpsQuality);

    /// Goes back to the hangar through this scene.
    static void BackToLevel2();

protected:
    void Construct() override;
    void Release() override {}
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Ref<ZarnGUI::LoadingPage> _loadingPage;
    float _loadingProgress = 0.0f;
    bool _addingFrameTime = false;

    /// Adds the last frame's time to the bar each frame while `below` holds.
    engine::Routine FillWhileBelow(float limit);
    /// Tells the realtime channel what the player does now, once the battle room's link is gone.
    engine::Routine ReportOnlineStateWhenDisconnected();
};

} // namespace Zarn
