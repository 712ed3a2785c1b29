/*
 * Fills the card of a festival plane pack and handles its taps. SetUp looks up the catalogue
 * package the pack names, draws the rewards from it and records the purchase state; Click and
 * OnTapInfo then rely on what SetUp left behind, namely planeCode, the bought flag and the package
 * held by the base item.
 */
#include "game/store/festival_plane/festival_push_plane_item.h"

#include "engine/base/log.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/plane_profile.h"
#include "game/store/catalogue/iap_product.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/gift_info/pop_page_store_gift_info.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

void FestivalPushPlaneItem::SetUp(const FestivalPlaneIapPackItem& pack) {
    iapPack = pack;
    // The pack names its package by key: the heading is worded from that key, so the card shows
    // the same package, whatever place it holds among the plane packages.
    const auto package = CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetProductByPrimaryKey(pack.productId);
    // Without a package the card keeps the values of its previous SetUp, except iapPack, which has
    // already been replaced.
    if (!package) {
        engine::Log::Error("festival plane pack " + std::to_string(pack.productId) + ": no such package");
        return;
    }
    const auto blueprints = package->GetIAPRes("LT", "");
    const auto plane = package->GetIAPRes("FJ", "");
    const auto diamond = package->GetIAPRes("R", "diamond");
    // There is room for one bonus, and diamonds win over gold when the package has both. With
    // neither, the card shows the gold icon and an amount of 0.
    if (diamond) {
        _privateAdditionResIconProperty.SetValue("Bottom_Diamond");
        _privateAdditionResAmountProperty.SetValue(diamond->amount);
        _privateDiamondColorVisibleProperty.SetValue(true);
    } else {
        const auto gold = package->GetIAPRes("R", "gold");
        _privateAdditionResIconProperty.SetValue("Bottom_Gold");
        _privateAdditionResAmountProperty.SetValue(gold ? gold->amount : 0);
        _privateDiamondColorVisibleProperty.SetValue(false);
    }
    // The plane in the package decides, and the pack's own code is only the fallback. The names,
    // pictures and ownership check all follow this choice, so it must be set before them.
    planeCode = plane ? plane->k2 : pack.plane;
    _privateIsBuyProperty.SetValue(ProfileMgr::Get<IAPRecordProfile>()->GetBuyCount(package->PrimaryKey) > 0);
    BaseIAPItem::SetUp(package);
    _privateNameProperty.SetValue(LocalizeUtils::GetPlaneName(planeCode));
    _privateShortNameProperty.SetValue(LocalizeUtils::GetPlaneShortName(planeCode));
    _privatePlaneBKGProperty.SetValue(UIDataUtils::GetPushPlaneTextureName(planeCode));
    _privateIconProperty.SetValue(UIDataUtils::GetPlaneTexturePath(planeCode));
    _privateBlueprintProperty.SetValue(blueprints ? blueprints->amount : 0);
    _privateBlueprintIconProperty.SetValue(blueprints ? UIDataUtils::GetRewardIcon(*blueprints) : std::string());
    _privateScaleProperty.SetValue(package->Scale);
    // Comes after the base SetUp so that the label is the last thing written to the price.
    if (IsBuy())
        _privatePriceProperty.SetValue(LanguageManager::GetValue("Purchased"));
}

// A package already bought is refused first, then a plane owned by any other route; only when
// neither holds does the purchase start.
void FestivalPushPlaneItem::Click() {
    if (IsBuy()) {
        TipsMgr::Inst()->Create("Purchased", engine::Color::Clear());
        return;
    }
    if (ProfileMgr::PlaneProfile()->IsPlaneOwned(planeCode))
        TipsMgr::Inst()->Create("AlreadyOwnedPlane", engine::Color::Clear());
    else
        Buy();
}

void FestivalPushPlaneItem::OnTapInfo() {
    if (iapProduct())
        PopPage_StoreGiftInfo::Show(iapProduct()->GetIAPResAsList());
}

} // namespace ZarnGUI
