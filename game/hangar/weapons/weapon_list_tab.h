#pragma once

#include "engine/math/animation_curve.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/horizontal_layout_group.h"
#include "game/hangar/weapons/view_weapon_item_model.h"
#include "game/planes/weapons/weapon_types.h"
#include "game/ui/binding/collection.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZarnGUI {

/// What the weapon page's missile and cannon tabs share: the list of the weapons of one type that
/// can be had, in table order, refreshed on switches, purchases and profile updates; the focus on the active
/// weapon (or the one the main page announced as new), scrolled into view; and the growing-icon
/// animation of a newly active weapon, held back while the purchase page is open.
class WeaponListTab : public AbstractPage {
public:
    Zarn::Collection<ViewWeaponItemModel>& WeaponList() { return _privateWeaponList; }
    const std::vector<std::string>& Codes() const { return _codes; }
    std::int32_t activeIndex = 0;
    std::int32_t switchTweenLeftNum = 0;
    bool finishBringIn = false;
    engine::Ref<engine::HorizontalLayoutGroup> layout;
    float moveDuration = 0.5f;
    float switchDuration = 0.85f;
    engine::AnimationCurve switchEase = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void Refresh();
    void PlaySwitchTween();
    void RefreshDiscount();
    void OnUserProfileUpdate();
    virtual Zarn::WeaponType Type() const = 0;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

    /// The code the list scrolls to in place of the focus; empty for none.
    virtual std::string ScrollTarget() const { return {}; }
    /// Waits a frame for the layout, then scrolls the focus item into view.
    engine::Routine FocusActiveWeaponItem();
    const char* AmountEvent() const;

    std::vector<std::string> _codes;

private:
    /// A card for each weapon of the tab's type that can be had (`ViewWeaponItemModel::HasCard`),
    /// in table order; bound again only when that set changes.
    void BindCards();

    Zarn::Collection<ViewWeaponItemModel> _privateWeaponList;
};

} // namespace ZarnGUI
