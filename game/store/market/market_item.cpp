/*
 * Fills one entry of the market list from a MarketRecItem and handles the tap on it. SetUp resets
 * the shown state, works out the price and the sold-out and free states, then calls SetUpGoods,
 * which picks frame and name by the reward kind and may still block a plane's blueprints. Click
 * works on the record that SetUp kept, so it does nothing before the first SetUp. It checks the
 * stock and the limits the client knows, then opens the page that ConfirmPageOf names.
 */
#include "game/store/market/market_item.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/planes/weapons/weapon_property.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;

// The free value's warm yellow, on the frame of an entry to claim.
constexpr engine::Color kFreeColor{255 / 255.0f, 236 / 255.0f, 86 / 255.0f, 1.0f};
// The weapons with ids 6 and 7 are the market's own, and wear its gold frame.
constexpr std::int32_t kFirstMarketWeaponId = 6;

// A code without a row gets the ordinary frame.
std::string WeaponFrame(const std::string& code) {
    const auto row = Zarn::CfgDataCollection::GetTextCfg<Zarn::WeaponPropertyCfgData>()->GetWeaponProperty(code);
    return row && row->Id >= kFirstMarketWeaponId ? "Tab_Bg_08" : "Tab_Bg_04";
}

} // namespace

// Any kind other than "E" and "LT", an unknown one included, gets the general page.
std::string MarketItem::ConfirmPageOf(const std::string& k1) {
    if (k1 == "E")
        return "PopPage_MarketEquipConfirmPage";
    if (k1 == "LT")
        return "PopPage_MarketBluePrintConfirmPage";
    return "PopPage_MarketConfirmPage";
}

// Puts a reason over the entry; key is a language key and not the text itself. Only the display
// changes: IsSoldOut and the record stay as they are, so Click still judges a blocked entry by its
// stock.
void MarketItem::Block(const std::string& key) {
    Price().SetIconActive(false);
    _privateSoldStrProperty.SetValue(LanguageManager::GetValue(key));
    _privateHasSoldStrProperty.SetValue(true);
}

// The record must not be null, since it is dereferenced at once. An item may be set up again for
// another entry, so the flags that only some branches turn on, such as IsReceived and the nature
// icon, are turned off first.
void MarketItem::SetUp(std::shared_ptr<const Zarn::MarketRecItem> record) {
    _privateActiveProperty.SetValue(true);
    _record = std::move(record);
    const Zarn::MarketRecItem& entry = *_record;
    _privateIsReceivedProperty.SetValue(false);
    _privateNatureIconActiveProperty.SetValue(false);
    _privateStockProperty.SetValue(entry.LeftStock());
    // The ordinary price goes in first, because Block and the free branch below then change its
    // icon, colour and text.
    BaseStoreItem::SetUp(entry.costType, entry.NextPrice(), true);
    const bool soldOut = entry.LeftStock() < 1;
    _privateIsSoldOutProperty.SetValue(soldOut);
    _privateCanReceiveFreeProperty.SetValue(entry.IsFree() && !soldOut);
    _privateSoldStrProperty.SetValue("");
    _privateHasSoldStrProperty.SetValue(false);
    // At no stock left, a base price of 0 reads "Received" and any other reads "SoldOut". With
    // stock left, a base price of 0 shows the free text in place of a number.
    if (soldOut) {
        _privateIsReceivedProperty.SetValue(entry.cost == 0);
        Block(entry.cost == 0 ? "Received" : "SoldOut");
    } else if (entry.cost == 0) {
        Price().SetCostIconActive(false);
        Price().SetCostColor(kFreeColor);
        Price().SetCostValue(LanguageManager::GetValue("MarketFree"));
    }
    _privateItemAmountProperty.SetValue(entry.amout);
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(entry.resItem()));
    SetUpGoods(entry);
}

