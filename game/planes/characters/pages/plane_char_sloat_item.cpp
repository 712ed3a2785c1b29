/*
 * Drives one character slot on a plane: what it shows, what a tap does and the effect for a slot
 * that can be activated. A slot is filled either by Init, when there is no record for it, or by
 * InitInfo, from the player's record. Both set the plane code, slot and state that Click later
 * relies on, so one of them must run before a tap is handled. Click then leads to a tip, the
 * activation page or the development page.
 */
#include "game/planes/characters/pages/plane_char_sloat_item.h"

#include "engine/base/formatter.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/characters/character_info.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr float kEffectSeconds = 2.0f;
// The effect grows tenfold, from 0.2 to 2.0 on each axis, while it fades out over the same time.
const engine::Vector3 kEffectStart{0.2f, 0.2f, 0.2f};
const engine::Vector3 kEffectEnd{2.0f, 2.0f, 2.0f};

bool Usable(const std::string& planeCode) {
    return ProfileMgr::PlaneProfile()->IsPlaneUsable(planeCode);
}

} // namespace

void PlaneCharSloatItem::SetState(CharacterSlotState state) {
    _privateCharStateProperty.SetValue(static_cast<std::int32_t>(state));
}

// Drops any earlier record and row first, so a reused item does not keep another slot's character.
// Slot 0 shows the plane's exclusive character in its unlock look; higher slots show an empty
// frame.
void PlaneCharSloatItem::Init(std::int32_t slot, const std::string& planeCode) {
    CurPlaneCode = planeCode;
    SloatId = slot;
    CharacterInfo.reset();
    PlaneCharacter.reset();
    // Slot 0 gets no number; the others show their own id.
    _privateSlotLabelProperty.SetValue(slot > 0 ? std::to_string(slot) : std::string());
    if (slot == 0) {
        PlaneCharacter = CfgDataCollection::GetTextCfg<PlaneCharacterCfgData>()->GetPlaneExclusiveChar(planeCode);
        if (PlaneCharacter) {
            _privateIconProperty.SetValue(UIDataUtils::GetPlaneCharUnlockIcon(PlaneCharacter->CharTypeId));
            _privateCharQualityBgProperty.SetValue(
                UIDataUtils::GetPlaneCharQualityUnlockBg(PlaneCharacter->CharQuality));
            _privateCharQualityIconProperty.SetValue(
                UIDataUtils::GetPlaneCharQualityUnlockIcon(PlaneCharacter->CharQuality));
        }
        // This state does not block a tap, because the lock checks in Click apply only to slots
        // above 0.
        SetState(CharacterSlotState::Locked);
        return;
    }
    _privateIconProperty.SetValue(std::string());
    _privateCharQualityIconProperty.SetValue(std::string());
    _privateCharQualityBgProperty.SetValue(UIDataUtils::GetPlaneCharQualityLockedBg());
    // Both must hold: the slot meets its activation condition and the plane is usable. Otherwise
    // the slot counts as locked.
    const bool canActivate = PlaneCharacterCfgData::PlaneCharSloatCanActivate(planeCode, slot) && Usable(planeCode);
    SetState(canActivate ? CharacterSlotState::CanActivate : CharacterSlotState::Locked);
}

// The record must not be null, as its state is read at once. Ownership is shared, so the record
// stays alive as long as this item holds it.
void PlaneCharSloatItem::InitInfo(std::shared_ptr<Zarn::CharacterInfo> record, std::int32_t slot,
                                  const std::string& planeCode) {
    CurPlaneCode = planeCode;
    SloatId = slot;
    CharacterInfo = std::move(record);
    _privateSlotLabelProperty.SetValue(slot > 0 ? std::to_string(slot) : std::string());
    SetState(CharacterInfo->SlotState);
    // Only a developed slot looks up its row; in any other state the id is ignored and the empty
    // frame is shown. A developed slot whose id has no row looks empty too.
    PlaneCharacter =
        CharacterInfo->SlotState == CharacterSlotState::Developmented ? CharacterInfo->PlaneCharacter() : nullptr;
    if (PlaneCharacter) {
        _privateIconProperty.SetValue(UIDataUtils::GetPlaneCharIcon(PlaneCharacter->CharTypeId));
        _privateCharQualityBgProperty.SetValue(UIDataUtils::GetPlaneCharQualityBg(PlaneCharacter->CharQuality));
        _privateCharQualityIconProperty.SetValue(UIDataUtils::GetPlaneCharQualityIcon(PlaneCharacter->CharQuality));
    } else {
        _privateIconProperty.SetValue(std::string());
        _privateCharQualityIconProperty.SetValue(std::string());
        _privateCharQualityBgProperty.SetValue(UIDataUtils::GetPlaneCharQualityLockedBg());
    }
    // Has to come after the state is taken from the record, since it overrides it: an unusable
    // plane shows its slots as locked, though a developed character keeps its icon.
    if (!Usable(planeCode))
        SetState(CharacterSlotState::Locked);
}

