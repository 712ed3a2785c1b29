#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/base/component_singleton.h"

#include <string>

namespace engine {
class Scene;
class Transform;
} // namespace engine

namespace Zarn {

/// The hangar scene "Level2_3D": completes the login (profile refresh when one is owed, the
/// network watch, the periodic server-state checks), shows the hangar stage with the player's
/// plane, fills the loading bar and unloads the login or transition scene.
class Level2 : public ComponentSingleton<Level2> {
public:
    engine::Ref<engine::Transform> UIParent;

    /// The room plugin refused its custom authentication: the server's message.
    void OnCustomAuthenticationFailed(const std::string& message);

    /// The hangar's last step of a start: a player whose reputation kept him out of his battle
    /// group is told so; a player still in a group lands on the social page's group tab; one who
    /// fought a group battle and whose group is gone meanwhile reads that it was closed.
    static void RetainBattleGroup(bool isFromBattle);

protected:
    void Construct() override;
    void Release() override;
    void OnFirstFrame() override;

private:
    /// The sign-in scene's backdrop, by its template's name.
    static constexpr const char* kLoginSky = "LoginSky";

    engine::Routine Start();
    static void HideLoginSky(const engine::Scene& login);
    /// Back from a champions cup battle: the cup's page on the stage's tab, pointed at the battle.
    static void ShowChampionsLeague();
};

} // namespace Zarn