// Each branch sets both flags, the frame and the name, because a reused item still holds the
// values of its former goods.
void MarketItem::SetUpGoods(const Zarn::MarketRecItem& entry) {
    const std::string& k1 = entry.k1;
    if (k1 == "JP" || k1 == "DD") {
        _privateIsPlaneProperty.SetValue(false);
        _privateHasGlowProperty.SetValue(true);
        _privateItemNameProperty.SetValue(Zarn::LocalizeUtils::GetWeaponName(entry.objectID));
        _privateItemIconProperty.SetValue(WeaponFrame(entry.objectID));
        return;
    }
    if (k1 == "LT") {
        _privateIsPlaneProperty.SetValue(true);
        _privateHasGlowProperty.SetValue(false);
        _privateItemIconProperty.SetValue("Tab_Bg_04");
        const auto row = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(entry.objectID);
        if (row)
            _privateGradelconProperty.SetValue(Zarn::UIDataUtils::GetBlueprintCategoryIcon(row->Category));
        // The entry sells a plane's blueprints, not the plane: its name says so.
        _privateItemNameProperty.SetValue(
            LanguageManager::GetValue("MarketPlaneBlueprints", Zarn::LocalizeUtils::GetPlaneShortName(entry.objectID)));
        // A sold-out entry keeps the reason SetUp gave it, which the blocks below would overwrite.
        // Without a row there is no category to look up the blueprint limit by.
        if (!row || _privateIsSoldOutProperty.Value)
            return;
        const auto levels = Zarn::ProfileMgr::Get<Zarn::PlaneLevelProfile>();
        const auto upgrades = Zarn::CfgDataCollection::GetTextCfg<Zarn::PlaneUpgradeCfgData>();
        const std::int32_t level = levels->GetPlaneLevel(entry.objectID);
        // The level is tested first, so a plane at its maximum gives that reason whatever
        // blueprints are held. Below it the limit itself already blocks: if GetMaxBlueprint gives
        // 50, owning 50 blocks the entry and 49 does not.
        if (level >= upgrades->GetPlaneMaxLevel(entry.objectID))
            Block("PlaneMaxLevel");
        else if (Zarn::ProfileMgr::Get<Zarn::BlueprintProfile>()->GetOwnBlueprint(entry.objectID) >=
                 upgrades->GetMaxBlueprint(row->Category, level))
            Block("BpUnlimited");
        return;
    }
    if (k1 == "MK" || k1 == "R" || k1 == "LJ") {
        // Parts are set up as resources are: with their frame and their name.
        _privateIsPlaneProperty.SetValue(false);
        _privateHasGlowProperty.SetValue(true);
        _privateItemIconProperty.SetValue("Tab_Bg_04");
        _privateItemNameProperty.SetValue(k1 == "MK" ? LanguageManager::GetValue("CostName_" + entry.objectID)
                                                     : Zarn::LocalizeUtils::GetRewardResName(entry.resItem()));
        return;
    }
    if (k1 == "E") {
        _privateIsPlaneProperty.SetValue(false);
        _privateHasGlowProperty.SetValue(false);
        // The display id: an "ALL" entry shows its kind at the first rarity.
        const auto detail = Zarn::EquipmentRecordIndexDetail::DissectToDetail(entry.k2);
        // "A_ALL" has the display id "A_1_1_1_0", so its level is 1: frame "Tab_Bg_01" and no
        // nature icon. "A_3" becomes "A_3_1_1_0" and gets "Tab_Bg_03" with the icon. No else is
        // needed, as SetUp has already turned the icon off.
        if (detail.level == 3) {
            // A third-rarity entry shows the first of the natures its piece may come with.
            _privateNatureIconActiveProperty.SetValue(true);
            _privateNatureIconProperty.SetValue(
                Zarn::UIDataUtils::GetEquipmentNatureIcon(static_cast<Zarn::EquipmentNature>(1)));
        }
        _privateItemIconProperty.SetValue("Tab_Bg_0" + std::to_string(detail.level));
        _privateItemNameProperty.SetValue(Zarn::LocalizeUtils::GetEquipmentName(detail, false));
    }
}

void MarketItem::Click() {
    if (!_record)
        return;
    const Zarn::MarketRecItem& entry = *_record;
    if (entry.LeftStock() > 0) {
        // A piece of equipment needs room, so with a full storage the tap leads to a dialog whose
        // action opens the equipment page, and no confirm page appears.
        if (entry.k1 == "E" && Zarn::ProfileMgr::EquipProfile()->IsStorageFull(0)) {
            DialogPage::Show("CantPurchase", "EquipStorageLimitHint", "", "EquipStorage", [] {
                // The base page is shown before the tab page, which is opened under its name.
                PageMgr::ShowBasePage("PopPage_Alteration", nullptr);
                PageMgr::ShowPopTabPage("PopPage_Alteration", "PopPage_EquipmentPage",
                                        PageParam::Hash("Index", 3).get());
            });
            return;
        }
        // On a failed check the tap ends here, and Click itself shows no message.
        if (entry.k1 == "LT" && !PageHepler::CheckBeforePurchaseBlueprint(entry.objectID))
            return;
        // The page receives text and not the record: the kind, the object id and a price such as
        // "gold:300". The display id k2 stays behind, as a purchase is named by objectID.
        const Zarn::ResCost cost(entry.costType, entry.NextPrice());
        PageMgr::ShowPopPage(
            ConfirmPageOf(entry.k1),
            PageParam::Hash("k1", entry.k1, "objectId", entry.objectID, "Cost", cost.ToString()).get());
        return;
    }
    // Only entries with no stock left get this far: a claimed free one gives a passing tip, a
    // priced one the dialog below.
    if (entry.cost == 0) {
        TipsMgr::Inst()->Create("MarketReceivedTip", engine::Color::Clear());
        return;
    }
    DialogPage::Show("CantPurchase", "MarketCantPurchase", "", "Ok");
}

} // namespace ZarnGUI
