#pragma once

#include "engine/base/value.h"
#include "engine/scene/ref.h"
#include "game/ui/binding/bound_member.h"
#include "game/ui/binding/single_binding.h"

#include <memory>
#include <string>

namespace engine {
class Text;
class Transform;
template <typename T>
class ValueTween;
} // namespace engine

namespace Zarn {

/// Shows an integer and, when it changes, counts the shown number towards the new value: by
/// one a step in the first second after a change, then in steps of 1, 11, 111... so that every
/// digit turns at once. The first value, and the first within a second of being enabled, show
/// at once; an icon beside the number can shrink while it rolls.
class ViewRollTextBinding : public SingleBinding {
public:
    static constexpr float TXT_FRAME_INTERVAL = 0.05f;

    float updateInterval = 0.05f;
    std::string Format = "{0}";
    engine::Ref<engine::Text> label;
    bool ignoreTimeScale = true;
    bool ignoreFirst = true;
    float rollSpeed = 1.0f;
    bool isForbidden = false;
    engine::Ref<engine::Transform> targetImg;
    float deformDuration = 1.0f;

    void Bind() override;
    void Unbind() override;
    /// The bound property changed: its value goes to `OnChange` below.
    void OnChange(bool forceChange) override;
    /// What a change of the bound property does with its value.
    void OnChange(const engine::Value& value);
    int CalcStep(int from, int to) const;
    virtual void ApplyNewIntValue(int newValue);
    void ApplyNewValue(const std::string& newValue);
    void PlayImageTween();
    void SetFirstValidVaueApplied() { firstValidateValueApplied = true; }
    double NowTime() const;
    /// Validation: the label from this object, and the step interval from the speed.
    void OnValidate();
    void OnEdited() override;

    int TargetValue() const { return targetValue; }
    int CurValue() const { return curValue; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void ShowAtOnce(int value);

    int targetValue = 0;
    int curValue = 0;
    double lastFrameTime = 0;
    double lastSetNewValueTime = -1000;
    std::string _localizeFormate;
    bool _formatLocalized = false;
    bool defaultValueApplied = false;
    bool firstValidateValueApplied = false;
    std::shared_ptr<engine::ValueTween<float>> ImgTweener;
    BoundMember<PropertyBase> _property;
};

} // namespace Zarn
