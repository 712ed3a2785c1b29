#pragma once

namespace Zarn {

/// Makes the packed battle scenes loadable by name: the transition scene "Level3", the battle
/// scene "Level4" and the seven terrain scenes, each built from its template in the scene bundle.
class BattleScenes {
public:
    static constexpr const char* kBundle = "scenes.ab";

    /// Registers each of them that has no builder yet.
    static void Register();
};

} // namespace Zarn
