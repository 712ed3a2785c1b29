#pragma once

#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"

#include <array>
#include <map>
#include <string>

namespace engine {
class GameObject;
}

namespace Zarn {

class PlayerPlaneTemplateHierarchyKeeper;

/// Hangs the chosen missile pair under the wings of the plane the hangar shows, and the pod of
/// the crane installed on it. One left and one right model is made per missile model, one model
/// per pod, and kept; those not shown are hidden. The carousel hands over each plane it shows; a
/// missile switch on the weapon page ("SwitchMissileInMenu") or a crane change ("SwitchPodInMenu")
/// hangs the new model at once.
class PlanePendantMgr : public ComponentSingleton<PlanePendantMgr> {
public:
    engine::Ref<PlayerPlaneTemplateHierarchyKeeper> Keeper;
    /// The missile to show; empty for the player's active missile.
    std::string Missile;

    /// Takes the weapons off the plane shown before and hangs them on `keeper`'s plane.
    void ShowOn(PlayerPlaneTemplateHierarchyKeeper* keeper);
    void SetMissile();
    void SetPod();
    /// The two models of the missile model, made on first use; none when the bundle lacks it.
    const std::array<engine::Ref<engine::GameObject>, 2>* MissilePair(const std::string& templateName);

protected:
    void Construct() override;
    void Release() override;

private:
    void OnSwitchMissile(std::string code);
    void OnSwitchPod(std::string planeCode);

    std::map<std::string, std::array<engine::Ref<engine::GameObject>, 2>> _missiles;
    std::map<std::string, engine::Ref<engine::GameObject>> _pods;
};

} // namespace Zarn
