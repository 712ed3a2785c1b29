#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "game/ui/widgets/effects/twinkle_canvas_group.h"

#include <cstdint>

namespace engine {
class Graphic;
}

namespace Zarn {

class TwinkleCanvasGroup;

enum class WarningState : std::uint8_t { Wait = 0, Fadein = 1, Sustain = 2, Fadeout = 3 };

/// The "missile incoming" text: it fades in on a trigger, holds until at least a second after the
/// last one, fades out in half a second, and flashes while triggered, faster the nearer the
/// threat. It runs on real time, so it still warns while the game is paused.
class MissileWarning : public engine::Component {
public:
    static constexpr float kLeastHold = 1.0f;
    static constexpr float kFadeOutRate = 2.0f;

    engine::Ref<engine::Graphic> text;
    /// The solid plate under the text, shown and faded with it: the flash plays round the text,
    /// never through it, so that the most urgent message is also the most legible.
    engine::Ref<engine::Graphic> plate;
    engine::Ref<TwinkleCanvasGroup> twinkleCanvasGroup;

    void ShowWarning(float sustain);
    void Hide();
    engine::Color label_color() const;
    void set_label_color(engine::Color colour);
    WarningState State() const { return mainState; }
    float Alpha() const { return mainColor.a; }

protected:
    void OnObjectCreated() override;
    void OnFrame() override;

private:
    void Apply();

    double timeToFadeout = 0.0;
    WarningState mainState = WarningState::Wait;
    engine::Color mainColor = engine::Color::White();
    float _plateAlpha = 1.0f;
};

} // namespace Zarn
