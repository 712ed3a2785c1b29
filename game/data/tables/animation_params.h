#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"

namespace Zarn {

/// The UI's press, roll and slide animation parameters as the data asset "AnimationParams" holds
/// them: curves as arrays of keys, vectors as "x,y,z" texts. The defaults below stand for a
/// build without the asset, and a loaded asset overrides them field by field. Several fields are
/// kept for the asset's sake though no animation reads them.
struct AnimationParams {
    /// The straight curve from (0, 0) to (1, 1).
    static engine::AnimationCurve Linear();
    /// Springs past the end by `peak` at half time and settles at 1.
    static engine::AnimationCurve Bounce(float peak);
    /// A damped swing around 0 that comes to rest at time 1.
    static engine::AnimationCurve Roll();

    float ComponentChangeTo = -2.0f;
    engine::AnimationCurve ComponentChangeCurve = Linear();
    float ComponentChangeDuration = 1.0f;
    float InvincibleTo = -3.0f;
    engine::AnimationCurve InvincibleCurve = Linear();
    // Three press strengths for the custom button's three sizes.
    engine::Vector3 ButtonDownScale{0.96f, 0.96f, 0.96f};
    float ButtonDownDuration = 0.05f;
    engine::AnimationCurve ButtonDownCurve = Linear();
    float ButtonUpDuration = 0.15f;
    engine::AnimationCurve ButtonUpCurve = Bounce(3.0f);
    engine::Vector3 ButtonDownScale_Big{0.98f, 0.98f, 0.98f};
    engine::Vector3 ButtonDownScale_Huge{0.99f, 0.99f, 0.99f};
    engine::AnimationCurve ButtonUpCurve_Big = Bounce(2.0f);
    float ChatItemScaleDuration = 0.5f;
    engine::AnimationCurve ChatItemScaleCurve = Linear();
    bool ChatItemAnimationEnable = true;
    float PageSlideTweenDelay = 0.0f;
    float PageSlideTweenDuration = 0.5f;
    engine::AnimationCurve PageSlideTweenEase = Linear();
    engine::AnimationCurve RollEase = Roll();

    /// Reads the asset's members; one it lacks keeps its default, and one of the wrong kind
    /// throws, since the asset is then broken.
    static AnimationParams FromAsset(const engine::ValueDict& asset);
};

} // namespace Zarn
