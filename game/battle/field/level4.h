#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "game/core/base/component_singleton.h"

namespace Zarn {

/// The battle scene "Level4": it hands its canvas to the page manager and, one frame after it
/// starts, shows the battle's interface. The battle's managers (the battle manager, the
/// battlefield manager, the entry animation's rig) are objects of the same scene.
class Level4 : public ComponentSingleton<Level4> {
public:
    engine::Ref<engine::Transform> UIParent;
    /// The battle's page canvas; the camera it is drawn through (none for a canvas drawn over
    /// the screen) is the one the pages turn screen points into their own with.
    engine::Ref<engine::Canvas> UICanvas;

    void InitUIEnv();

protected:
    void Construct() override;
    /// Puts back the hub's filter of touches over the interface, which the battle took away.
    void Release() override;
    void OnFirstFrame() override;

private:
    engine::Routine StartScene();
    /// With automatic quality allowed, a frame-rate monitor measures this battle.
    void StartFrameRateMonitor();
};

} // namespace Zarn
