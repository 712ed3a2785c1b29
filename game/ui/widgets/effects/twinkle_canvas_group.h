#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/widgets/effects/i_twinkle_effect.h"

namespace engine {
class CanvasGroup;
}

namespace Zarn {

/// Flashes a canvas group: down to 0.2, up to 0.8, then rests at the alpha the flash was asked
/// to keep (0.8, or 0 after `AudoHide`). It starts hidden.
class TwinkleCanvasGroup : public engine::Component, public ITwinkleEffect {
public:
    enum class State { None = 0, Lighting = 1, Darking = 2 };

    static constexpr float defaultSpeed = 20.0f;
    static constexpr float NONE_STATE_ALPHA = 0.8f;

    void Twinkle() override;
    void Twinkle(float sustain) override;
    void AudoHide() override;
    void Hide();

    float GetAlpha() const { return a; }
    State GetState() const { return curState; }

protected:
    void OnObjectCreated() override;
    void OnFrame() override;

private:
    void Apply();

    float a = 0.0f;
    State curState = State::None;
    float speed = defaultSpeed;
    engine::Ref<engine::CanvasGroup> target;
    float noneStateAlpha = NONE_STATE_ALPHA;
};

} // namespace Zarn
