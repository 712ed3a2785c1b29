/*
 * Fills the market's three confirm pages and runs the purchases made from them. A page opens with
 * a price, a k1 and an object id, looks up the market record, and has its model copy the record
 * into bound properties. A tap first passes the spending flow; only then does Purchase send the
 * request, or call the handle the page was opened with. The general page and the blueprint page
 * also follow the profile and take their price anew from the record, while the equipment page
 * refreshes from its own purchase reply.
 */
#include "game/store/market/market_confirm_pages.h"

#include "engine/reflect/convert.h"
#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/weapons/view_weapon_item_model.h"
#include "game/net/client.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/equipment/equipment_attr_cfg_data.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/equipment/equipment_synthesize_cfg_data.h"
#include "game/planes/equipment/equipment_type.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/planes/weapons/weapon_property.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "game/store/market/market_profile.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;
using Zarn::MarketProfile;
using Zarn::MarketRecItem;
using Zarn::ResCost;

constexpr engine::Color kGainTipColor{128 / 255.0f, 1.0f, 0.0f, 1.0f};
// The lowest weapon id that gets the "Tab_Bg_08" background: id 6 gets it, while id 5 or a weapon
// without a table row gets "Tab_Bg_04".
constexpr std::int32_t kFirstMarketWeaponId = 6;

std::shared_ptr<MarketRecItem> Record(const std::string& k1, const std::string& objectId) {
    return Zarn::ProfileMgr::Get<MarketProfile>()->GetMarketRecItem(k1, objectId);
}

// The record and the price a confirm page was opened with; none when the market lost the entry.
std::shared_ptr<MarketRecItem> RecordOf(PageParam& param, ResCost& cost) {
    // The price is filled in even when no record is found, so callers must test the returned
    // record and not the cost.
    cost = ResCost::FromString(param.TryGet<std::string>("Cost", ""));
    return Record(param.TryGet<std::string>("k1", ""), param.TryGet<std::string>("objectId", ""));
}

// The record's price for the following purchase, which can differ from the price the page was
// opened with.
ResCost NextPrice(const MarketRecItem& record) {
    return {record.costType, record.NextPrice()};
}

// A price of 0 shows "Free" without a coin.
void ShowPrice(Zarn::CostItem& price, const ResCost& cost) {
    // Refresh runs first and the free text is set last, so that the number 0 does not replace it.
    // The icon is switched both ways because the same CostItem is used again for later prices.
    price.Refresh(cost);
    price.SetCostActive(true);
    price.SetCostIconActive(cost.CostValue != 0);
    if (cost.CostValue == 0)
        price.SetCostValue(LanguageManager::GetValue("MarketFree"));
}

void GainTip(const std::string& key, const std::string& name) {
    TipsMgr::Inst()->Create(key, kGainTipColor, {name});
}

struct BlueprintState {
    std::int32_t need = 0;
    std::int32_t owned = 0;
    bool handleActive = false;
    bool canUpgrade = false;
    std::string fillIcon;
    std::string handleIcon = "Arrow_Up_Blue";
    float fill = 0.0f;
    std::string text;
};

// Works out the blueprint bar for one plane from its gauge. With 30 held and 50 needed, an owned
// plane gets a blue bar and a blue arrow; with 50 held both turn green and canUpgrade is true. A
// plane not owned gets a gray bar and no arrow, however many blueprints are held.
BlueprintState BlueprintStateOf(const std::string& planeCode) {
    BlueprintState state;
    const Zarn::BlueprintGauge gauge = Zarn::ProfileMgr::Get<Zarn::PlaneLevelProfile>()->GetBlueprintGauge(planeCode);
    state.owned = gauge.held;
    state.need = gauge.needed;
    state.fill = gauge.Fill();
    state.text = gauge.Text();
    const bool has = Zarn::ProfileMgr::PlaneProfile()->IsPlaneOwned(planeCode);
    // At the top there is nothing left to upgrade to, so this leaves early with the arrow hidden
    // and canUpgrade false, whatever is held.
    if (gauge.atTop) {
        state.fillIcon = "Progress_Bar_Blue";
        return state;
    }
    state.handleActive = has;
    state.canUpgrade = has && state.owned >= state.need;
    if (has) {
        state.fillIcon = state.canUpgrade ? "Progress_Bar_Green" : "Progress_Bar_Blue";
        state.handleIcon = state.canUpgrade ? "Arrow_Up_Green" : "Arrow_Up_Blue";
    } else {
        state.fillIcon = "Progress_Bar_Gray";
    }
    return state;
}

} // namespace

