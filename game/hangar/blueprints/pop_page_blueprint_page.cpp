/*
 * Fills two groups of plane cards, owned and not owned, and frames one of them.
 * AnalyzeDisplayPlanes builds the two code vectors from the table and the profiles; the refresh
 * methods copy them into the model's collections and note the framed card's position in
 * _highlightIndex, which TryFocus uses to place the frame and scroll. The order is therefore
 * analyze, refresh, focus. The first opening adds cards over many frames in a routine; once that
 * has finished, refreshes run in one go.
 */
#include "game/hangar/blueprints/pop_page_blueprint_page.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/blueprints/alteration_blueprint_page.h"
#include "game/hangar/carousel/han.h"
#include "game/hangar/refit/pop_page_alteration.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/season_manual_profile.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"

#include <algorithm>

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kFocusSeconds = 1.0f;
constexpr int kCardWaitFrames = 30;
constexpr const char* kContent = "Scroll View/Viewport/Content";

// Gives an empty code both when there is no hangar instance and when it has no current plane, so
// callers need no check of their own.
std::string HangarPlane() {
    if (!Han::Exist())
        return {};
    return Han::Inst()->CurrentPlaneCode().value_or(std::string());
}

/// The category the list is limited to: the prop's in exchange mode, else every one (-1).
std::int32_t TargetCategory() {
    return Alteration_BlueprintPage::IsForExchanging() ? Alteration_BlueprintPage::ExchangeTargetPlaneCategory : -1;
}

// The test for -1 comes first, so outside exchange mode the table is not asked at all.
bool InTarget(const std::string& planeCode, std::int32_t target) {
    return target == -1 || static_cast<std::int32_t>(
                               CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(planeCode)) == target;
}

} // namespace

void PopPage_BlueprintPage::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    if (StandardModel)
        StandardModel->SetTitle(LanguageManager::GetValue("Blueprint"));
    if (engine::Transform* found = GetTransform().Find("Scroll View"))
        scroll = engine::Ref<engine::ScrollRect>(found->GetGameObject().GetComponent<engine::ScrollRect>());
    if (engine::Transform* found = GetTransform().Find("Circle"))
        circle = engine::Ref<engine::GameObject>(&found->GetGameObject());
    if (engine::Transform* found = GetTransform().Find("Highlight")) {
        highlight = engine::Ref<engine::Transform>(found);
        // The frame stays hidden until TryFocus has a card to put it on.
        if (auto* image = found->GetGameObject().GetComponent<engine::UIImage>())
            image->SetEnabled(false);
    }
}

void PopPage_BlueprintPage::OnProfileUpdated() {
    OnProfileUpdate();
}

void PopPage_BlueprintPage::OnBringIn() {
    // Comes before the branch because both the routine and the direct refresh read the vectors it
    // fills.
    AnalyzeDisplayPlanes();
    if (!IsInit) {
        // The content is transparent while the cards are being added; Refresh fades it in at the
        // end.
        if (StandardModel)
            StandardModel->SetAlpha(0.0f);
        StartRoutine(Refresh());
    } else {
        RefreshItems(true);
        RefreshItems(false);
        TryFocus();
    }
    // Added on each bring-in and removed in OnDismiss by the same message name and method, so a
    // listener added here needs its counterpart there.
    Messenger<std::string>::AddListener("UpgradePlaneSuccess", {this, &PopPage_BlueprintPage::OnUpgradePlaneSuccess});
    Messenger<std::string>::AddListener("PurchasePlaneSuccess", {this, &PopPage_BlueprintPage::OnPurchasePlaneSuccess});
    Messenger<>::AddListener("MSG_RefreshBlueprint", {this, &PopPage_BlueprintPage::OnProfileUpdate});
    // A null parent, or one of another type, fails the cast, and the button state is then left
    // alone.
    if (auto* refit = dynamic_cast<PopPage_Alteration*>(ParentPage.Get()); refit != nullptr && refit->StandardModel)
        refit->StandardModel->CorrectSubPageBtnState(2);
}

