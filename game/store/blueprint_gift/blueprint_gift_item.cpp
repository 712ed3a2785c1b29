#include "game/store/blueprint_gift/blueprint_gift_item.h"

#include "game/chests/chest_workflows.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/store/purchase_workflow.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {
namespace {

using namespace Zarn;

constexpr std::int32_t kCanBuy = 0;
constexpr std::int32_t kBought = 1;
constexpr std::int32_t kLevelFull = 2;
constexpr std::int32_t kBlueprintsComplete = 3;

} // namespace

void BlueprintGiftItem::SetUp(const BlueprintGift& gift, int) {
    PlaneCode = gift.PlaneId;
    _privateItemNameProperty.SetValue(LocalizeUtils::GetPlaneShortName(PlaneCode));
    _privateItemAmountProperty.SetValue(gift.BlueprintAmount);
    _privateItemIconProperty.SetValue(PlaneCodeMgr::GetPlaneBlueprintTexture(PlaneCode));
    if (const auto row = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(PlaneCode))
        _privateGradelconProperty.SetValue(UIDataUtils::GetBlueprintCategoryIcon(row->Category));
    Index = gift.Index;
    const auto levels = ProfileMgr::Get<PlaneLevelProfile>();
    std::string key;
    if (gift.Status == BlueprintGiftStatus::Purchased) {
        _privateCanBuyProperty.SetValue(kBought);
        key = "Purchased";
    } else if (levels->IsLevelFull(PlaneCode)) {
        _privateCanBuyProperty.SetValue(kLevelFull);
        key = "PlaneMaxLevel";
    } else if (levels->GetPlaneUpgradeToLevelWithOwnedBp(PlaneCode) <
               CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>()->GetPlaneMaxLevel(PlaneCode)) {
        _privateCanBuyProperty.SetValue(kCanBuy);
        _privateActiveProperty.SetValue(true);
        BaseStoreItem::SetUp(gift.Cost, true);
        return;
    } else {
        _privateCanBuyProperty.SetValue(kBlueprintsComplete);
        key = "BpUnlimited";
    }
    _privateCanBuyTipsProperty.SetValue(LanguageManager::GetValue(key));
    _privateActiveProperty.SetValue(true);
    BaseStoreItem::SetUp(gift.Cost, false);
}

void BlueprintGiftItem::Click() {
    static const char* const kRefusals[] = {"", "BpPurchased", "PlaneMaxLevel", "BpUnlimited"};
    const std::int32_t state = CanBuy();
    if (state == kCanBuy) {
        PageMgr::ShowPopPage("PopPage_BlueprintGiftConfirmPage",
                             PageParam::Hash("Index", Index, "PlaneCode", PlaneCode, "Amount", ItemAmount(), "Cost",
                                             Price().Cost().ToString())
                                 .get());
        return;
    }
    if (state >= kBought && state <= kBlueprintsComplete)
        TipsMgr::Inst()->Create(kRefusals[state], UIDataUtils::RED_TXT_COLOR);
}

PopPage_BlueprintGiftConfirmPageModel::PopPage_BlueprintGiftConfirmPageModel(AbstractPage* page)
    : BaseCostModel(page) {}

void PopPage_BlueprintGiftConfirmPageModel::OnTapPurchase() {
    PurchaseWorkflow::Inst().StartPurchase(Price().Cost(), [this] {
        Purchase();
        OnTapClose();
    });
}

void PopPage_BlueprintGiftConfirmPageModel::Purchase() {
    const RewardList reward{RewardContentItem("LT", PlaneCode, Amount)};
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("StoreLogic:PurchaseBlueprintGift", {engine::Value(Index)}),
        [reward](const JsonRPCResult&) { ChestWorkflows::Workflow_ShowRewardBalance(reward, {}); });
}

void PopPage_BlueprintGiftConfirmPage::OnCreate() {
    if (StandardModel)
        StandardModel->_privateTitleProperty.SetValue(LanguageManager::GetValue("MarketBuyCAD"));
}

void PopPage_BlueprintGiftConfirmPage::OnBringIn() {
    PopPage_BlueprintGiftConfirmPageModel& model = *StandardModel;
    model.Index = Param.TryGet<std::int32_t>("Index", 0);
    model.PlaneCode = Param.TryGet<std::string>("PlaneCode", "");
    model.Amount = Param.TryGet<std::int32_t>("Amount", 0);
    RefreshBpUpgradeState(model.PlaneCode, model.Amount, ResCost::FromString(Param.TryGet<std::string>("Cost", "")));
}

void PopPage_BlueprintGiftConfirmPage::RefreshBpUpgradeState(const std::string& planeCode, std::int32_t amount,
                                                             const ResCost& cost) {
    PopPage_BlueprintGiftConfirmPageModel& model = *StandardModel;
    model.SetUp(cost);
    model._privateTimeProperty.SetValue(amount);
    model._privatePlaneSpriteProperty.SetValue(PlaneCodeMgr::GetPlaneBlueprintTexture(planeCode));
    model._privatePlaneNameProperty.SetValue(LocalizeUtils::GetPlaneShortName(planeCode));
    const auto row = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(planeCode);
    if (!row)
        return;
    model._privateCategorySpriteProperty.SetValue(UIDataUtils::GetBlueprintCategoryIcon(row->Category));
    const BlueprintGauge gauge = ProfileMgr::Get<PlaneLevelProfile>()->GetBlueprintGauge(planeCode);
    const std::int32_t owned = gauge.held;
    const std::int32_t needed = gauge.needed;
    const bool has = ProfileMgr::PlaneProfile()->IsPlaneOwned(planeCode);
    if (gauge.atTop) {
        model._privateHandleActiveProperty.SetValue(false);
        model._privateCanUpgradeProperty.SetValue(false);
        model._privateFillIconProperty.SetValue("Progress_Bar_Blue");
        model._privateHandleIconProperty.SetValue("Arrow_Up_Blue");
    } else {
        const bool canUpgrade = has && owned >= needed;
        model._privateHandleActiveProperty.SetValue(has);
        model._privateCanUpgradeProperty.SetValue(canUpgrade);
        if (has) {
            model._privateFillIconProperty.SetValue(canUpgrade ? "Progress_Bar_Green" : "Progress_Bar_Blue");
            model._privateHandleIconProperty.SetValue(canUpgrade ? "Arrow_Up_Green" : "Arrow_Up_Blue");
        } else {
            model._privateFillIconProperty.SetValue("Progress_Bar_Gray");
        }
    }
    model._privateProgressSliderProperty.SetValue(gauge.Fill());
    model._privateUpgradeBlueprintProgressHintProperty.SetValue(gauge.Text());
}

} // namespace ZarnGUI