// ---- PopPage_MarketConfirmPage

PopPage_MarketConfirmPageModel::PopPage_MarketConfirmPageModel(AbstractPage* page) : BaseCostModel(page) {}

// Runs on opening and again on profile updates, so it must set everything that depends on the kind
// of goods. The k1 and object id stored here are what the later lookup and the purchase request
// use.
void PopPage_MarketConfirmPageModel::RefreshPage(const MarketRecItem& record, const ResCost& price) {
    cost = price;
    k1 = record.k1;
    objectId = record.objectID;
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(record.resItem()));
    _privateNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(record.resItem()));
    // A free entry replaces the title chosen by kind, for weapons and resources alike.
    const bool free = cost.CostValue < 1;
    if (k1 == "JP" || k1 == "DD") {
        _privateIsAttrTypeProperty.SetValue(true);
        _privateAttrProperty.SetValue(ViewWeaponItemModel::EffectText(objectId, ": "));
        const auto row =
            Zarn::CfgDataCollection::GetTextCfg<Zarn::WeaponPropertyCfgData>()->GetWeaponProperty(objectId);
        _privateTabIconProperty.SetValue(row && row->Id >= kFirstMarketWeaponId ? "Tab_Bg_08" : "Tab_Bg_04");
        _privateTitleProperty.SetValue(LanguageManager::GetValue(free ? "FreeGift" : "MarketBuyWeapon"));
        _privateCurrentAmountProperty.SetValue(Zarn::ProfileMgr::WeaponProfile()->GetAmountLeft(objectId));
        _privateCurrentAmountHintProperty.SetValue(LanguageManager::GetValue("CurrentAmount"));
    } else if (k1 == "R" || k1 == "MK") {
        _privateIsAttrTypeProperty.SetValue(false);
        _privateTabIconProperty.SetValue("Bg_equipment4");
        // For k1 "R" the object id picks the title: "gold" gives "BuyGold", "CKey" gives "BuyKey"
        // and the rest "MarketBuyChip". For "MK" the next step overrides that choice whatever the
        // id is.
        std::string title = objectId == "gold" ? "BuyGold" : objectId == "CKey" ? "BuyKey" : "MarketBuyChip";
        if (k1 == "MK")
            title = "MarketBuyParts";
        _privateTitleProperty.SetValue(LanguageManager::GetValue(free ? "FreeGift" : title));
        _privateCurrentAmountProperty.SetValue(Zarn::ResHelper::GetResAmount(objectId));
        _privateCurrentAmountHintProperty.SetValue(LanguageManager::GetValue("CurrentAmount2"));
    } else if (k1 == "LT" || k1 == "LJ") {
        _privateIsAttrTypeProperty.SetValue(false);
        _privateTabIconProperty.SetValue("Bg_equipment4");
        _privateTitleProperty.SetValue(LanguageManager::GetValue(k1 == "LT" ? "MarketBuyCAD" : "BuyPart"));
        // -1 marks goods without a held amount; Purchase tests for it so that it never adds to the
        // marker.
        _privateCurrentAmountProperty.SetValue(-1);
    }
    // The size of one purchase, which Purchase also adds to the held amount when a handle does the
    // buying.
    _privateTimeProperty.SetValue(record.amout);
    ShowPrice(Price(), cost);
}

void PopPage_MarketConfirmPageModel::RefreshMarketItem() {
    // With a handle the opener does the buying, so the opener's price stays and is not replaced by
    // the market's next price.
    if (Handle)
        return;
    // When the record is gone, the page keeps what it last showed.
    const auto record = Record(k1, objectId);
    if (record)
        RefreshPage(*record, NextPrice(*record));
}

