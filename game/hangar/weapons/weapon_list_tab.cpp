/*
 * Keeps the cards of one weapon type in step with the profile and animates the card that gains the
 * focus. BindCards decides which weapons have a card, Refresh updates the cards and finds the
 * focused one, and PlaySwitchTween grows that card from nothing when a tween is pending and
 * StatusManager allows it. Between OnBringIn and OnDismiss the tab also refreshes on messages,
 * whose listeners are added and removed in matching pairs. FocusActiveWeaponItem is a separate
 * routine that scrolls the list, started for example by the cannon tab.
 */
#include "game/hangar/weapons/weapon_list_tab.h"

#include "engine/tween/tweens.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/base/messenger.h"
#include "game/core/base/status_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/main/main_page.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"

#include <algorithm>

namespace ZarnGUI {

using namespace Zarn;

// Registration and removal of the listener both take the name from here, so Type() must give the
// same answer at both times.
const char* WeaponListTab::AmountEvent() const {
    return Type() == WeaponType::Missile ? "MissileLeftAmountUpdate" : "CannonLeftAmountUpdate";
}

void WeaponListTab::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    BindCards();
}

void WeaponListTab::BindCards() {
    std::vector<std::string> codes;
    for (const std::string& code : CfgDataCollection::GetTextCfg<WeaponPropertyCfgData>()->GetWeaponCodeList(Type())) {
        if (ViewWeaponItemModel::HasCard(code))
            codes.push_back(code);
    }
    // With the same codes in the same order the cards stay bound, which spares the table lookups
    // on every refresh.
    if (codes == _codes && _privateWeaponList.Count() == static_cast<int>(codes.size()))
        return;
    _codes = std::move(codes);
    // Surplus cards go from the end before the rest are bound again: going from five codes to
    // three removes indexes 4 and 3, then binds 0 to 2.
    while (_privateWeaponList.Count() > static_cast<int>(_codes.size()))
        _privateWeaponList.Remove(_privateWeaponList.Count() - 1);
    for (int i = 0; i < static_cast<int>(_codes.size()); ++i)
        UIBindingHelper::GetItem(i, _privateWeaponList)->BindWeapon(_codes[i]);
}

void WeaponListTab::OnProfileUpdated() {
    OnUserProfileUpdate();
}

void WeaponListTab::OnBringIn() {
    if (StatusManager::Exist())
        StatusManager::Inst()->CanPlaySwitchWeaponTween = true;
    // Runs while `finishBringIn` is still false, so finding the focused card on opening sets
    // `activeIndex` without starting a new switch tween.
    Refresh();
    Messenger<>::AddListener("SwitchActiveWeapon", {this, &WeaponListTab::Refresh});
    Messenger<>::AddListener(AmountEvent(), {this, &WeaponListTab::Refresh});
    Messenger<>::AddListener("WeaponConfirmPageFinishDismiss", {this, &WeaponListTab::PlaySwitchTween});
    finishBringIn = true;
}

void WeaponListTab::OnDismiss(bool destroyed) {
    if (StatusManager::Exist())
        StatusManager::Inst()->CanPlaySwitchWeaponTween = false;
    finishBringIn = false;
    Messenger<>::RemoveListener("SwitchActiveWeapon", {this, &WeaponListTab::Refresh});
    Messenger<>::RemoveListener(AmountEvent(), {this, &WeaponListTab::Refresh});
    Messenger<>::RemoveListener("WeaponConfirmPageFinishDismiss", {this, &WeaponListTab::PlaySwitchTween});
    AbstractPage::OnDismiss(destroyed);
}

void WeaponListTab::Refresh() {
    BindCards();
    // A code in NewWeaponCode takes the focus instead of the active weapon. If no card has that
    // code, `activeIndex` keeps its old value.
    const std::optional<std::string> focus = MainPage::NewWeaponCode;
    for (int i = 0; i < _privateWeaponList.Count(); ++i) {
        auto item = _privateWeaponList.GetItem(i);
        item->RefreshDynamic();
        const bool isFocus = focus ? *focus == item->weaponCode : item->IsActive();
        if (!isFocus)
            continue;
        // A tween is requested only when the focus moves: from index 1 to 3 it is set once, and
        // the next refresh finds 3 already stored.
        if (finishBringIn && i != activeIndex)
            switchTweenLeftNum = 1;
        activeIndex = i;
    }
    PlaySwitchTween();
}

