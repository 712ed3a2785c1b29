#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

#include <memory>

namespace engine {
class Graphic;
class Tween;
} // namespace engine

namespace Zarn {

/// The energy bar's warning when a manoeuvre finds too little energy: the bar flashes and a light
/// bursts out of it, both fading within a second. A warning that is still playing is not repeated.
class OutEnergyAnimation : public engine::Component {
public:
    static constexpr float kBarSeconds = 1.0f;
    static constexpr float kLightSeconds = 0.5f;
    static constexpr float kStartAlpha = 0.5f;
    static constexpr float kLightScale = 4.0f;

    engine::Ref<engine::Graphic> BarSprite;
    engine::Ref<engine::Graphic> LightSprite;
    engine::AnimationCurve ScaleCurve;
    float ToScale = 4.0f;

    void Play();
    bool IsPlaying() const;
    void Reset() {}

protected:
    void OnFirstFrame() override;

private:
    engine::Color _barColor = engine::Color::White();
    engine::Color _lightColor = engine::Color::White();
    std::shared_ptr<engine::Tween> _barTweener;
    std::shared_ptr<engine::Tween> _lightAlphaTweener;
    std::shared_ptr<engine::Tween> _lightScaleTweener;
};

} // namespace Zarn
