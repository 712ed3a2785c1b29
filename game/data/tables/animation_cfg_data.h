#pragma once

#include "game/data/tables/animation_params.h"
#include "game/data/tables/scriptable_cfg_data.h"

namespace Zarn {

/// The easing curves, durations and scales of the UI's button presses, rolling numbers and page
/// slides, from the data asset "AnimationParams". Without the asset the record's defaults hold.
class AnimationCfgData : public IScriptableCfgData {
public:
    std::string ConfigFileName() const override { return "AnimationParams"; }
    /// Keeps the asset's parameters; an asset that is not a record of them throws.
    void LoadConfig(const engine::Value& asset) override;

    float ComponentChangeTo() const { return _params.ComponentChangeTo; }
    const engine::AnimationCurve& ComponentChangeCurve() const { return _params.ComponentChangeCurve; }
    float ComponentChangeDuration() const { return _params.ComponentChangeDuration; }
    float InvincibleTo() const { return _params.InvincibleTo; }
    const engine::AnimationCurve& InvincibleCurve() const { return _params.InvincibleCurve; }
    engine::Vector3 ButtonDownScale() const { return _params.ButtonDownScale; }
    float ButtonDownDuration() const { return _params.ButtonDownDuration; }
    const engine::AnimationCurve& ButtonDownCurve() const { return _params.ButtonDownCurve; }
    float ButtonUpDuration() const { return _params.ButtonUpDuration; }
    const engine::AnimationCurve& ButtonUpCurve() const { return _params.ButtonUpCurve; }
    engine::Vector3 ButtonDownScale_Big() const { return _params.ButtonDownScale_Big; }
    engine::Vector3 ButtonDownScale_Huge() const { return _params.ButtonDownScale_Huge; }
    const engine::AnimationCurve& ButtonUpCurve_Big() const { return _params.ButtonUpCurve_Big; }
    float ChatItemScaleDuration() const { return _params.ChatItemScaleDuration; }
    const engine::AnimationCurve& ChatItemScaleCurve() const { return _params.ChatItemScaleCurve; }
    bool ChatItemAnimationEnable() const { return _params.ChatItemAnimationEnable; }
    float PageSlideTweenDelay() const { return _params.PageSlideTweenDelay; }
    float PageSlideTweenDuration() const { return _params.PageSlideTweenDuration; }
    const engine::AnimationCurve& PageSlideTweenEase() const { return _params.PageSlideTweenEase; }
    const engine::AnimationCurve& RollEase() const { return _params.RollEase; }

private:
    AnimationParams _params;
};

} // namespace Zarn
