#pragma once

#include "engine/math/animation_curve.h"
#include "engine/text/text_layout.h"
#include "game/ui/widgets/effects/ui_base_effect.h"

#include <memory>
#include <vector>

namespace engine {
template <typename T>
class ValueTween;
}

namespace Zarn {

/// Which way the band's texture is mirrored.
enum class Flipping { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

/// Mirroring of the band by the way it travels: `Positive` while the range grows, `Negative`
/// while it shrinks.
struct FlippingData {
    Flipping curFlipping = Flipping::None;
    bool Use = false;
    Flipping Positive = Flipping::None;
    Flipping Negative = Flipping::None;
};

/// Pulsing of the band's thickness over a sweep: `Size` = `SizeRange` × `Criterion`, with the
/// range following `sizeCurve` (by default two pulses).
struct SizeRangeData {
    bool Use = false;
    float Criterion = 10.0f;
    float sizeRange = 0.0f;
    std::vector<engine::Keyframe> sizekeyframes{{0, 0, 0, 0},     {0.25f, 1, 0, 0}, {0.35f, 1, 0, 0}, {0.5f, 0, 0, 0},
                                                {0.65f, 1, 0, 0}, {0.75f, 1, 0, 0}, {1, 0, 0, 0}};
    engine::AnimationCurve sizeCurve;

    float GetSizeRange() const { return sizeRange; }
    void SetSizeRange(float value) { sizeRange = value; }
    /// Rebuilds `sizeCurve` from the keys.
    void Reset() { sizeCurve = engine::AnimationCurve(sizekeyframes); }
};

/// A band of light that sweeps across an image, fading in as it goes, then rests and sweeps
/// again. The image's first quad becomes the band, textured with the whole sprite, so the
/// template gives the effect an image of its own over the picture it lights.
class ScanningLight : public UIBaseEffect {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Axis GetAxis() const { return axis; }
    float GetRange() const { return range; }
    void SetRange(float value);
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value);
    /// Half the band's thickness; 0 or less reads (and is stored) as 1.
    float GetSize();
    void SetSize(float value) { size = value; }

    void ModifyMesh(engine::VertexHelper& vh) override;
    /// Turns the first six vertices of a triangle list into the band.
    void ApplyNewVertexInfo(std::vector<engine::UIVertex>& list);
    /// The band's centre in the rectangle's space for the current range.
    engine::Vector2 BandCentre();
    engine::Vector2 HalfExtent();

    Axis axis = Axis::Horizontal;
    float duration = 2.0f;
    float PuaseTime = 3.0f;
    float range = 1.0f;
    engine::AnimationCurve rangeCurve;
    float alpha = 0.0f;
    engine::AnimationCurve fadeCurve;
    float size = 10.0f;
    FlippingData flippingData;
    SizeRangeData sizeRangeData;

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnObjectDestroyed() override;

private:
    void MarkVerticesDirty();
    /// Restarts the sweep, the fade and the pulse together after `delay` seconds.
    void StartSweep(float delay);

    std::shared_ptr<engine::ValueTween<float>> rangeTween;
    std::shared_ptr<engine::ValueTween<float>> fadeTween;
    std::shared_ptr<engine::ValueTween<float>> sizeTween;
};

} // namespace Zarn