void PopPage_MarketConfirmPageModel::OnTapPurchase() {
    // Ignores taps while a request is waiting for its reply.
    if (_purchasing)
        return;
    Zarn::PurchaseWorkflow::Inst().StartPurchase({cost}, [this] { Purchase(); });
}

void PopPage_MarketConfirmPageModel::Purchase() {
    // The last unit closes the page at once, before the reply. With 2 left the page stays open and
    // the stock drops to 1 once the purchase succeeds.
    if (LeftStock() <= 1)
        OnTapClose();
    if (Handle) {
        // A page with a handle is not refreshed from the profile, so it counts for itself: with 10
        // held, packs of 5 and 3 left, it shows 15 held and 2 left. This happens before the handle
        // runs and does not wait for a result.
        _privateLeftStockProperty.SetValue(LeftStock() - 1);
        if (CurrentAmount() != -1)
            _privateCurrentAmountProperty.SetValue(CurrentAmount() + Time());
        Handle();
        return;
    }
    _purchasing = true;
    // Copied before the request, since a refresh can change the shown name before the reply
    // arrives.
    const std::string name = Name();
    Zarn::AsyncRPCExtensions::OnRequestCompleted(MarketProfile::MarketPurchase(k1, objectId),
                                                 [this, name](const Zarn::JsonRPCResult& reply) {
                                                     // The callback runs for refused requests too, so the
                                                     // flag is cleared before the result is tested;
                                                     // otherwise one refusal would block further taps.
                                                     _purchasing = false;
                                                     if (!reply.Success())
                                                         return;
                                                     // RefreshPage does not touch the stock on this page,
                                                     // so it is lowered here, and only after a success.
                                                     _privateLeftStockProperty.SetValue(LeftStock() - 1);
                                                     GainTip("YouGotThe", name);
                                                 });
}

void PopPage_MarketConfirmPage::OnProfileUpdated() {
    RefreshMarketItem();
}

void PopPage_MarketConfirmPage::OnBringIn() {
    engine::Value handle;
    // Assigned on each opening, with an empty action when none was passed, so a handle from an
    // earlier showing is not kept.
    StandardModel->Handle = Param.TryGetValue("Handle", handle)
                                ? engine::FromValue<PopPage_MarketConfirmPageModel::Action>(handle)
                                : PopPage_MarketConfirmPageModel::Action();
    ResCost cost;
    const auto record = RecordOf(Param, cost);
    if (!record)
        return;
    // The stock comes from the record only here; from then on the page counts it down itself.
    StandardModel->SetLeftStock(record->LeftStock());
    StandardModel->RefreshPage(*record, cost);
}

void PopPage_MarketConfirmPage::OnDismiss(bool destroyed) {}

void PopPage_MarketConfirmPage::RefreshMarketItem() {
    StandardModel->RefreshMarketItem();
}

// ---- PopPage_MarketBluePrintConfirmPage

PopPage_MarketBluePrintConfirmPageModel::PopPage_MarketBluePrintConfirmPageModel(AbstractPage* page)
    : BaseCostModel(page) {}

// Unlike the general page, this one takes the remaining stock from the record on each refresh, so
// Purchase has no need to count it down.
void PopPage_MarketBluePrintConfirmPageModel::RefreshPage(const MarketRecItem& record, const ResCost& price) {
    cost = price;
    k1 = record.k1;
    planeCode = record.objectID;
    _privateTitleProperty.SetValue(LanguageManager::GetValue("MarketBuyCAD"));
    _privateTimeProperty.SetValue(record.amout);
    _privateLeftStockProperty.SetValue(record.LeftStock());
    _privatePlaneSpriteProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(record.resItem()));
    _privatePlaneNameProperty.SetValue(Zarn::LocalizeUtils::GetPlaneShortName(planeCode));
    const auto row = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(planeCode);
    // Without a table row for the plane, the category picture and the blueprint bar are not
    // touched; the price is still shown.
    if (row) {
        _privateCategorySpriteProperty.SetValue(Zarn::UIDataUtils::GetBlueprintCategoryIcon(row->Category));
        const BlueprintState state = BlueprintStateOf(planeCode);
        _privateHandleActiveProperty.SetValue(state.handleActive);
        _privateCanUpgradeProperty.SetValue(state.canUpgrade);
        _privateFillIconProperty.SetValue(state.fillIcon);
        _privateHandleIconProperty.SetValue(state.handleIcon);
        _privateProgressSliderProperty.SetValue(state.fill);
        _privateUpgradeBlueprintProgressHintProperty.SetValue(state.text);
    }
    ShowPrice(Price(), cost);
}

