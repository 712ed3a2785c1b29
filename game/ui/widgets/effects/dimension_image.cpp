/*
 * Draws the chart as a triangle fan around the centre of its rectangle. SetPercents stores the
 * values, at once or through a running sequence that rewrites them step by step, and marks the
 * vertices dirty. OnPopulateMesh then turns whatever percents holds at that moment into corners,
 * so animation and drawing meet only in that array and the graphic's colour.
 */
#include "game/ui/widgets/effects/dimension_image.h"

#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

#include <cmath>

namespace Zarn {

// The running sequence is not copied: its callbacks capture the source's this and would go on
// changing the source. A copy made in mid-animation keeps the percents reached so far.
DimensionImage::DimensionImage(const DimensionImage& other)
    : engine::MaskableGraphic(other), texture(other.texture), dimension(other.dimension), startAngle(other.startAngle),
      percents(other.percents), percentMap(other.percentMap), useAnim(other.useAnim), percentEase(other.percentEase),
      fadeEase(other.fadeEase), animTime(other.animTime) {}

void DimensionImage::SetPercents(const std::vector<float>& values) {
    const std::size_t n = dimension > 0 ? static_cast<std::size_t>(dimension) : 0;
    if (values.size() != n || percents.size() != n)
        percents.resize(n, 0.0f);
    // Values past the end of a short array count as 0, so the chart never reads beyond it.
    std::vector<float> target(n, 0.0f);
    for (std::size_t i = 0; i < n && i < values.size(); ++i)
        target[i] = values[i];
    if (!useAnim) {
        percents = std::move(target);
        SetAlpha(1.0f);
        SetVerticesDirty();
        return;
    }
    if (_seq && _seq->IsActive() && _seq->IsPlaying()) {
        _seq->Complete();
        _seq->Kill();
    }
    _seq.reset();
    // The target is captured by value because the callback outlives this call. Halfway, at p =
    // 0.5, a target of 0.8 is stored as 0.4, and percentMap is applied only when drawing.
    auto grow = engine::Tweens::Between(0.0f, 1.0f, animTime, [this, target](float p) {
        for (std::size_t i = 0; i < target.size() && i < percents.size(); ++i)
            percents[i] = p * target[i];
        SetVerticesDirty();
    });
    grow->SetEase(percentEase);
    SetAlpha(0.0f);
    auto fade = engine::Tweens::Between(0.0f, 1.0f, animTime, [this](float a) { SetAlpha(a); });
    fade->SetEase(fadeEase);
    _seq = engine::Tweens::NewSequence();
    _seq->Append(grow).Join(fade);
    _seq->SetTarget(GetGameObject());
}

bool DimensionImage::IsAnimating() const {
    return _seq && _seq->IsActive() && _seq->IsPlaying();
}

void DimensionImage::SetAlpha(float alpha) {
    engine::Color color = GetColor();
    color.a = alpha;
    SetColor(color);
}

float DimensionImage::Radius() const {
    const engine::Rect rect = engine::RectTransform::Of(GetGameObject()).GetRect();
    // Puts the first spoke's full-length corner on the rectangle's side: width 100 and angle 30
    // give 50 / cos 30°, about 57.7. Multiples of 90 use half the height, as the cosine is zero at
    // 90.
    if (startAngle % 90 != 0)
        return (rect.width / 2.0f) / std::cos(static_cast<float>(startAngle) * 0.017453292f);
    return rect.height / 2.0f;
}

void DimensionImage::OnPopulateMesh(engine::VertexHelper& vh) {
    if (!texture) {
        engine::MaskableGraphic::OnPopulateMesh(vh);
        return;
    }
    const engine::Color32 color = engine::Color32::FromColor(GetColor());
    vh.Clear();
    vh.AddVert({0, 0, 0}, color, {0.5f, 0.5f});
    if (dimension <= 0)
        return;
    const float radius = Radius();
    int angle = startAngle;
    for (int i = 0; i < dimension; ++i) {
        const float value =
            static_cast<std::size_t>(i) < percents.size() ? percents[static_cast<std::size_t>(i)] : 0.0f;
        const float length = GetDisplayPercent(value);
        const float rad = static_cast<float>(angle) * 0.017453292f;
        const float c = std::cos(rad), s = std::sin(rad);
        // The texture coordinate ignores the length, so a short spoke squeezes the texture inward
        // instead of cropping it.
        vh.AddVert({radius * length * c, radius * length * s, 0}, color, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
        angle += 360 / dimension;
    }
    for (int i = 1; i < dimension; ++i)
        vh.AddTriangle(0, i, i + 1);
    // Vertex 0 is the centre and the corners start at 1, so this triangle joins the last corner to
    // the first.
    vh.AddTriangle(0, dimension, 1);
}

void DimensionImage::SetNativeSize() {
    if (!texture)
        return;
    engine::RectTransform::Of(GetGameObject())
        .SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, static_cast<float>(texture->Width()));
}

// The tween callbacks hold a bare this, so the sequence must end before the object does.
void DimensionImage::OnObjectDestroyed() {
    if (_seq)
        _seq->Kill();
    _seq.reset();
    engine::MaskableGraphic::OnObjectDestroyed();
}

} // namespace Zarn
