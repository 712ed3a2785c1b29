#pragma once

#include "engine/math/animation_curve.h"
#include "engine/render/texture.h"
#include "engine/ui/maskable_graphic.h"

#include <memory>
#include <vector>

namespace engine {
class Sequence;
} // namespace engine

namespace Zarn {

/// A radar chart: a polygon whose corners lie on `dimension` equally spaced spokes, each as far
/// out as `percentMap` makes its value (a plane's attribute profile, say). The texture is laid
/// on radially, so its rim follows the spokes' directions. With `useAnim` a new set of values
/// grows out of the centre while the chart fades in.
class DimensionImage : public engine::MaskableGraphic {
public:
    DimensionImage() = default;
    DimensionImage(const DimensionImage& other);

    /// Shows new values. A shorter or longer array is taken as `dimension` values: missing ones
    /// count as 0.
    void SetPercents(const std::vector<float>& values);
    float GetDisplayPercent(float value) const { return percentMap.Evaluate(value); }
    /// The radius a value of 1 reaches.
    float Radius() const;
    bool IsAnimating() const;

    std::shared_ptr<engine::Texture> MainTexture() const override { return texture; }
    void SetNativeSize() override;

    std::shared_ptr<engine::Texture> texture;
    int dimension = 0;
    int startAngle = 30;
    std::vector<float> percents;
    engine::AnimationCurve percentMap = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool useAnim = false;
    engine::AnimationCurve percentEase{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
    engine::AnimationCurve fadeEase{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
    float animTime = 0.5f;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
    void OnObjectDestroyed() override;

private:
    void SetAlpha(float alpha);

    std::shared_ptr<engine::Sequence> _seq;
};

} // namespace Zarn
