#include "game/data/tables/animation_params.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "game/core/extensions/conversion_extensions.h"
#include "game/core/math/animation_curve_utility.h"

namespace Zarn {

namespace {

void Read(const engine::ValueDict& asset, const char* name, float& field) {
    if (const engine::Value* value = asset.Find(name))
        field = value->ToSingle();
}

void Read(const engine::ValueDict& asset, const char* name, bool& field) {
    if (const engine::Value* value = asset.Find(name))
        field = value->ToBool();
}

void Read(const engine::ValueDict& asset, const char* name, engine::Vector3& field) {
    if (const engine::Value* value = asset.Find(name))
        field = Extensions::ToVector3(value->Get<std::string>());
}

void Read(const engine::ValueDict& asset, const char* name, engine::AnimationCurve& field) {
    const engine::Value* value = asset.Find(name);
    if (!value)
        return;
    std::optional<engine::AnimationCurve> curve = AnimationCurveUtility::FromJson(engine::Json::Write(*value));
    if (!curve)
        throw engine::InvalidCastError(std::string(name) + " is not a curve");
    field = std::move(*curve);
}

} // namespace

engine::AnimationCurve AnimationParams::Linear() {
    return engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

engine::AnimationCurve AnimationParams::Bounce(float peak) {
    constexpr float kMidSlope = 0.02159632f;
    return engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 1.0f}, {0.5f, peak, kMidSlope, kMidSlope}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

engine::AnimationCurve AnimationParams::Roll() {
    const auto key = [](float time, float value, float slope) { return engine::Keyframe{time, value, slope, slope}; };
    return engine::AnimationCurve({key(0.0f, 0.0f, 0.2390434f), key(0.2f, -0.4f, 1.000017f),
                                   key(0.27f, 0.25f, 2.048463f), key(0.38f, -0.2f, 1.409352f),
                                   key(0.5f, 0.2f, 2.300143f), key(0.65f, -0.1f, 0.5501582f),
                                   key(0.85f, 0.1f, 0.1097313f), key(1.0f, 0.0f, 1.0f)});
}

AnimationParams AnimationParams::FromAsset(const engine::ValueDict& asset) {
    AnimationParams p;
    Read(asset, "ComponentChangeTo", p.ComponentChangeTo);
    Read(asset, "ComponentChangeCurve", p.ComponentChangeCurve);
    Read(asset, "ComponentChangeDuration", p.ComponentChangeDuration);
    Read(asset, "InvincibleTo", p.InvincibleTo);
    Read(asset, "InvincibleCurve", p.InvincibleCurve);
    Read(asset, "ButtonDownScale", p.ButtonDownScale);
    Read(asset, "ButtonDownDuration", p.ButtonDownDuration);
    Read(asset, "ButtonDownCurve", p.ButtonDownCurve);
    Read(asset, "ButtonUpDuration", p.ButtonUpDuration);
    Read(asset, "ButtonUpCurve", p.ButtonUpCurve);
    Read(asset, "ButtonDownScale_Big", p.ButtonDownScale_Big);
    Read(asset, "ButtonDownScale_Huge", p.ButtonDownScale_Huge);
    Read(asset, "ButtonUpCurve_Big", p.ButtonUpCurve_Big);
    Read(asset, "ChatItemScaleDuration", p.ChatItemScaleDuration);
    Read(asset, "ChatItemScaleCurve", p.ChatItemScaleCurve);
    Read(asset, "ChatItemAnimationEnable", p.ChatItemAnimationEnable);
    Read(asset, "PageSlideTweenDelay", p.PageSlideTweenDelay);
    Read(asset, "PageSlideTweenDuration", p.PageSlideTweenDuration);
    Read(asset, "PageSlideTweenEase", p.PageSlideTweenEase);
    Read(asset, "RollEase", p.RollEase);
    return p;
}

} // namespace Zarn
