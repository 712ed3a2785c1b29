/*
 * Shows the price of opening one slot of a plane and, on a tap, runs the purchase and then the
 * activation request. Bringing the page in works out the price and the two affordability flags.
 * The tap charges those same stored amounts, and the paid callback hides the page before it sends
 * the request.
 */
#include "game/planes/characters/pages/pop_page_activate_plane_char.h"

#include "game/core/base/messenger.h"
#include "game/net/client.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"
#include "game/planes/characters/plane_character_profile.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

void PopPage_ActivatePlaneChar::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("ActivateAttributeSlot"));
}

void PopPage_ActivatePlaneChar::OnBringIn() {
    CurPlaneCode = Param.TryGet<std::string>("planeCode", "");
    Sloat = Param.TryGet<std::int32_t>("sloat", 0);
    // Both amounts start from zero because the list may name only one resource, and the amount
    // from an earlier opening would otherwise remain.
    _privateRequireCoinProperty.SetValue(0);
    _privateRequireChipProperty.SetValue(0);
    for (const ResCost& cost : PlaneCharacterMiscCfgData::GetUnlockCharRequireResList(CurPlaneCode, Sloat)) {
        const std::string id = ResHelper::UnifyResId(cost.CostType);
        if (id == "T1")
            _privateRequireChipProperty.SetValue(cost.CostValue);
        else if (id == "gold")
            _privateRequireCoinProperty.SetValue(cost.CostValue);
    }
    // The amounts are read back from the properties, so the loop has to finish first.
    _privateCoinEnoughProperty.SetValue(ResHelper::IsResEnough("gold", RequireCoin(), false));
    _privateChipEnoughProperty.SetValue(ResHelper::IsResEnough("T1", RequireChip(), false));
    _privateMessageProperty.SetValue(LanguageManager::GetValue("ActivateAttributeSlotMsg", Sloat));
}

void PopPage_ActivatePlaneChar::OnTapActivate() {
    const std::vector<ResCost> price{{"gold", RequireCoin()}, {"T1", RequireChip()}};
    if (!ResHelper::IsResEnough(price, false))
        Hide(true);
    PurchaseWorkflow::Inst().StartPurchase(price, {this, &PopPage_ActivatePlaneChar::OnPurchaseSuccess});
}

void PopPage_ActivatePlaneChar::OnPurchaseSuccess() {
    // Hidden first, so that a second tap cannot send the activation again.
    Hide(true);
    // Copied so that the reply handler does not need the page, which is already hidden by then.
    const std::string plane = CurPlaneCode;
    const std::int32_t slot = Sloat;
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest(PlaneCharacterProfile::ActivateSubSlot(plane, slot)),
        [plane, slot](const JsonRPCResult&) {
            // Slot 0 sends no message. DontRequireListener lets the broadcast go out with nobody
            // subscribed.
            if (slot != 0)
                Messenger<std::int32_t>::Broadcast("MSG_ActiveTechSlot", slot, MessengerMode::DontRequireListener);
            TipsMgr::Inst()->Create("AttributeSlotActivatedTip", engine::Color::White());
            GameAnalysis::GA_PlaneCharacter(plane, slot, true);
        });
}

} // namespace ZarnGUI
