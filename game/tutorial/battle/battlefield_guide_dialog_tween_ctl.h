#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"

#include <functional>

namespace engine {
class Transform;
} // namespace engine

namespace Zarn {

/// The guide dialog's animations: the figure slides in and shakes, the speech box fades in at
/// its full size, and both go away again. All of it runs in real time, so the guide keeps talking
/// while a page pauses the battle. Each animation runs its completion action once at its end.
class BattlefieldGuideDialogTweenCtl : public engine::Component {
public:
    static constexpr float kBringInSeconds = 0.2f;
    static constexpr float kFigurePunchSeconds = 0.4f;
    static constexpr float kFigurePunchDelay = 0.1f;
    static constexpr float kBringInCompleteSeconds = 0.5f;
    static constexpr float kDialogFadeOutSeconds = 0.1f;
    static constexpr float kBringOutSeconds = 0.1f;

    engine::Ref<engine::Transform> dialog;
    engine::Ref<engine::Transform> role;
    engine::Vector3 figurePosFrom{400.0f, 400.0f, 0.0f};
    engine::Vector3 figurePosTo{-236.0f, 400.0f, 0.0f};
    float fadeinTime = 0.2f;

    bool IsActive() const;
    void Hide(bool hide);
    void BringInFigure(std::function<void()> onComplete);
    void BringOutFigure(std::function<void()> onComplete);
    void ShowDialog();
    void HideDialog(std::function<void()> onComplete);

    void OnBringInFigureComplete();
    void OnBringOutFigureComplete();
    void OnHideDialogComplete();

private:
    static void Run(std::function<void()>& handle);

    std::function<void()> onHideDialogCompleteHandle;
    std::function<void()> onBringInFigureCompleteHandle;
    std::function<void()> onBringOutFigureCompleteHandle;
};

} // namespace Zarn