void WeaponListTab::PlaySwitchTween() {
    // Leaves `switchTweenLeftNum` untouched, so a switch made under the purchase page is still
    // pending when its closing message calls this method again.
    if (!StatusManager::Exist() || !StatusManager::Inst()->CanPlaySwitchWeaponTween)
        return;
    // `activeIndex` can lie past the end after BindCards has shortened the list.
    if (switchTweenLeftNum <= 0 || activeIndex >= _privateWeaponList.Count())
        return;
    // The tween runs on after this method returns, and the card may be removed meanwhile; the weak
    // pointer lets later steps do nothing instead of keeping it alive.
    std::weak_ptr<ViewWeaponItemModel> item = _privateWeaponList.GetItem(activeIndex);
    engine::Tweens::Between(0.0f, 1.0f, switchDuration, [item](float v) {
        if (auto shown = item.lock())
            shown->SetIconScale(engine::Vector3(v, v, v));
    })->SetEase(switchEase);
    switchTweenLeftNum = 0;
}

void WeaponListTab::RefreshDiscount() {
    for (int i = 0; i < _privateWeaponList.Count(); ++i)
        _privateWeaponList.GetItem(i)->RefreshDiscountInfo();
}

void WeaponListTab::OnUserProfileUpdate() {
    // Offers come first, because Refresh computes each card's cost and amount from the stored
    // offer.
    RefreshDiscount();
    Refresh();
}

engine::Routine WeaponListTab::FocusActiveWeaponItem() {
    // The layout is read one frame after the start, not in the call that starts the routine, so
    // all pointers are fetched after the wait.
    co_await engine::NextFrame{};
    engine::HorizontalLayoutGroup* group = layout.Get();
    if (group == nullptr || group->GetTransform().ChildCount() == 0)
        co_return;
    auto* content = group->GetComponent<engine::RectTransform>();
    auto* first = group->GetTransform().GetChild(0).GetGameObject().GetComponent<engine::RectTransform>();
    auto* own = GetComponent<engine::RectTransform>();
    if (content == nullptr || first == nullptr || own == nullptr)
        co_return;
    std::int32_t index = activeIndex;
    // A weapon named by ScrollTarget() is scrolled to instead of the focused one; if no card
    // matches, the focused index stands.
    const std::string target = ScrollTarget();
    if (!target.empty() && _privateWeaponList.Count() > 0) {
        for (int i = 0; i < _privateWeaponList.Count(); ++i) {
            if (_privateWeaponList.GetItem(i)->weaponCode == target) {
                index = i;
                break;
            }
        }
    }
    const float width = first->GetRect().width;
    // The farthest scroll distance, held at zero when the content is narrower than the tab, since
    // std::clamp needs an upper bound not below the lower one.
    const float span = std::max(0.0f, content->GetRect().width - own->GetRect().width);
    // With cards 200 wide, spacing 10, left padding 20 and index 3, the card starts at 650. If the
    // content is 1500 wide and the tab 1000, the span limits this to 500, and the content moves to
    // -500.
    const float x = std::clamp((width + group->GetSpacing()) * static_cast<float>(index) +
                                   static_cast<float>(group->GetPadding().left),
                               0.0f, span);
    const float from = content->GetAnchoredPosition().x;
    // The content can disappear while the tween runs, so each step checks the reference. Only x is
    // written, which keeps the vertical position.
    engine::Ref<engine::RectTransform> moved(content);
    engine::Tweens::Between(from, -x, moveDuration, [moved](float v) {
        if (engine::RectTransform* shown = moved.Get()) {
            engine::Vector2 position = shown->GetAnchoredPosition();
            position.x = v;
            shown->SetAnchoredPosition(position);
        }
    });
}

} // namespace ZarnGUI
