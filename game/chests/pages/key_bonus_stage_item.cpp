/*
 * SetUp stores one stage's values for display, and a tap acts on the state stored last, not on a
 * fresh look at the profile.
 */
#include "game/chests/pages/key_bonus_stage_item.h"

#include "game/chests/bonus/key_bonus_pkg_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void KeyBonusStageItem::SetUp(std::int32_t target, std::int32_t amount, std::int32_t state) {
    // Kept as a number too, because the tip for an unreached stage needs it without the
    // surrounding text.
    _target = target;
    _privateSubTitleProperty.SetValue(Zarn::LanguageManager::GetValue("KeyChestRequirement", target));
    _privateNumProperty.SetValue(amount);
    _privateBtnStateProperty.SetValue(state);
}

void KeyBonusStageItem::OnTapReceive() {
    switch (BtnState()) {
    case Zarn::KeyBonusPkgProfile::Collected:
        TipsMgr::Inst()->Create("YouReceived", engine::Color::White());
        break;
    case Zarn::KeyBonusPkgProfile::Collectable:
        Zarn::KeyBonusPkgProfile::RecieveBonus(PositionIndex);
        break;
    // Covers state 0 and every other value besides the two above.
    default:
        TipsMgr::Inst()->Create("KeyChestRequirementTip", engine::Color::White(), {std::to_string(_target)});
        break;
    }
}

} // namespace ZarnGUI
