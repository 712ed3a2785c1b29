/*
 * Fills the list items of the equipment laboratory and carries out their taps. SetUp and Refresh
 * turn a piece, or a kind and rarity, into icon, name, effect and price properties; the tap
 * methods later read those stored values back. Fitting a piece runs through confirmation, purchase
 * and server request in turn, and its success is announced by message, so the item never updates a
 * page directly. Creation only checks the storage and hands over to a confirmation page.
 */
#include "game/planes/equipment/lab/equip_items.h"

#include "engine/base/formatter.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/net/client.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/equipment_attr_cfg_data.h"
#include "game/planes/equipment/equipment_synthesize_cfg_data.h"
#include "game/planes/equipment/lab/equipment_create.h"
#include "game/planes/equipment/lab/equipment_storage.h"
#include "game/store/pay_confirm_page.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr const char* kRarityPlate = "Tab_Bg_0";

} // namespace

// The table value is a fraction: 0.25 reads as "+25%", and with a modulus of 2 as "+50%".
std::string EquipEffectLine(const EquipmentRecordIndexDetail& detail, float modulus) {
    const auto attr = CfgDataCollection::GetEquipmentAttrCfgData();
    const float value = attr->GetEquipmentAttrValue(detail.code, detail.level, detail.idxInLevel, detail.effectIdx);
    return LocalizeUtils::GetEquipmentEffect(attr->GetEquipmentEffect(detail.equipType, detail.effectIdx)) + " +" +
           engine::Format("{0}", value * 100.0f * modulus) + "%";
}

// Empty also when the hangar exists but has no current plane, so callers must expect an empty
// code.
std::string BaseEquipment::selectedPlane() {
    if (!Han::Exist())
        return {};
    return Han::Inst()->CurrentPlaneCode().value_or(std::string());
}

void EquipItem::SetUp(const std::string& id, const EquipmentRecordIndexDetail& detail) {
    _privateEquipIdxProperty.SetValue(id);
    _privateIconProperty.SetValue(UIDataUtils::GetEquipmentIcon(detail));
    // The plate name ends in the level, so level 2 uses "Tab_Bg_02".
    _privateEquippedBKGProperty.SetValue(kRarityPlate + std::to_string(detail.level));
    const std::string nature = UIDataUtils::GetEquipmentNatureIcon(detail.nature);
    // A nature without an icon leaves the previous picture name in place; the active flag set next
    // is what hides it.
    if (!nature.empty())
        _privateNatureIconProperty.SetValue(nature);
    _privateNatureIconActiveProperty.SetValue(!nature.empty());
    _privateEquipmentNameProperty.SetValue(LocalizeUtils::GetEquipmentName(detail, true));
    _privateAttrProperty.SetValue(EquipEffectLine(detail));
    // An item hidden earlier by DeActive is shown again when it is reused.
    _privateActiveProperty.SetValue(true);
    equipType = detail.equipType;
}

void OwnEquipItem::Click() {
    // The tap is passed on only while the storage page exists; otherwise the cast gives null and
    // nothing happens.
    if (auto* storage = dynamic_cast<Equipment_Storage*>(PageMgr::GetExistedPage("Equipment_Storage")))
        storage->ItemClick(*this);
}