void PopPage_MarketBluePrintConfirmPageModel::RefreshMarketItem() {
    // Looks up the plane stored by the last RefreshPage, so it finds the right entry only after
    // the page has been filled once.
    const auto record = Record(k1, planeCode);
    if (record)
        RefreshPage(*record, NextPrice(*record));
}

void PopPage_MarketBluePrintConfirmPageModel::OnTapPurchase() {
    // The blueprint check runs on each tap unless a request is waiting, and a false answer stops
    // the purchase before the spending flow starts.
    if (_purchasing || !PageHepler::CheckBeforePurchaseBlueprint(planeCode))
        return;
    Zarn::PurchaseWorkflow::Inst().StartPurchase({cost}, [this] { Purchase(); });
}

void PopPage_MarketBluePrintConfirmPageModel::Purchase() {
    // Tested before the request, while LeftStock still counts the unit now being bought: 1 means
    // that this is the last one.
    if (LeftStock() <= 1)
        OnTapClose();
    _purchasing = true;
    const std::string name = PlaneName();
    // The tip waits for the server: a refused purchase gives no blueprints.
    Zarn::AsyncRPCExtensions::OnRequestCompleted(MarketProfile::MarketPurchase(k1, planeCode),
                                                 [this, name](const Zarn::JsonRPCResult& reply) {
                                                     _purchasing = false;
                                                     if (reply.Success())
                                                         GainTip("YouGotBlueprint", name);
                                                 });
}

void PopPage_MarketBluePrintConfirmPage::OnProfileUpdated() {
    RefreshMarketItem();
}

void PopPage_MarketBluePrintConfirmPage::OnBringIn() {
    ResCost cost;
    const auto record = RecordOf(Param, cost);
    if (record)
        StandardModel->RefreshPage(*record, cost);
}

void PopPage_MarketBluePrintConfirmPage::OnDismiss(bool destroyed) {}

void PopPage_MarketBluePrintConfirmPage::RefreshMarketItem() {
    StandardModel->RefreshMarketItem();
}

// ---- PopPage_MarketEquipConfirmPage

PopPage_MarketEquipConfirmPageModel::PopPage_MarketEquipConfirmPageModel(AbstractPage* page) : BaseCostModel(page) {
    // The title is the same for all equipment, so it is set once here and not in RefreshPage.
    _privateTitleProperty.SetValue(LanguageManager::GetValue("MarketBuyEquip"));
}

