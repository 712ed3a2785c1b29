/*
 * Moves the guide's figure and fades its speech box, telling the caller when a movement is over.
 * BringInFigure, HideDialog and BringOutFigure store the caller's action in a slot of their own; a
 * timer or the tween's end later calls the matching completion method, which hands the slot to
 * Run. A missing figure or box skips the movement but still leads to the action, so a chain of
 * steps built on these actions does not stall. ShowDialog takes no action and reports nothing.
 */
#include "game/tutorial/battle/battlefield_guide_dialog_tween_ctl.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/audio/units_audio_helper.h"
#include "game/core/time/real_time_invoker.h"

namespace Zarn {

namespace {

constexpr const char* kShowDialogClip = "Dialog_ShowDialog";
const engine::Vector3 kFigurePunch{0.0f, 0.0f, 15.0f};

} // namespace

bool BattlefieldGuideDialogTweenCtl::IsActive() const {
    return GetGameObject().IsActiveSelf();
}

void BattlefieldGuideDialogTweenCtl::Hide(bool hide) {
    GetGameObject().SetActive(!hide);
}

// Takes the slot by reference so that it can empty it: a second completion call for the same
// animation finds nothing to run.
void BattlefieldGuideDialogTweenCtl::Run(std::function<void()>& handle) {
    if (!handle)
        return;
    // Taken out first: the action may start the next animation, which stores a new one.
    std::function<void()> action = std::move(handle);
    // A moved-from std::function may still hold something, so the slot is emptied outright for the
    // test above to be reliable.
    handle = nullptr;
    action();
}

void BattlefieldGuideDialogTweenCtl::BringInFigure(std::function<void()> onComplete) {
    onBringInFigureCompleteHandle = std::move(onComplete);
    if (dialog)
        dialog->GetGameObject().SetActive(false);
    if (role) {
        role->SetLocalPosition(figurePosFrom);
        engine::Tweens::LocalMove(*role, figurePosTo, kBringInSeconds)->SetEase(engine::Ease::Linear).SetUnscaled();
        engine::Tweens::PunchRotation(*role, kFigurePunch, kFigurePunchSeconds)
            ->SetDelay(kFigurePunchDelay)
            .SetEase(engine::Ease::Linear)
            .SetUnscaled();
    }
    const engine::Ref<BattlefieldGuideDialogTweenCtl> self(this);
    RealTimeInvoker::InvokeDelay(
        [self] {
            if (self)
                self->OnBringInFigureComplete();
        },
        kBringInCompleteSeconds);
}

void BattlefieldGuideDialogTweenCtl::ShowDialog() {
    UnitsAudioHelper::PlayeUIClip(kShowDialogClip);
    if (!dialog)
        return;
    // The box comes and goes by its light alone: at full size and upright on every frame, its
    // line is never drawn smaller than the type allows, nor askew.
    engine::Transform& box = *dialog;
    box.GetGameObject().SetActive(true);
    box.SetLocalScale({1.0f, 1.0f, 1.0f});
    box.SetLocalRotation(engine::Quaternion::Identity());
    // A box without a canvas group has no alpha to fade and simply appears at once.
    if (auto* group = box.GetGameObject().GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0.0f);
        const engine::Ref<engine::CanvasGroup> fading(group);
        engine::Tweens::Between(0.0f, 1.0f, fadeinTime,
                                [fading](float alpha) {
                                    if (fading)
                                        fading->SetAlpha(alpha);
                                })
            ->SetUnscaled()
            .SetTarget(box);
    }
}

// The box stays active at alpha 0 afterwards; ShowDialog lights the same object again.
void BattlefieldGuideDialogTweenCtl::HideDialog(std::function<void()> onComplete) {
    onHideDialogCompleteHandle = std::move(onComplete);
    const engine::Ref<BattlefieldGuideDialogTweenCtl> self(this);
    auto* group = dialog ? dialog->GetGameObject().GetComponent<engine::CanvasGroup>() : nullptr;
    // With nothing to fade, the action runs before this call returns, so callers must be ready for
    // that.
    if (group == nullptr) {
        OnHideDialogComplete();
        return;
    }
    const engine::Ref<engine::CanvasGroup> fading(group);
    // Starts from the present alpha, so a box caught at 0.4 while fading in goes from 0.4 to 0
    // without a jump.
    engine::Tweens::Between(group->GetAlpha(), 0.0f, kDialogFadeOutSeconds,
                            [fading](float alpha) {
                                if (fading)
                                    fading->SetAlpha(alpha);
                            })
        ->SetUnscaled()
        .SetTarget(*dialog)
        .OnComplete([self] {
            if (self)
                self->OnHideDialogComplete();
        });
}

void BattlefieldGuideDialogTweenCtl::BringOutFigure(std::function<void()> onComplete) {
    onBringOutFigureCompleteHandle = std::move(onComplete);
    const engine::Ref<BattlefieldGuideDialogTweenCtl> self(this);
    if (!role) {
        OnBringOutFigureComplete();
        return;
    }
    // The figure leaves from wherever it stands now, back to the place where BringInFigure starts
    // it.
    engine::Tweens::LocalMove(*role, figurePosFrom, kBringOutSeconds)
        ->SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .OnComplete([self] {
            if (self)
                self->OnBringOutFigureComplete();
        });
}

void BattlefieldGuideDialogTweenCtl::OnBringInFigureComplete() {
    Run(onBringInFigureCompleteHandle);
}

void BattlefieldGuideDialogTweenCtl::OnBringOutFigureComplete() {
    Run(onBringOutFigureCompleteHandle);
}

void BattlefieldGuideDialogTweenCtl::OnHideDialogComplete() {
    Run(onHideDialogCompleteHandle);
}

} // namespace Zarn
