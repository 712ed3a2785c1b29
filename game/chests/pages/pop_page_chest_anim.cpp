/*
 * Plays one chest icon's birth, pause and flight as a single tween sequence. OnBringIn checks the
 * parameters and schedules Play, which takes the start and end points from whichever page is
 * active, resets the icon and builds the sequence. The sequence's completion hides the page.
 * OnDismiss cancels both the scheduled call and the sequence, so it can end the animation at any
 * point.
 */
#include "game/chests/pages/pop_page_chest_anim.h"

#include "engine/scene/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/core/extensions/transform_extensions.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/map/views/map_building_pos_mgr.h"

#include <algorithm>

namespace ZarnGUI {

void PopPage_ChestAnim::OnCreate() {
    myRect = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(GetGameObject()));
}

// Uses the same sum as Play, so the two must change together. With the default settings the birth
// lasts max(1, 1.5, 2) = 2 s, the pause 2 - 1 + 0.2 = 1.2 s and the flight 0.8 s, 4 s in total.
float PopPage_ChestAnim::SequenceDuration() const {
    const float born = std::max({bornTime_Alpha, bornTime_Move, bornTime_Scale});
    return born + (born - bornTime_Alpha + flyDelayTime) + flyTime;
}

void PopPage_ChestAnim::OnBringIn() {
    chestId = Param.TryPopGet<std::int32_t>("chestId", 0);
    posId = Param.TryPopGet<std::string>("posId", "");
    // Without a chest or an icon to move there is nothing to play, so the page closes at once.
    if (chestId <= 0 || !tweenTarget) {
        Hide(false);
        return;
    }
    // Keeps the icon invisible during the short delay, before Play has given it a picture and a
    // place.
    _privateIconAlphaProperty.SetValue(0.0f);
    Invoke("ChestAnim", 0.1f, [this] { Play(); });
}

void PopPage_ChestAnim::OnDismiss(bool destroyed) {
    CancelInvoke("ChestAnim");
    // The tweens hold plain references to the icon and its transform, so they must not outlive the
    // page's use of them.
    if (_sequence)
        _sequence->Kill();
    _sequence.reset();
    AbstractPage::OnDismiss(destroyed);
}

// The main page is asked first, then the map page. If neither is active, the points keep their
// earlier values, which are zero on a new page.
void PopPage_ChestAnim::TakePositions() {
    if (!myRect)
        return;
    const auto anchorOf = [this](const engine::Transform* child) {
        // A child missing from the page's layout yields the point (0, 0) instead of a null access.
        return child != nullptr ? PageHepler::GetUIAnchorPositionByWorldPosition(child->GetPosition(), *myRect)
                                : engine::Vector2{};
    };
    if (PageMgr::IsPageActive("MainPage")) {
        const engine::Transform& main = PageMgr::GetExistedPage("MainPage")->GetTransform();
        startAnchorPos = anchorOf(Zarn::Extensions::FindChildByPath(main, "Bottom/Btns/BuyOrFight"));
        endAnchorPos = anchorOf(Zarn::Extensions::FindChildByPath(main, "Right/Btns/Chest"));
    } else if (PageMgr::IsPageActive("MapUIPage")) {
        // The chest rises from the building that won it.
        const engine::Transform& map = PageMgr::GetExistedPage("MapUIPage")->GetTransform();
        // Stays at the world origin when there is no position manager to ask.
        engine::Vector3 building{0.0f, 0.0f, 0.0f};
        if (Zarn::MapBuildingPosMgr::Exist())
            Zarn::MapBuildingPosMgr::Inst()->TryGetPos(posId, building);
        startAnchorPos = PageHepler::GetUIAnchorPositionByWorldPosition(building, *myRect);
        endAnchorPos = anchorOf(Zarn::Extensions::FindChildByPath(map, "Right/Chest"));
    }
}