// Shows the offer when equipmentId is empty, and the piece obtained when it is not. The same call
// fills both views, so whatever one view sets, the other must set or clear.
void PopPage_MarketEquipConfirmPageModel::RefreshPage(const MarketRecItem& record, const ResCost& price,
                                                      const std::string& equipmentId) {
    _privateIsBuyProperty.SetValue(equipmentId.empty());
    cost = price;
    k1 = record.k1;
    objectId = record.objectID;
    _privateLeftStockProperty.SetValue(record.LeftStock());
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(record.resItem()));
    // Before the purchase the kind and rarity on offer; after it the piece obtained.
    const std::string shown = equipmentId.empty() ? record.k2 : equipmentId;
    const auto detail = Zarn::EquipmentRecordIndexDetail::DissectToDetail(shown);
    _privateTabIconProperty.SetValue(Zarn::UIDataUtils::GetEquipmentBgSprite1(detail.level));
    // Levels 1 and 2 hide the nature icon. Level 3 shows it only for an obtained piece, because
    // the offer does not say which nature the piece will have.
    if (detail.level == 1 || detail.level == 2) {
        _privateNatureIconActiveProperty.SetValue(false);
    } else if (detail.level == 3) {
        _privateNatureIconActiveProperty.SetValue(!equipmentId.empty());
        _privateNatureIconProperty.SetValue(Zarn::UIDataUtils::GetEquipmentNatureIcon(detail.nature));
    }
    _privateNameProperty.SetValue(Zarn::LocalizeUtils::GetEquipmentName(detail, !equipmentId.empty()));
    if (!equipmentId.empty()) {
        const auto attrs = Zarn::CfgDataCollection::GetTextCfg<Zarn::EquipmentAttrCfgData>();
        const auto effect = attrs->GetEquipmentEffect(detail.equipType, detail.effectIdx);
        // The table holds a fraction: 0.05 becomes 5 here, before it is formatted with one
        // decimal.
        const float value =
            attrs->GetEquipmentAttrValue(detail.code, detail.level, detail.idxInLevel, detail.effectIdx) * 100.0f;
        _privateEffectLineProperty.SetValue(
            LanguageManager::GetValue("EquipEff_" + std::string(Zarn::EquipmentEffectName(effect))) + " +" +
            Zarn::NumberText::Percent(value, 1));
    } else {
        // Emptied for an offer, so the effect of an earlier piece does not stay on show.
        _privateEffectLineProperty.SetValue("");
    }
    // What recycling returns depends only on type and level, so it can be shown before the exact
    // piece is known.
    const ResCost& reclaim = Zarn::CfgDataCollection::GetTextCfg<Zarn::EquipmentSynthesizeCfgData>()->GetReclaim(
        detail.equipType, detail.level);
    _privateRecycleIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(reclaim.CostType, false));
    _privateRecycleValueProperty.SetValue(reclaim.CostValue);
    ShowPrice(Price(), cost);
}

void PopPage_MarketEquipConfirmPageModel::OnTapPurchase() {
    if (_purchasing)
        return;
    Zarn::PurchaseWorkflow::Inst().StartPurchase({cost}, [this] { Purchase(); });
}

// Does not close the page on the last unit, unlike the other two pages, because the reply is shown
// on this page as the piece obtained.
void PopPage_MarketEquipConfirmPageModel::Purchase() {
    _purchasing = true;
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        MarketProfile::MarketPurchase(k1, objectId), [this](const Zarn::JsonRPCResult& reply) {
            _purchasing = false;
            if (!reply.Success())
                return;
            // Looked up again after the reply, so the stock and price shown are those after this
            // purchase. If the entry is gone, the page stays as it was.
            const auto record = Record(k1, objectId);
            if (!record)
                return;
            // The next purchase costs more: the page shows and checks the price of the record now.
            const engine::Value* piece = reply.TryGetValue("MarketPurchaseEquip");
            // If the reply names no piece, the empty id brings back the offer view, with the new
            // price and stock.
            RefreshPage(*record, NextPrice(*record), piece != nullptr ? piece->ToString() : std::string());
        });
}

void PopPage_MarketEquipConfirmPage::OnBringIn() {
    ResCost cost;
    const auto record = RecordOf(Param, cost);
    // The empty id opens the page on the offer, even if the last showing ended on an obtained
    // piece.
    if (record)
        StandardModel->RefreshPage(*record, cost, "");
}

} // namespace ZarnGUI

namespace ZarnGUI {

// Following the user profile is what brings the page its OnProfileUpdated calls, and with them the
// new prices.
void PopPage_MarketConfirmPage::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}
void PopPage_MarketBluePrintConfirmPage::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}
// Follows no profile: a refresh from outside would have no equipment id to pass and would replace
// the obtained piece with the offer.
void PopPage_MarketEquipConfirmPage::OnCreate() {}

} // namespace ZarnGUI