// The checks run from the most general obstacle to the least: plane not usable, slot locked, slot
// waiting for activation. What passes all of them opens the development page.
void PlaneCharSloatItem::Click() {
    const auto state = static_cast<CharacterSlotState>(CharState());
    // The ownership tip appears only if the slot has a record or could be activated, that is, if
    // the plane is what stands in the way. Otherwise the tap goes on to the slot's own lock tip.
    if ((CharacterInfo || PlaneCharacterCfgData::PlaneCharSloatCanActivate(CurPlaneCode, SloatId)) &&
        !Usable(CurPlaneCode)) {
        TipsMgr::Inst()->Create("PlaneNotOwnedTip", engine::Color::White());
        return;
    }
    if (SloatId > 0 && state == CharacterSlotState::Locked) {
        if (SloatId == 1) {
            // The setting is a fraction and the tip wants a percentage, so 0.25 becomes 25 before
            // the sign is added.
            const float share = CfgDataCollection::GetMiscCfgData()->UnlockCharRequireTechProgressSloat1() * 100.0f;
            TipsMgr::Inst()->Create(lockedTips[1], engine::Color::White(), {engine::Format("{0}%", share)});
        } else {
            // The slot id is used directly as the index, so lockedTips needs an entry for each
            // slot that can be locked.
            TipsMgr::Inst()->Create(lockedTips[static_cast<std::size_t>(SloatId)], engine::Color::White());
        }
        return;
    }
    if (SloatId > 0 && state == CharacterSlotState::CanActivate) {
        // The activation page is given "sloat" and "planeCode", the development page "SloatId" and
        // "CurPlaneCode"; the two sets of keys are not interchangeable.
        auto param = PageParam::Hash("sloat", SloatId, "planeCode", CurPlaneCode);
        PageMgr::ShowPopPage("PopPage_ActivatePlaneChar", param.get());
        return;
    }
    auto param = PageParam::Hash("SloatId", SloatId, "CurPlaneCode", CurPlaneCode);
    PageMgr::ShowPopPage("PopPage_PlaneCharDev", param.get());
}

// Start values are set at once, so a repeated call restarts the effect from its small, opaque
// beginning.
void PlaneCharSloatItem::ShowCanActivateEffect() {
    _privateUnlockedScaleProperty.SetValue(kEffectStart);
    _privateUnlockedAlphaProperty.SetValue(1.0f);
    // Running tweens are stopped before new ones start, otherwise two would write to the same
    // property in turn.
    if (_alphaTween)
        _alphaTween->Kill();
    if (_scaleTween)
        _scaleTween->Kill();
    // The callbacks hold only a weak reference, so a running effect does not keep a discarded item
    // alive; once the item is gone, they do nothing. For this the item must be owned by a shared
    // pointer.
    const std::weak_ptr<ItemContext> weak = weak_from_this();
    _alphaTween = engine::Tweens::Between(1.0f, 0.0f, kEffectSeconds, [weak](float value) {
        if (auto self = std::static_pointer_cast<PlaneCharSloatItem>(weak.lock()))
            self->_privateUnlockedAlphaProperty.SetValue(value);
    });
    _scaleTween = engine::Tweens::Between(kEffectStart, kEffectEnd, kEffectSeconds, [weak](engine::Vector3 value) {
        if (auto self = std::static_pointer_cast<PlaneCharSloatItem>(weak.lock()))
            self->_privateUnlockedScaleProperty.SetValue(value);
    });
}

} // namespace ZarnGUI
