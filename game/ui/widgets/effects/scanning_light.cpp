/*
 * Moves a band of light over an image with three tweens that are built once and reused.
 * OnObjectCreated makes them paused, StartSweep rewinds and starts them together, and the range
 * tween's completion calls StartSweep again, which forms the loop. SetRange and SetAlpha store
 * their value and mark the vertices dirty; the mesh rebuild then reads range, size and alpha in
 * ApplyNewVertexInfo.
 */
#include "game/ui/widgets/effects/scanning_light.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/tools/list_pool.h"

namespace Zarn {
namespace {

// A curve without keys has no shape to follow, so it falls back to a linear ease.
void EaseBy(engine::Tween& tween, const engine::AnimationCurve& curve) {
    if (curve.Length() > 0)
        tween.SetEase(curve);
    else
        tween.SetEase(engine::Ease::Linear);
}

} // namespace

void ScanningLight::SetRange(float value) {
    // The direction is judged against the old range, so this must come before the assignment; an
    // equal value keeps the last mirroring.
    if (flippingData.Use && value != range)
        flippingData.curFlipping = value < range ? flippingData.Negative : flippingData.Positive;
    range = value;
    MarkVerticesDirty();
}

void ScanningLight::SetAlpha(float value) {
    alpha = value;
    MarkVerticesDirty();
}

float ScanningLight::GetSize() {
    if (size <= 0.0f)
        size = 1.0f;
    return size;
}

void ScanningLight::MarkVerticesDirty() {
    if (engine::Graphic* graphic = GetGraphic())
        graphic->SetVerticesDirty();
}

// Half the rectangle across the travel, half the band's thickness along it: a horizontal sweep
// over 200 × 80 with size 10 gives (10, 40).
engine::Vector2 ScanningLight::HalfExtent() {
    const float w = GetWidth(), h = GetHeight();
    return {axis == Axis::Vertical ? w / 2.0f : GetSize(), axis == Axis::Horizontal ? h / 2.0f : GetSize()};
}

engine::Vector2 ScanningLight::BandCentre() {
    const engine::Vector2 half = HalfExtent();
    engine::Vector2 centre = GetRectCenter();
    // The travel is shortened by the band's half thickness so that it stops at the edges: at width
    // 200, size 10 and range -1 the centre moves by -90 and the band spans -100 to -80.
    if (axis == Axis::Horizontal)
        centre.x += (GetWidth() / 2.0f - half.x) * range;
    else
        centre.y += (GetHeight() / 2.0f - half.y) * range;
    return centre;
}

void ScanningLight::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive())
        return;
    auto list = ListPool<engine::UIVertex>::Get();
    vh.GetUIVertexStream(*list);
    ApplyNewVertexInfo(*list);
    vh.Clear();
    vh.AddUIVertexTriangleStream(*list);
    ListPool<engine::UIVertex>::Recycle(std::move(list));
}

void ScanningLight::ApplyNewVertexInfo(std::vector<engine::UIVertex>& list) {
    // A quad needs six vertices; with fewer, or on a graphic that is no UIImage, the stream goes
    // back as it came.
    if (list.size() <= 5 || !IsActive() || dynamic_cast<engine::UIImage*>(GetGraphic()) == nullptr)
        return;
    const engine::Vector2 centre = BandCentre();
    const engine::Vector2 half = HalfExtent();
    const std::uint8_t a = engine::Color32::FromColor({1, 1, 1, alpha}).a;
    for (std::size_t i = 0; i < 6 && i < ImageOffset.size(); ++i) {
        float ox = ImageOffset[i].x, oy = ImageOffset[i].y;
        if (flippingData.Use) {
            // Only the corner positions swap sides while the texture coordinates stay with their
            // vertices, which mirrors the picture.
            const Flipping flip = flippingData.curFlipping;
            if (flip == Flipping::Horizontal || flip == Flipping::Both)
                ox = -ox;
            if (flip == Flipping::Vertical || flip == Flipping::Both)
                oy = -oy;
        }
        list[i].position = {centre.x + ox * half.x, centre.y + oy * half.y, 0};
        list[i].color.a = a;
    }
}

void ScanningLight::OnObjectCreated() {
    UIBaseEffect::OnObjectCreated();
    fadeTween =
        engine::Tweens::To<float>([this] { return alpha; }, [this](const float& v) { SetAlpha(v); }, 1.0f, duration);
    fadeTween->From(0.0f);
    EaseBy(*fadeTween, fadeCurve);
    fadeTween->SetKept().SetTarget(GetGameObject());
    fadeTween->Pause();

    // The default curve has to be in place before EaseBy below, which would otherwise choose the
    // linear ease.
    if (sizeRangeData.sizeCurve.Length() == 0)
        sizeRangeData.Reset();
    sizeTween = engine::Tweens::To<float>([this] { return sizeRangeData.GetSizeRange(); },
                                          [this](const float& v) {
                                              sizeRangeData.SetSizeRange(v);
                                              // A range of 0.5 with a criterion of 10 sets size 5;
                                              // at 0, GetSize reads 1, so the band never becomes
                                              // flat.
                                              SetSize(sizeRangeData.GetSizeRange() * sizeRangeData.Criterion);
                                          },
                                          1.0f, duration);
    sizeTween->From(0.0f);
    EaseBy(*sizeTween, sizeRangeData.sizeCurve);
    sizeTween->SetKept().SetTarget(GetGameObject());
    sizeTween->Pause();

    rangeTween =
        engine::Tweens::To<float>([this] { return range; }, [this](const float& v) { SetRange(v); }, 1.0f, duration);
    rangeTween->From(-1.0f);
    EaseBy(*rangeTween, rangeCurve);
    rangeTween->SetKept().SetTarget(GetGameObject());
    // Later sweeps wait `PuaseTime` first, with the band held at the start and its alpha at 0.
    rangeTween->OnComplete([this] { StartSweep(PuaseTime); });
    rangeTween->Pause();
}

void ScanningLight::StartSweep(float delay) {
    // The range tween is created last, so once it exists the other two do as well.
    if (!rangeTween)
        return;
    // A sweep begins at the −1 end with the band unseen; the fade and the pulse keep time with it.
    SetRange(-1.0f);
    SetAlpha(0.0f);
    rangeTween->SetDelay(delay);
    rangeTween->Restart(true);
    fadeTween->SetDelay(delay);
    fadeTween->Restart(true);
    if (sizeRangeData.Use) {
        sizeTween->SetDelay(delay);
        sizeTween->Restart(true);
    }
}

void ScanningLight::OnEnabled() {
    UIBaseEffect::OnEnabled();
    // Enabling begins a new sweep from the -1 end, not from where OnDisabled paused it, and reuses
    // the delay last set.
    if (rangeTween)
        StartSweep(rangeTween->Delay());
}

void ScanningLight::OnDisabled() {
    UIBaseEffect::OnDisabled();
    if (rangeTween)
        rangeTween->Pause();
    if (fadeTween)
        fadeTween->Pause();
    if (sizeTween)
        sizeTween->Pause();
}

void ScanningLight::OnObjectDestroyed() {
    // The tween callbacks capture `this`, so they must not outlive the component.
    for (auto* tween : {&rangeTween, &fadeTween, &sizeTween})
        if (*tween)
            (*tween)->Kill();
    UIBaseEffect::OnObjectDestroyed();
}

} // namespace Zarn