void PopPage_ChestAnim::Play() {
    TakePositions();
    _privateChestIconProperty.SetValue(Zarn::UIDataUtils::GetChestIcon(chestId));
    engine::RectTransform& icon = *tweenTarget;
    engine::Transform& iconTransform = icon.GetTransform();
    iconTransform.SetLocalScale({bornStart_Scale, bornStart_Scale, 1.0f});
    _privateIconAlphaProperty.SetValue(0.0f);
    icon.SetAnchoredPosition(startAnchorPos);
    bornTime = std::max({bornTime_Alpha, bornTime_Move, bornTime_Scale});
    // The point where the birth ends and the flight begins: a start of (100, 50) with the default
    // distance gives (100, 250).
    stepAnchorPos = startAnchorPos + bornDistance_Move;

    const auto alpha = [this](float a) { _privateIconAlphaProperty.SetValue(a); };
    // Each axis has its own setter that leaves the other alone, because x and y grow at the same
    // time under separate curves.
    const auto scaleX = [&iconTransform](float s) {
        engine::Vector3 scale = iconTransform.GetLocalScale();
        scale.x = s;
        iconTransform.SetLocalScale(scale);
    };
    const auto scaleY = [&iconTransform](float s) {
        engine::Vector3 scale = iconTransform.GetLocalScale();
        scale.y = s;
        iconTransform.SetLocalScale(scale);
    };
    // Split by axis for the same reason: different curves for x and y bend the flight path.
    const auto moveX = [&icon](float x) { icon.SetAnchoredPosition({x, icon.GetAnchoredPosition().y}); };
    const auto moveY = [&icon](float y) { icon.SetAnchoredPosition({icon.GetAnchoredPosition().x, y}); };
    const engine::Vector2 start = startAnchorPos;
    const engine::Vector2 step = stepAnchorPos;
    const auto move = [&icon, start, step](float t) { icon.SetAnchoredPosition(start + (step - start) * t); };

    // A sequence left from an earlier run would move the same icon against the new one.
    if (_sequence)
        _sequence->Kill();
    _sequence = engine::Tweens::NewSequence();
    // Birth: fade in, grow and rise together; the pause starts when the longest has ended.
    _sequence->Insert(
        0.0f, engine::Tweens::Between(0.0f, 1.0f, bornTime_Alpha, alpha)->SetEase(bornCurve_Alpha).shared_from_this());
    _sequence->Insert(0.0f, engine::Tweens::Between(bornStart_Scale, bornEnd_Scale, bornTime_Scale, scaleX)
                                ->SetEase(bornCurve_ScaleX)
                                .shared_from_this());
    _sequence->Insert(0.0f, engine::Tweens::Between(bornStart_Scale, bornEnd_Scale, bornTime_Scale, scaleY)
                                ->SetEase(bornCurve_ScaleY)
                                .shared_from_this());
    _sequence->Insert(
        0.0f, engine::Tweens::Between(0.0f, 1.0f, bornTime_Move, move)->SetEase(bornCurve_Move).shared_from_this());
    // The flight's start time, 2 + (2 - 1 + 0.2) = 3.2 s with the defaults. A fade-in shorter than
    // the birth lengthens the pause by the difference.
    const float fly = bornTime + (bornTime - bornTime_Alpha + flyDelayTime);
    _sequence->Insert(fly,
                      engine::Tweens::Between(1.0f, 0.0f, flyTime, alpha)->SetEase(flyCurve_Alpha).shared_from_this());
    // The flight shrinks both axes under one curve, so one setter is enough here.
    const auto scaleBoth = [&iconTransform](float s) { iconTransform.SetLocalScale({s, s, 1.0f}); };
    _sequence->Insert(fly, engine::Tweens::Between(bornEnd_Scale, flyEnd_Scale, flyTime, scaleBoth)
                               ->SetEase(flyCurve_Scale)
                               .shared_from_this());
    // Starts from the raised point, where the birth's move left the icon, so there is no jump
    // between the two phases.
    _sequence->Insert(
        fly,
        engine::Tweens::Between(step.x, endAnchorPos.x, flyTime, moveX)->SetEase(flyCurve_MoveX).shared_from_this());
    _sequence->Insert(
        fly,
        engine::Tweens::Between(step.y, endAnchorPos.y, flyTime, moveY)->SetEase(flyCurve_MoveY).shared_from_this());
    // Unscaled time lets the animation finish, and the page hide, even when the game's time scale
    // is zero.
    _sequence->SetUnscaled().SetTarget(iconTransform).OnComplete([this] { Hide(false); });
}

} // namespace ZarnGUI
