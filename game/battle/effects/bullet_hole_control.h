#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/ui_image.h"

#include <vector>

namespace Zarn {

/// Bullet holes on the HUD when cannon shells hit the player: each hit shows the first free hole,
/// turned and sized at random, for a second; with every hole showing a hit shows nothing.
class BulletHoleControl : public engine::Component {
public:
    void ShowBulletHole();
    /// Frees and hides every hole.
    void SetToInvisiable();
    static void SetSpriteEnable(engine::UIImage* sprite, bool enabled);
    static void SetSpriteAplha(engine::UIImage* image, float alpha);

    std::vector<engine::Ref<engine::UIImage>> Holes;

protected:
    void OnObjectCreated() override;
    void OnDisabled() override;

private:
    engine::Routine ShowHoleReal(int index);

    std::vector<bool> _holeIsShow;
};

} // namespace Zarn
