#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/ui_image.h"

namespace Zarn {

/// The full-screen flash on the HUD when a missile hits the player: up in a fifth of a second,
/// down over three, on real time so that it plays out in a pause or slow motion too. It lies
/// beneath the HUD's controls and the missile warning, which read on through it.
class MissileDamageEffect : public engine::Component {
public:
    void Enable();
    void SetSpriteEnabled(bool enabled);
    /// 0 to 1 of the flash's height: the template's colour is the flash at its brightest, so the
    /// world stays in sight through it.
    void SetSpriteAlpha(float alpha);

    engine::Ref<engine::UIImage> Image;

protected:
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    engine::Routine Flash();

    engine::Color _spriteColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _peakAlpha = 1.0f;
};

} // namespace Zarn