// Unlike OnProfileUpdate this also moves the focus: exchange mode may have been switched since,
// which changes both the planes listed and whether a card may be framed.
void PopPage_BlueprintPage::OnRefresh() {
    AnalyzeDisplayPlanes();
    RefreshItems(true);
    RefreshItems(false);
    TryFocus();
}

void PopPage_BlueprintPage::OnDismiss(bool destroyed) {
    Messenger<std::string>::RemoveListener("UpgradePlaneSuccess",
                                           {this, &PopPage_BlueprintPage::OnUpgradePlaneSuccess});
    Messenger<std::string>::RemoveListener("PurchasePlaneSuccess",
                                           {this, &PopPage_BlueprintPage::OnPurchasePlaneSuccess});
    Messenger<>::RemoveListener("MSG_RefreshBlueprint", {this, &PopPage_BlueprintPage::OnProfileUpdate});
    // Leaving the list ends a half-made exchange; the setter tells the other pages.
    if (Alteration_BlueprintPage::IsForExchanging())
        Alteration_BlueprintPage::SetIsForExchanging(false);
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_BlueprintPage::AnalyzeDisplayPlanes() {
    // This runs again on bring-ins, refreshes and profile updates, so without clearing the codes
    // would pile up.
    _ownedPlanes.clear();
    _notOwnedPlanes.clear();
    const auto planes = ProfileMgr::PlaneProfile();
    const auto blueprints = ProfileMgr::BlueprintProfile();
    const auto etc = ProfileMgr::GameEtcProfile();
    const auto season = ProfileMgr::Get<SeasonManualProfile>();
    const std::int32_t target = TargetCategory();
    for (const auto& row : CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfoList()) {
        if (!row || !row->IsOpen || !row->ID)
            continue;
        if (target != -1 && static_cast<std::int32_t>(row->Category) != target)
            continue;
        const std::string& code = *row->ID;
        // Ownership is tested first, so a row lands in one vector at most; blueprints held, an
        // earlier sale or a trial count only for a plane that is not owned.
        if (planes->IsPlaneOwned(code))
            _ownedPlanes.push_back(code);
        else if (blueprints->GetOwnBlueprint(code) > 0 || etc->IsSelledPlane(code) ||
                 (season && season->IsPlaneExperiencing(code)))
            _notOwnedPlanes.push_back(code);
    }
    // Positions in these vectors become card positions, so the sorting has to be done before any
    // card is filled or any highlight index noted.
    Han::SortPlaneDisplayOrder(_ownedPlanes);
    Han::SortPlaneDisplayOrder(_notOwnedPlanes);
    if (StandardModel)
        StandardModel->SetHasNoOwned(!_notOwnedPlanes.empty());
}

engine::Routine PopPage_BlueprintPage::Refresh() {
    co_await RefreshItemsIEnumerator();
    if (engine::GameObject* shown = circle.Get())
        shown->SetActive(false);
    // The tween goes on calling back after this routine has moved on, so it holds a Ref and looks
    // the page up on each call instead of keeping a bare pointer.
    engine::Ref<PopPage_BlueprintPage> self(this);
    engine::Tweens::Between(0.0f, 1.0f, kFadeSeconds, [self](float alpha) {
        if (PopPage_BlueprintPage* page = self.Get(); page != nullptr && page->StandardModel)
            page->StandardModel->SetAlpha(alpha);
    });
    // Set only when the fill is done; from here on OnBringIn refreshes directly instead of
    // starting this routine.
    IsInit = true;
    if (Zarn::HangarGuider::Exist() && Zarn::HangarGuider::Inst()->CurStateIs(Zarn::TutorialStep::RefitPlane_03))
        Zarn::HangarGuider::Inst()->CompleteCurrentState();
}

engine::Routine PopPage_BlueprintPage::RefreshItemsIEnumerator() {
    if (!StandardModel)
        co_return;
    // The plane and the category are read once, so the whole fill works with the same values
    // although it spans many frames.
    const std::string shown = HangarPlane();
    const std::int32_t target = TargetCategory();
    // One card a frame, behind the loading circle, so the first opening never stalls.
    for (bool owned : {true, false}) {
        // A copy, not a reference: while the routine is suspended between frames, a profile update
        // can clear and refill the member vectors, which would invalidate the iterators of the
        // loop below.
        const std::vector<std::string> planes = owned ? _ownedPlanes : _notOwnedPlanes;
        auto& collection = owned ? StandardModel->OwnPlane() : StandardModel->NoOwnedPlane();
        int used = 0;
        for (const std::string& code : planes) {
            if (!InTarget(code, target))
                continue;
            // The slot is the count of planes accepted so far, not the position in the vector: if
            // the second of three codes is filtered out, the third goes into slot 1. The highlight
            // index must use the same count to point at the right card.
            UIBindingHelper::GetItem(used, collection)->SetUp(code, owned);
            if (code == shown)
                _highlightIndex = used;
            ++used;
            co_await engine::NextFrame{};
        }
        PageHepler::RemoveMoreoutItem(used, &collection);
    }
    // The list's cards are made from the items a little after them; the frame needs its card.
    for (int frame = 0; frame < kCardWaitFrames && !FocusCardBuilt(); ++frame)
        co_await engine::NextFrame{};
    // The wait above ends after at most 30 frames even if the card has not appeared. TryFocus
    // checks for the card again itself and then falls back to hiding the frame.
    TryFocus();
}

bool PopPage_BlueprintPage::FocusCardBuilt() {
    const std::string plane = FocusPlane();
    const bool owned = std::ranges::find(_ownedPlanes, plane) != _ownedPlanes.end();
    // A plane in neither list has no card to wait for, so the answer is true and the wait ends at
    // once.
    if (!owned && std::ranges::find(_notOwnedPlanes, plane) == _notOwnedPlanes.end())
        return true;
    engine::Transform* list = GetTransform().Find(std::string(kContent) + (owned ? "/OwnedPlane" : "/NotOwnedPlane"));
    // The test for a negative index comes before the cast, which would turn -1 into a huge
    // unsigned number. Index 4 with 4 children means the card is still to come; with 5 it is
    // there.
    return list == nullptr || _highlightIndex < 0 || static_cast<std::size_t>(_highlightIndex) < list->ChildCount();
}

// Fills one list in a single pass, reusing the items by position. Both lists share
// _highlightIndex: a pass whose list lacks the focused plane leaves it as it was, so the second
// pass does not undo what the first one found.
void PopPage_BlueprintPage::RefreshItems(bool owned) {
    if (!StandardModel)
        return;
    const std::string focus = FocusPlane();
    const auto& planes = owned ? _ownedPlanes : _notOwnedPlanes;
    auto& collection = owned ? StandardModel->OwnPlane() : StandardModel->NoOwnedPlane();
    for (std::size_t i = 0; i < planes.size(); ++i) {
        UIBindingHelper::GetItem(static_cast<int>(i), collection)->SetUp(planes[i], owned);
        if (planes[i] == focus)
            _highlightIndex = static_cast<int>(i);
    }
    // Surplus items are switched off rather than removed: with 5 items and 3 planes, items 3 and 4
    // go inactive.
    for (int i = static_cast<int>(planes.size()); i < collection.Count(); ++i)
        collection.GetItem(i)->SetActive(false);
    if (engine::Transform* content = GetTransform().Find(kContent))
        if (auto* rect = content->GetGameObject().GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    // A plane just bought is framed here, as the purchase handler does not call TryFocus itself.
    // The code is cleared only afterwards because TryFocus reads it through FocusPlane; later
    // refreshes then go back to the hangar's plane.
    if (!needRecodePlaneCode.empty()) {
        TryFocus();
        needRecodePlaneCode.clear();
    }
}

void PopPage_BlueprintPage::RefreshBpItem(const std::string& planeCode, bool owned,
                                          Collection<BlueprintItem>& collection) {
    // Matches on the code each item holds, not on position, so the cards keep their order and the
    // plane vectors are not needed.
    for (int i = 0; i < collection.Count(); ++i) {
        auto item = collection.GetItem(i);
        if (item->BindPlaneCode() == planeCode)
            item->SetUp(planeCode, owned);
    }
}

std::string PopPage_BlueprintPage::FocusPlane() const {
    return needRecodePlaneCode.empty() ? HangarPlane() : needRecodePlaneCode;
}

// Puts the frame on the focused card and scrolls to it, or hides the frame and resets the scroll
// position when there is no such card. It relies on the index noted by the last refresh.
void PopPage_BlueprintPage::TryFocus() {
    engine::Transform* frame = highlight.Get();
    engine::UIImage* image = frame != nullptr ? frame->GetGameObject().GetComponent<engine::UIImage>() : nullptr;
    const std::string plane = FocusPlane();
    const bool owned = std::ranges::find(_ownedPlanes, plane) != _ownedPlanes.end();
    const bool listed = owned || std::ranges::find(_notOwnedPlanes, plane) != _notOwnedPlanes.end();
    engine::Transform* list = GetTransform().Find(std::string(kContent) + (owned ? "/OwnedPlane" : "/NotOwnedPlane"));
    // Exchange mode rules out framing altogether. The index is checked against the real children
    // because cards appear later than their items, and GetChild below needs one that exists.
    const bool canFocus = !Alteration_BlueprintPage::IsForExchanging() && listed && list != nullptr &&
                          _highlightIndex >= 0 && static_cast<std::size_t>(_highlightIndex) < list->ChildCount();
    if (!canFocus) {
        if (image != nullptr)
            image->SetEnabled(false);
        if (engine::ScrollRect* view = scroll.Get())
            view->SetVerticalNormalizedPosition(1.0f);
        return;
    }
    engine::Transform& item = list->GetChild(static_cast<std::size_t>(_highlightIndex));
    if (frame != nullptr) {
        // As a child of the card the frame moves along with it, and the list's own child count and
        // order stay untouched. Position, scale and rotation are then set outright, so nothing
        // carries over from the card it was on before.
        frame->SetParent(&item, false);
        frame->SetLocalPosition(engine::Vector3(0.0f, 16.0f, 0.0f));
        frame->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        frame->SetLocalRotation(engine::Quaternion::Identity());
        frame->SetAsFirstSibling();
    }
    if (image != nullptr)
        image->SetEnabled(true);
    // Cards made this frame still stand where the pool parked them and the content keeps its
    // old height until the layout runs; measured like that, the focus would leave the list at
    // whatever end it was.
    if (engine::Transform* content = GetTransform().Find(kContent))
        if (auto* rect = content->GetGameObject().GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    auto* target = item.GetGameObject().GetComponent<engine::RectTransform>();
    if (engine::ScrollRect* view = scroll.Get(); view != nullptr && target != nullptr)
        ScrollRectExtend::Move2TargetPosition(*view, *target, kFocusSeconds, engine::Vector2(0.0f, 0.0f),
                                              engine::Ease::Linear);
}

// Only this plane's card is set up again; the vectors, the order and the scroll position stay as
// they are.
void PopPage_BlueprintPage::OnUpgradePlaneSuccess(std::string planeCode) {
    if (StandardModel)
        RefreshBpItem(planeCode, true, StandardModel->OwnPlane());
}

void PopPage_BlueprintPage::OnPurchasePlaneSuccess(std::string planeCode) {
    // Has to be stored before the refresh, which takes it as the plane to frame and then clears
    // it.
    needRecodePlaneCode = planeCode;
    AnalyzeDisplayPlanes();
    RefreshItems(true);
}

// Serves both the profile update and the MSG_RefreshBlueprint message. It does not call TryFocus
// itself, so the player's scroll position is kept unless a purchase is waiting to be framed.
void PopPage_BlueprintPage::OnProfileUpdate() {
    AnalyzeDisplayPlanes();
    RefreshItems(true);
    RefreshItems(false);
}

} // namespace ZarnGUI
