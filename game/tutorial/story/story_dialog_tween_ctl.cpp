/*
 * Animates one side of a story dialog: the figure slides in, its bubble grows and fades in, the
 * bubble shrinks, and the figure slides out. The caller sequences these steps by passing each next
 * step as the completion action of BringInFigure, HideDialog or BringOutFigure; ShowDialog takes
 * none. An action waits in a member until its timer or tween ends, and Run then takes it out and
 * calls it.
 */
#include "game/tutorial/story/story_dialog_tween_ctl.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/units_audio_helper.h"
#include "game/core/time/real_time_invoker.h"
#include "game/data/assets/loader.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/tutorial/story/story_dialog_tween_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace Zarn {

namespace {

constexpr const char* kBringInFigureClip = "Dialog_BringInFigure";
constexpr const char* kShowDialogClip = "Dialog_ShowDialog";
const engine::Vector3 kFigurePunch{0.0f, 0.0f, 15.0f};

} // namespace

// Reads the same switch that Hide sets, so it tells whether this side is on stage, not whether its
// bubble is open.
bool StoryDialogTweenCtl::IsActive() const {
    return GetGameObject().IsActiveSelf();
}

void StoryDialogTweenCtl::Hide(bool isHide) {
    GetGameObject().SetActive(!isHide);
}

void StoryDialogTweenCtl::SetMsgTxt(const std::string& text) {
    if (label_msg_View)
        label_msg_View->SetText(text);
}

void StoryDialogTweenCtl::SetFigureTexture(FigureTextureEnum figure, bool leftSide) {
    // Emptied before the early returns, so that a figure without a row or a name key does not keep
    // the former speaker's name.
    if (label_name_View)
        label_name_View->SetText({});
    if (figure == FigureTextureEnum::None || !texture_role_View)
        return;
    const StoryDialogTweenCfgItem* item = CfgDataCollection::GetTextCfg<StoryDialogTweenCfgData>()->GetCfgItem(figure);
    if (item == nullptr)
        return;
    if (label_name_View && !item->nameKey.empty())
        label_name_View->SetText(LanguageManager::GetValue(item->nameKey));
    engine::RawImage& picture = *texture_role_View;
    if (auto* rect = picture.GetGameObject().GetComponent<engine::RectTransform>())
        rect->SetSizeDelta(item->textureSize);
    picture.GetTransform().SetLocalPosition(leftSide ? item->figureTextureAnchorLeft : item->figureTextureAnchorRight);
    if (!item->textureName.empty())
        picture.SetTexture(Loader::TextureLoader(item->textureName));
    // A figure with a picture shows it; one without keeps the side's glyph.
    const bool drawn = picture.GetTexture() != nullptr;
    picture.GetGameObject().SetActive(drawn);
    if (glyph_View)
        glyph_View->SetActive(!drawn);
}

// The action is taken out and the member emptied before the call, so the action may start another
// animation and store a new handle without losing it, and a repeated completion finds nothing to
// run.
void StoryDialogTweenCtl::Run(std::function<void()>& handle) {
    if (!handle)
        return;
    std::function<void()> action = std::move(handle);
    handle = nullptr;
    action();
}

void StoryDialogTweenCtl::BringInFigure(std::function<void()> onComplete) {
    onBringInFigureCompleteHandle = std::move(onComplete);
    if (dialog)
        dialog->GetGameObject().SetActive(false);
    if (figureAnchor) {
        figureAnchor->SetLocalPosition(figurePosFrom);
        engine::Tweens::LocalMove(*figureAnchor, figurePosTo, kBringInSeconds)
            ->SetEase(engine::Ease::Linear)
            .SetUnscaled();
    }
    if (texture_role_View)
        engine::Tweens::PunchRotation(texture_role_View->GetTransform(), kFigurePunch, kPunchSeconds)
            ->SetDelay(kPunchDelay)
            .SetEase(engine::Ease::Linear)
            .SetUnscaled();
    // The component may be destroyed before the delay ends; the Ref is tested in place of a raw
    // pointer that could dangle.
    const engine::Ref<StoryDialogTweenCtl> self(this);
    RealTimeInvoker::InvokeDelay(
        [self] {
            if (self)
                self->OnBringInFigureComplete();
        },
        kBringInCompleteSeconds);
    UnitsAudioHelper::PlayeUIClip(kBringInFigureClip);
}

void StoryDialogTweenCtl::ShowDialog(const std::string& text) {
    SetMsgTxt(text);
    if (dialog) {
        engine::Transform& bubble = *dialog;
        bubble.GetGameObject().SetActive(true);
        // HideDialog leaves the bubble at scale zero. Resetting it here also makes a second line
        // from the same speaker grow afresh.
        bubble.SetLocalScale(engine::Vector3::Zero());
        engine::Tweens::Scale(bubble, {1.0f, 1.0f, 1.0f}, dialogBringInScaleTime)
            ->SetEase(engine::Ease::Linear)
            .SetUnscaled();
        if (auto* group = bubble.GetGameObject().GetComponent<engine::CanvasGroup>()) {
            // The fade lasts 0.5 s against 0.4 s for the growth, so the bubble reaches full size
            // slightly before full opacity.
            group->SetAlpha(0.0f);
            const engine::Ref<engine::CanvasGroup> fading(group);
            engine::Tweens::Between(0.0f, 1.0f, dialogBringInFadeTime, [fading](float alpha) {
                if (fading)
                    fading->SetAlpha(alpha);
            })->SetUnscaled();
        }
    }
    UnitsAudioHelper::PlayeUIClip(kShowDialogClip);
}

void StoryDialogTweenCtl::HideDialog(std::function<void()> onComplete) {
    onHideDialogCompleteHandle = std::move(onComplete);
    // Without a bubble there is no tween to report the end, so the action runs at once, inside
    // this call; otherwise the caller's chain would stop here.
    if (!dialog) {
        OnHideDialogComplete();
        return;
    }
    const engine::Ref<StoryDialogTweenCtl> self(this);
    engine::Tweens::Scale(*dialog, engine::Vector3::Zero(), kShrinkSeconds)
        ->SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .OnComplete([self] {
            if (self)
                self->OnHideDialogComplete();
        });
}

void StoryDialogTweenCtl::BringOutFigure(std::function<void()> onComplete) {
    onBringOutFigureCompleteHandle = std::move(onComplete);
    // As in HideDialog, an absent anchor completes immediately to keep the chain going.
    if (!figureAnchor) {
        OnBringOutFigureComplete();
        return;
    }
    const engine::Ref<StoryDialogTweenCtl> self(this);
    engine::Tweens::LocalMove(*figureAnchor, figurePosFrom, kBringOutSeconds)
        ->SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .OnComplete([self] {
            if (self)
                self->OnBringOutFigureComplete();
        });
}

void StoryDialogTweenCtl::OnBringInFigureComplete() {
    Run(onBringInFigureCompleteHandle);
}

void StoryDialogTweenCtl::OnBringOutFigureComplete() {
    Run(onBringOutFigureCompleteHandle);
}

void StoryDialogTweenCtl::OnHideDialogComplete() {
    Run(onHideDialogCompleteHandle);
}

} // namespace Zarn
