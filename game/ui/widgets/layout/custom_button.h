#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

#include <cstdint>
#include <memory>

namespace engine {
class Transform;
}

namespace Zarn::CustomUI {

enum class ButtonType : std::uint8_t { Normal = 0, Big = 1, Huge = 2 };
enum class CustomButtonClickSound : std::uint8_t { Default = 0, VersusBtn = 1, None = 100 };

/// The button of the game's pages: it shrinks a little while pressed and swings back on
/// release, can show a highlight while pressed, and clicks audibly. Bigger buttons move less.
/// The press and release tweens are made once and restarted, so pressing allocates nothing
/// after the first time; the rest scale is read at the first press (or again after
/// `RefreshOriginalScaleAgain`).
/// A page model switches the animation through `ActiveCustomButtonTweenBinding`.
class CustomButton : public engine::Button {
public:
    static constexpr const char* kClickClip = "BtnClip01";

    /// Reads the press and release animation for the button's type from the animation table.
    void GetTweenParams();
    engine::AnimationCurve GetScaleEase() const;
    engine::Vector3 GetTargetScale() const;
    /// For code that has just resized the button: its own scale becomes the rest scale, and
    /// every later press makes fresh tweens from it.
    void RefreshOriginalScaleAgain();
    /// The target's scale becomes `f` times the rest scale.
    void UpdateScale(engine::Vector3 f);
    virtual void PlaySound();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    bool hasTween = true;
    engine::Ref<engine::Transform> tweenTarget;
    engine::Ref<engine::UIImage> tweenImage;
    engine::Vector3 originalScale{1.0f, 1.0f, 1.0f};
    bool originalScaleGot = false;
    engine::Vector3 targetScale{1.0f, 1.0f, 1.0f};
    float downDuration = 0.0f;
    float upDuration = 0.0f;
    bool isPointerDown = false;
    bool isPointerUp = false;
    engine::AnimationCurve downEase;
    engine::AnimationCurve upEase;
    bool isIgnoreSelfScale = false;
    ButtonType m_ButtonType = ButtonType::Normal;
    CustomButtonClickSound m_sound = CustomButtonClickSound::Default;

protected:
    void OnObjectCreated() override;

private:
    /// Restarts a kept tween, or makes a new one from `from` to `to`.
    void Play(std::shared_ptr<engine::ValueTween<engine::Vector3>>& kept, engine::Vector3 from, engine::Vector3 to,
              float duration, const engine::AnimationCurve& ease);

    std::shared_ptr<engine::ValueTween<engine::Vector3>> downTweener;
    std::shared_ptr<engine::ValueTween<engine::Vector3>> upTweener;
};

} // namespace Zarn::CustomUI
