#include "game/chests/pages/pop_page_chest_open.h"

#include "engine/base/log.h"
#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/chests/reward_response_handler.h"
#include "game/core/base/messenger.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {
namespace {

PopPage_ChestOpen::Action ActionOf(PageParam& param, std::string_view key) {
    engine::Value value;
    if (!param.TryGetValue(key, value) || value.IsNone())
        return {};
    return engine::FromValue<PopPage_ChestOpen::Action>(value);
}

} // namespace

engine::Value PopPage_ChestOpen::ActionValue(const Action& action) {
    return action.IsSet() ? engine::ToValue(action) : engine::Value();
}

void PopPage_ChestOpen::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void PopPage_ChestOpen::OnProfileUpdated() {
    OnUserProfileUpdate();
}

void PopPage_ChestOpen::OnBringIn() {
    _handle = ActionOf(Param, "handle");
    if (Param.ContainsKey("chestId")) {
        _chestId = Param.TryPopGet<std::int32_t>("chestId");
        const Action open = ActionOf(Param, "onShow");
        Param.Remove("onShow");
        if (open) {
            // What the previous reply left must not pass for this chest's contents.
            Zarn::RewardResponseHandler::GetTempChestContent()->clear();
            open();
        }
        _privateChestIconProperty.SetValue(Zarn::UIDataUtils::GetChestIcon(_chestId));
        // An event's chest has no name of its own and opens untitled.
        const bool named = Zarn::LanguageManager::ContainsKey(
            "ChestName_" + std::to_string(Zarn::LocalizeUtils::GetRealChestId(_chestId)));
        _privateChestNameProperty.SetValue(named ? Zarn::LocalizeUtils::GetChestName(_chestId) : std::string());
        _requestTime = engine::Time::UnscaledTime();
        _gotResponse = false;
    }
    PlayChestAnimation();
    Zarn::UnitsAudioHelper::PlayeUIClip("ChestDown");
}

void PopPage_ChestOpen::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_ChestOpen::OnUserProfileUpdate() {
    _gotResponse = true;
}

PopPage_ChestOpen::Action PopPage_ChestOpen::TakeHandle() {
    Action handle = _handle;
    _handle = {};
    Param.Remove("handle");
    return handle;
}

bool PopPage_ChestOpen::CheckReply() {
    if (_gotResponse)
        return true;
    if (engine::Time::UnscaledTime() - _requestTime > MaxWaitRequestSec) {
        engine::Log::Warning("获取服务端回调超时,关闭界面!");
        ExitOnError();
    }
    return false;
}

void PopPage_ChestOpen::OnTapChest() {
    if (!CheckReply())
        return;
    ShowContents("PopPage_ChestInclude");
}

void PopPage_ChestOpen::OnTapSkip() {
    if (!_gotResponse) {
        // A skip before the reply ends the page as an error does, so the caller's hold is let go.
        if (Shown)
            ExitOnError();
        return;
    }
    ShowContents("PopPage_ChestBalance");
}

void PopPage_ChestOpen::ShowContents(const std::string& pageName) {
    const Zarn::RewardListPtr content = Zarn::RewardResponseHandler::GetTempChestContent();
    if (content->empty()) {
        ExitOnError();
        return;
    }
    const Action handle = TakeHandle();
    Hide(false);
    PageParam param;
    param.Set("rewardContent", engine::ToValue(content));
    param.Set("handle", ActionValue(handle));
    param.Set("isChest", engine::Value(true));
    PageMgr::ShowTipPage(pageName, &param);
}

void PopPage_ChestOpen::ExitOnError() {
    const Action handle = TakeHandle();
    Hide(false);
    if (handle)
        handle();
}

void PopPage_ChestOpen::PlayChestAnimation() {
    if (!chestImage)
        return;
    engine::Graphic* image = chestImage->GetGameObject().GetComponent<engine::Graphic>();
    if (image == nullptr)
        return;
    engine::Transform* rect = &chestImage->GetTransform();
    engine::Tweens::Kill(*rect);
    engine::Tweens::Kill(*image);
    chestImage->SetAnchoredPosition(positionFrom);
    rect->SetLocalEulerAngles({0.0f, 0.0f, rotationFrom});
    // The jump lands on whole units, so the chest stands sharp.
    const engine::Vector3 start = rect->GetLocalPosition();
    const engine::Vector3 end{std::round(start.x + positionTo.x - positionFrom.x),
                              std::round(start.y + positionTo.y - positionFrom.y), start.z};
    const engine::Vector3 turn{0.0f, 0.0f, rotationTo};
    const float turnTime = rotationDuration;
    const engine::Ease turnEase = rotationEase;
    engine::Tweens::LocalJump(*rect, end, jumpPower, 1, positionDuration)
        ->SetEase(positionEase)
        .SetUnscaled()
        .OnComplete([rect, turn, turnTime, turnEase] {
            engine::Tweens::LocalRotate(*rect, turn, turnTime)->SetEase(turnEase).SetUnscaled();
        });
    engine::Ref<engine::Graphic> graphic(*image);
    engine::Color colour = image->GetColor();
    colour.a = alphaFrom;
    image->SetColor(colour);
    engine::Tweens::Between(alphaFrom, alphaTo, alphaDuration,
                            [graphic](float a) {
                                if (!graphic)
                                    return;
                                engine::Color c = graphic->GetColor();
                                c.a = a;
                                graphic->SetColor(c);
                            })
        ->SetEase(alphaEase)
        .SetUnscaled()
        .SetTarget(*image);
    rect->SetLocalScale({scaleFrom, scaleFrom, 1.0f});
    engine::Tweens::Scale(*rect, {scaleTo, scaleTo, 1.0f}, scaleDuration)->SetEase(scaleEase).SetUnscaled();
}

} // namespace ZarnGUI