void InstallEquipItem::OnTapInstall() {
    // Plane and id are copied here because the handlers below run later, when the hangar may show
    // another plane or this item may hold another piece.
    const std::string plane = selectedPlane();
    const std::string id = EquipIdx();
    const auto detail = EquipmentRecordIndexDetail::DissectToDetail(id);
    const auto profile = ProfileMgr::EquipProfile();
    const std::string installed = profile->GetActiveEquipment(plane, detail.equipType);
    // The place must be empty before a new piece goes in. The dialog names the fitted piece and
    // its effect, and no price is asked.
    if (!installed.empty()) {
        const auto old = EquipmentRecordIndexDetail::DissectToDetail(installed);
        DialogPage::Show(LanguageManager::GetValue("CannotInstallEquip", LocalizeUtils::GetEquipmentName(detail, true)),
                         LanguageManager::GetValue("UninstallPreToInstallNew", EquipEffectLine(old),
                                                   LocalizeUtils::GetEquipmentName(old, true)),
                         "", "OK");
        return;
    }
    const ResCost price =
        CfgDataCollection::GetEquipmentSynthesizeCfgData()->GetInstallPrice(plane, detail.equipType, detail.level);
    const std::string message =
        LanguageManager::GetValue("ConfirmIninstall", LocalizeUtils::GetEquipmentName(detail, true),
                                  LocalizeUtils::GetPlaneFullName(plane), EquipEffectLine(detail));
    const bool crane = detail.equipType == EquipmentType::crane;
    // Each stage starts the next: confirming starts the purchase, its action sends the request,
    // and only a successful reply broadcasts. The handlers capture the price by value since the
    // local is gone by then.
    PayConfirmPage::ShowPayPage(
        "InstallEquipment", message, "", "Cancel", {}, &price, PayConfirmPage::Handler([plane, id, price, crane] {
            PurchaseWorkflow::Inst().StartPurchase(
                price, PurchaseWorkflow::Action([plane, id, crane] {
                    AsyncRPCExtensions::OnRequestSuccess(
                        Client::BlockedRequest(EquipProfile::InstallEquipment(plane, id)),
                        [plane, crane](const JsonRPCResult&) {
                            // The installation tab listens for this to refresh itself, but it may
                            // have been dismissed before the reply arrives, so no listener is
                            // required.
                            Messenger<>::Broadcast("InstallEquipmentSuccess", MessengerMode::DontRequireListener);
                            // Only a crane has a second message, which carries the plane the piece
                            // was fitted to rather than the one shown by then.
                            if (crane)
                                Messenger<std::string>::Broadcast("SwitchPodInMenu", plane,
                                                                  MessengerMode::DontRequireListener);
                        });
                }));
        }),
        "Install");
}

void EquipmentItem::Refresh(EquipmentType type) {
    // PositionIndex must be set before this call: positions 0, 1 and 2 stand for Common, Rare and
    // Epic.
    const std::int32_t rarity = PositionIndex + 1;
    equipmentType = type;
    equipmentRarity = static_cast<EquipmentRarity>(rarity);
    _privateEquipmentIconProperty.SetValue(UIDataUtils::GetEquipmentIcon(type, rarity, 0));
    _privateEquipmentLevelProperty.SetValue(LocalizeUtils::GetEquipmentName(type, rarity));
    const ResCost& price = CfgDataCollection::GetEquipmentSynthesizeCfgData()->GetPrice(type, rarity);
    _privateEquipmentPriceIconProperty.SetValue(UIDataUtils::GetCostSprite(price.CostType, false));
    _privateEquipmentPriceValueProperty.SetValue(price.CostValue);
    // The colour is worked out here only, so the item must be refreshed again when the player's
    // resources change.
    _privateEquipmentPriceColorProperty.SetValue(ResHelper::IsResEnough(price, false) ? engine::Color::White()
                                                                                      : UIDataUtils::RED_TXT_COLOR);
    _privateBKGProperty.SetValue(kRarityPlate + std::to_string(rarity));
    // True for Epic alone, the item at position 2.
    _privateAbilityProperty.SetValue(equipmentRarity == EquipmentRarity::Epic);
}

void EquipmentItem::OnTapCreateEquipItem() {
    // A full storage ends the tap before any price is looked up or page opened.
    if (ProfileMgr::EquipProfile()->IsStorageFull(0)) {
        Equipment_Create::WarnEquipmentStorageFull();
        return;
    }
    // Uses the kind and rarity left by the last Refresh; before one they are still none and None.
    const ResCost price = CfgDataCollection::GetEquipmentSynthesizeCfgData()->GetPrice(
        equipmentType, static_cast<std::int32_t>(equipmentRarity));
    auto param =
        PageParam::Hash("Price", engine::Value(price.ToString()), "Type", static_cast<std::int32_t>(equipmentType),
                        "Rarity", static_cast<std::int32_t>(equipmentRarity));
    PageMgr::ShowPopPage("PopPage_BatchCreateEquipConfirmPage", param.get());
}

} // namespace ZarnGUI
