#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"

namespace Zarn {

/// The UI's press, roll and slide animation parameters as the data asset "AnimationParams" holds
/// them: curves as arrays of keys, vectors as "x,y,z" texts. Several fields are kept for the
/// asset's sake though no animation reads them.
struct AnimationParams {
    float ComponentChangeTo = 0.0f;
    engine::AnimationCurve ComponentChangeCurve;
    float ComponentChangeDuration = 0.0f;
    float InvincibleTo = 0.0f;
    engine::AnimationCurve InvincibleCurve;
    engine::Vector3 ButtonDownScale;
    float ButtonDownDuration = 0.0f;
    engine::AnimationCurve ButtonDownCurve;
    float ButtonUpDuration = 0.0f;
    engine::AnimationCurve ButtonUpCurve;
    engine::Vector3 ButtonDownScale_Big;
    engine::Vector3 ButtonDownScale_Huge;
    engine::AnimationCurve ButtonUpCurve_Big;
    float ChatItemScaleDuration = 0.0f;
    engine::AnimationCurve ChatItemScaleCurve;
    bool ChatItemAnimationEnable = false;
    float PageSlideTweenDelay = 0.0f;
    float PageSlideTweenDuration = 0.0f;
    engine::AnimationCurve PageSlideTweenEase;
    engine::AnimationCurve RollEase;

    /// Reads the asset's members; one it lacks keeps its default, and one of the wrong kind
    /// throws, since the asset is then broken.
    static AnimationParams FromAsset(const engine::ValueDict& asset);
};

} // namespace Zarn
