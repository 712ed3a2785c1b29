/*
 * Animates the result of a blueprint exchange. OnBringIn reads the plane and the count before the
 * exchange from the parameters and the present count from the profile, then PlayTween moves from
 * one to the other. Each step of the count goes through ShowCount, which sets the bar by Share and
 * the texts and pictures by RefreshBpData. The sequence is killed on a replay and on dismissal, so
 * one animation at a time drives the page.
 */
#include "game/hangar/blueprints/tip_page_exchange_bp_success.h"

#include "engine/scene/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/audio/units_audio_helper.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <algorithm>
#include <cmath>

namespace ZarnGUI {

using namespace Zarn;

void TipPage_ExchangeBpSuccess::OnCreate() {
    // A picture set in the template wins; the child named Fly is the fallback. With neither, img
    // stays null and PlayTween moves just the bar and the count.
    if (img.Get() == nullptr)
        if (engine::Transform* found = GetTransform().Find("Fly"))
            img = engine::Ref<engine::RectTransform>(found->GetGameObject().GetComponent<engine::RectTransform>());
}

void TipPage_ExchangeBpSuccess::OnBringIn() {
    const std::string planeCode = Param.TryPopGet<std::string>("planeCode", "");
    oldBpAmt = Param.TryPopGet<std::int32_t>("oldAmt", 0);
    if (planeCode.empty())
        return;
    const PlaneCategory category = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(planeCode);
    // Must be set before RefreshBpData, which chooses the tip by IsOwned.
    _privateIsOwnedProperty.SetValue(ProfileMgr::PlaneProfile()->IsPlaneOwned(planeCode));
    _privatePlaneNameProperty.SetValue(LocalizeUtils::GetPlaneShortName(planeCode));
    _privateCategorySpriteProperty.SetValue(UIDataUtils::GetBlueprintCategoryIcon(category));
    _privateIconProperty.SetValue(UIDataUtils::GetBlueprintPlaneTexturePath(planeCode));
    _privateNameColorProperty.SetValue(UIDataUtils::GetPlaneClassTextColor(category));
    // The profile must already hold the exchange's result: with oldAmt 12 and 20 owned now, the
    // page shows a gain of 8.
    curBp = ProfileMgr::BlueprintProfile()->GetOwnBlueprint(planeCode);
    _privateNumProperty.SetValue(NumberText::Amount(curBp - oldBpAmt));
    needBp = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>()->GetUpgradeBlueprint(
        planeCode, ProfileMgr::PlaneLevelProfile()->GetPlaneLevel(planeCode));
    RefreshBpData(oldBpAmt);
    PlayTween();
}

void TipPage_ExchangeBpSuccess::OnDismiss(bool destroyed) {
    // Stops the tween before the base class handles the dismissal, so no further step writes to a
    // page on its way out.
    if (_sequence)
        _sequence->Kill();
    _sequence.reset();
    AbstractPage::OnDismiss(destroyed);
}

float TipPage_ExchangeBpSuccess::Share(float count) const {
    // Keeps a need of zero out of the division below. With a need of 60, a count of 15 gives 0.25
    // and 75 is cut to 1.
    if (needBp <= 0)
        return 1.0f;
    return std::clamp(count / static_cast<float>(needBp), 0.0f, 1.0f);
}

void TipPage_ExchangeBpSuccess::ShowCount(float count) {
    SetProgressSlider(Share(count));
    // The bar takes the exact value while the text takes whole blueprints: at 12.5 of 50 the bar
    // stands at 0.25 and the text counts 13.
    RefreshBpData(static_cast<std::int32_t>(std::lround(count)));
}

void TipPage_ExchangeBpSuccess::RefreshBpData(std::int32_t count) {
    _privateUpgradeBlueprintProgressHintProperty.SetValue(Zarn::NumberText::Ratio(count, needBp));
    const bool enough = count >= needBp;
    _privateHandleIconProperty.SetValue(enough ? "Arrow_Up_Green" : "Arrow_Up_Blue");
    _privateFillIconProperty.SetValue(enough ? "Progress_Bar_Green" : "Progress_Bar_Blue");
    // For a plane not owned this tip wins even when the count is enough.
    if (!IsOwned())
        _privateBpTipsProperty.SetValue(LanguageManager::GetValue("NotOwnPlane"));
    else
        _privateBpTipsProperty.SetValue(enough ? LanguageManager::GetValue("CanUpgrade") : std::string());
}

void TipPage_ExchangeBpSuccess::PlayTween() {
    if (_sequence)
        _sequence->Kill();
    _sequence = engine::Tweens::NewSequence();
    engine::Ref<TipPage_ExchangeBpSuccess> self(this);
    // The count under the bar climbs with it, so the two never disagree.
    ShowCount(static_cast<float>(oldBpAmt));
    _sequence->Append(
        engine::Tweens::Between(static_cast<float>(oldBpAmt), static_cast<float>(curBp), bpDuration, [self](float v) {
            if (TipPage_ExchangeBpSuccess* page = self.Get())
                page->ShowCount(v);
        }));
    engine::RectTransform* picture = img.Get();
    if (picture != nullptr) {
        engine::Ref<engine::RectTransform> fly(picture);
        engine::UIImage* image = picture->GetGameObject().GetComponent<engine::UIImage>();
        engine::Ref<engine::UIImage> shade(image);
        const auto setAlpha = [shade](float a) {
            if (engine::UIImage* shown = shade.Get()) {
                engine::Color color = shown->GetColor();
                color.a = a;
                shown->SetColor(color);
            }
        };
        // Puts the picture at its start before the first tween step, so it does not show for a
        // moment where it last ended.
        picture->SetAnchoredPosition(startPosition);
        setAlpha(startAlpha);
        const engine::Vector2 from = startPosition;
        const engine::Vector2 to = endPosition;
        const float power = jumpPower;
        // One hop: the straight path lifted by a parabola that peaks at the jump's power.
        _sequence->Join(engine::Tweens::Between(0.0f, 1.0f, positionDuration, [fly, from, to, power](float t) {
            // The lift 4t(1 - t) is 0 at both ends and 1 halfway: with the default fields, y at t
            // = 0.5 is -100 + 70 = -30.
            if (engine::RectTransform* moved = fly.Get())
                moved->SetAnchoredPosition(from + (to - from) * t +
                                           engine::Vector2(0.0f, power * 4.0f * t * (1.0f - t)));
        }));
        // SetEase hands back a reference while Join takes a shared pointer, hence
        // shared_from_this.
        _sequence->Join(engine::Tweens::Between(startAlpha, endAlpha, alphaDuration, setAlpha)
                            ->SetEase(alphaEase)
                            .shared_from_this());
        _sequence->Join(engine::Tweens::Between(startScale, endScale, scaleDuration,
                                                [fly](float s) {
                                                    if (engine::RectTransform* moved = fly.Get())
                                                        moved->GetTransform().SetLocalScale({s, s, 1.0f});
                                                })
                            ->SetEase(scaleEase)
                            .shared_from_this());
        UnitsAudioHelper::PlayeUIClip("BPout");
    }
    // Runs on unscaled time, so a slowed or stopped game clock does not hold the animation.
    _sequence->SetUnscaled();
}

} // namespace ZarnGUI
