// The items of the return-player pages: login days, tasks and recharge stages, payout rewards,
// gifts, welcome rewards and store rows.
#include "game/activities/return/return_cfg_data.h"
#include "game/activities/return/return_pages.h"
#include "game/activities/return/return_profile.h"
#include "game/core/text/number_text.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/hangar/main/main_page.h"
#include "game/net/client.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/store/catalogue/iap_product.h"
#include "game/store/giftbag/gift_bag_items.h"
#include "game/store/pay_confirm_page.h"
#include "game/store/purchase_workflow.h"
#include "game/store/records/iap_record_profile.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <fmt/format.h>

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;
using Zarn::LocalizeUtils;

using Zarn::RewardTaskState;

std::shared_ptr<Zarn::ReturnProfile> Record() {
    return Zarn::ReturnProfile::Own();
}

void Tip(const char* key) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear());
}

// `recharge` changes only the fallback label, which covers every state other than CanReceive and
// Received: a recharge stage leads to the store, a task to where it is played.
std::string ButtonText(RewardTaskState state, bool recharge) {
    switch (state) {
    case RewardTaskState::CanReceive:
        return LanguageManager::GetValue("Claim");
    case RewardTaskState::Received:
        return LanguageManager::GetValue("Received");
    default:
        return LanguageManager::GetValue(recharge ? "ReturnRechargeGo" : "ReturnTaskGo");
    }
}

// Null when the page does not exist or is of another type, so callers must check before using it.
MainPage* Hangar() {
    return dynamic_cast<MainPage*>(PageMgr::GetExistedPage("MainPage"));
}

} // namespace

// An item whose k2 is empty shows no bubble, so a tap on it has no visible effect.
void ShowReturnRewardBubble(const Zarn::RewardContentItem& item, BubbleDirection direction) {
    if (item.k2.empty())
        return;
    PageParam param;
    param.Set("title", engine::Value(Zarn::LocalizeUtils::GetRewardResName(item)));
    param.Set("msg", engine::Value(LanguageManager::GetValue("ReturnRewardBubble", item.amount)));
    BubbleManager::Inst()->Show("GeneralBubble", direction, &param);
}

// ---- ReturnLoginItem

void ReturnLoginItem::SetUp(std::int32_t day, RewardTaskState state, const std::string& reward) {
    // The parsed reward is kept beside the displayed values because a later tap on an unfinished
    // day needs it for the bubble. The state is published as a plain integer, which Click casts
    // back to the enum.
    rwdStr = reward;
    rewardItem = Zarn::RewardContentItem(std::optional<std::string>(reward));
    _privateItemStateProperty.SetValue(static_cast<std::int32_t>(state));
    _privateDayNumProperty.SetValue(day);
    _privateRewardNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(rewardItem));
    _privateRewardIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(rewardItem));
    _privateRewardNumProperty.SetValue(rewardItem.amount);
    _privateCanReceiveProperty.SetValue(state == RewardTaskState::CanReceive);
}

// Only a ready day sends a claim, with the item's position as the day index. Unfinished days
// preview their reward, and any remaining state reports it as claimed. The item at position 0
// opens its bubble to the right; the others leave the direction to Auto.
void ReturnLoginItem::Click() {
    const auto state = static_cast<RewardTaskState>(ItemState());
    if (state == RewardTaskState::CanReceive)
        Record()->ReceiveLoginReward(PositionIndex);
    else if (state != RewardTaskState::Unfinish)
        Tip("ReturnRewardClaimed");
    else
        ShowReturnRewardBubble(rewardItem, PositionIndex == 0 ? BubbleDirection::Right : BubbleDirection::Auto);
}

// ---- ReturnTaskItem

void ReturnTaskItem::SetUp(const std::string& tip, RewardTaskState state, float progress,
                           const std::string& progressText, const std::string& reward) {
    _privateTipProperty.SetValue(tip);
    _privateStateProperty.SetValue(static_cast<std::int32_t>(state));
    // The bar takes a fraction from 0 to 1, while progress may run past its target: 7 of 5 would
    // be 1.4 and is shown as full. The text beside it is passed on unchanged.
    _privateProgressProperty.SetValue(std::clamp(progress, 0.0F, 1.0F));
    _privateProgressStrProperty.SetValue(progressText);
    // A negative btnIdx marks a recharge stage; zero or more is the index of a task list. It has
    // to be set before SetUp, which picks the label by it, and OnTapBtn later branches on the same
    // value.
    _privateBtnTextProperty.SetValue(ButtonText(state, btnIdx < 0));
    _privateCanReceiveProperty.SetValue(state == RewardTaskState::CanReceive);
    _privateTakesTapProperty.SetValue(state != RewardTaskState::Received);
    const auto rewards = Zarn::CfgDataUtils::ParseRewardList(reward);
    // Models from an earlier SetUp are refilled in place and only missing ones are created: going
    // from one reward to three reuses one and adds two.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto model = _privateRewardList.GetItem(static_cast<int>(i));
        if (!model) {
            model = std::make_shared<ActivityRewardModel>();
            _privateRewardList.Add(model);
        }
        ActivityRewardModel::GetSingleActivityRewardModel(*model, rewards[i]);
    }
    // Needed when the new list is shorter: going from three rewards to one would otherwise leave
    // two old rewards on display.
    PageHepler::RemoveMoreoutItem(static_cast<int>(rewards.size()), &_privateRewardList);
}

void ReturnTaskItem::OnTapBtn() {
    const auto state = static_cast<RewardTaskState>(State());
    if (state == RewardTaskState::Unfinish) {
        // Pop-up pages are closed before the jump, so that they do not cover the page it leads to.
        PageMgr::HideAllPopPage();
        if (btnIdx < 0) {
            PageHepler::ToStore(PageHepler::StoreType::Diamond);
            return;
        }
        // A type that is no integer becomes 0, for which ReturnTaskJumpTo has no target, so the
        // tap then only closes the pop-ups.
        PageHepler::ReturnTaskJumpTo(engine::Value(type).TryToInt32().value_or(0));
        return;
    }
    if (state != RewardTaskState::CanReceive)
        return;
    // Tasks are claimed by list index and position within the list. Recharge stages need the
    // position alone and also record an analytics event once the request succeeds.
    if (btnIdx >= 0) {
        Record()->ReceiveTaskReward(btnIdx, PositionIndex);
        return;
    }
    // Copied so that the callback does not reach back into this item, which may be gone or show
    // another stage when the reply arrives.
    const std::int32_t stage = PositionIndex;
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Record()->ReceiveRechargeReward(stage),
        [stage](const Zarn::JsonRPCResult&) { Zarn::GameAnalysis::GA_ReturnRechargeRwd(stage); });
}

// ---- ReturnFortuneItem

void ReturnFortuneItem::SetUp(const Zarn::RewardContentItem& item, bool received) {
    rewardItem = item;
    _privateRewardIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(item));
    _privateRewardNumProperty.SetValue(item.amount);
    _privateRewardNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(item));
    _privateIsReceivedProperty.SetValue(received);
}

void ReturnFortuneItem::OnTapReward() {
    ShowReturnRewardBubble(rewardItem, BubbleDirection::Top);
}

// ---- ReturnOfferItem

void ReturnOfferItem::SetUp(std::shared_ptr<const Zarn::IAPProduct> package) {
    // The base is set up even for a null package; this item's own fields then keep their previous
    // values.
    BaseIAPItem::SetUp(package);
    if (!package)
        return;
    _privateLimitCntProperty.SetValue(package->LimitCnt < 1 ? std::string() : std::to_string(package->LimitCnt));
    _privateNameProperty.SetValue(Zarn::LocalizeUtils::GetIAPName(package->PrimaryKey));
    _privateScaleProperty.SetValue(LanguageManager::GetValue(fmt::format("{}", package->Scale)));
    // Despite its name, this property holds the purchases left, not those made: a limit of 3 with
    // 1 bought gives 2. Click buys only while it is above zero.
    _privateBuyCntProperty.SetValue(package->LimitCnt -
                                    Zarn::ProfileMgr::Get<Zarn::IAPRecordProfile>()->GetBuyCount(package->PrimaryKey));
    FillGiftRes(_privateResList, *package);
}

void ReturnOfferItem::Click() {
    if (BuyCnt() > 0)
        Buy();
    else
        Tip("SoldOut");
}

// ---- ReturnRechargeItem

void ReturnRechargeItem::SetUp(const Zarn::RewardContentItem& item) {
    rewardItem = item;
    _privateRewardIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(item));
    _privateRewardNumProperty.SetValue(item.amount);
    _privateNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(item));
}

void ReturnRechargeItem::OnTapReward() {
    ShowReturnRewardBubble(rewardItem, BubbleDirection::Top);
}

// ---- ReturnStoreItem

void ReturnStoreItem::SetUp(std::int32_t store, std::int32_t rowId) {
    const Zarn::ReturnStoreInfo* row = Zarn::CfgDataCollection::Get<Zarn::ReturnCfgData>()->GetStoreItem(store, rowId);
    // An unknown row leaves the item exactly as it was, including the itemId and cost that Click
    // uses.
    if (row == nullptr)
        return;
    // The row's resource and amount are joined into the "id:amount" form that RewardContentItem
    // reads, so the name and icon lookups work as for other rewards.
    const Zarn::RewardContentItem reward(std::optional<std::string>(row->resId + ":" + std::to_string(row->resAmt)));
    _privateBtnIndexProperty.SetValue(store);
    _privateRewardNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(reward));
    _privateRewardIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(reward));
    // The number's text is itself the language key: scale 8 gives 0.8 and looks up "0.8". The
    // division must stay in float, since the same value widened to double would print as
    // 0.800000011920929 and miss the key.
    _privateDiscountProperty.SetValue(LanguageManager::GetValue(fmt::format("{}", row->scale / 10.0F)));
    _privateRewardNumProperty.SetValue(reward.amount);
    // The purchase record is asked with store numbers from 1, while the table counts from 0, so
    // the diamond store is 0 for GetStoreItem and 1 here.
    const std::int32_t bought = Record()->GetStoreGoodBuyTime(store + 1, row->id);
    const bool canBuy = bought < row->times;
    _privateCanBuyProperty.SetValue(canBuy);
    // The ratio shows what is left, not what was bought: with a limit of 5 and 2 bought it is 3 of
    // 5.
    _privateLimitCntProperty.SetValue(
        canBuy ? LanguageManager::GetValue("PurchaseLimit", Zarn::NumberText::Ratio(row->times - bought, row->times))
               : LanguageManager::GetValue("SoldOut"));
    _privateCostNumProperty.SetValue(row->price);
    _privateOriCostNumProperty.SetValue(row->originalPrice);
    itemId = row->id;
    // The table's resource id is translated before it is compared with "gold" below, so `cost` has
    // to be built ahead of both properties that read it.
    cost = Zarn::ResCost(Zarn::ResHelper::UnifyResId(row->priType), row->price);
    _privateIsGoldProperty.SetValue(cost.CostType == "gold");
    _privateIsEnoughProperty.SetValue(Zarn::ResHelper::IsResEnough(cost, false));
}

void ReturnStoreItem::Click() {
    if (!CanBuy()) {
        Tip("PurchaseLimitReachedTip");
        return;
    }
    // Store, row and price are copied now because the confirmation, the purchase and the reply all
    // come later, when this item may have been refilled or destroyed. The player thus buys the row
    // that was tapped, at the price shown.
    const std::int32_t store = _privateBtnIndexProperty.Value;
    const std::int32_t row = itemId;
    const Zarn::ResCost price = cost;
    PayConfirmPage::ShowPayPage(
        "ReturnStoreBuyTitle", "ReturnStoreBuyMsg", RewardName(), "Cancel", {}, &price,
        [store, row, price] {
            // The request goes out only from StartPurchase's callback, and the analytics event
            // only after that request succeeds, so a purchase abandoned earlier is not counted.
            Zarn::PurchaseWorkflow::Inst().StartPurchase(price, [store, row] {
                Zarn::AsyncRPCExtensions::OnRequestSuccess(
                    Record()->BuyStoreItem(store, row),
                    [store, row](const Zarn::JsonRPCResult&) { Zarn::GameAnalysis::GA_ReturnStoreBuy(store, row); });
            });
        },
        "Buy");
}

// ---- the jump of an unfinished task

void PageHepler::ReturnTaskJumpTo(std::int32_t taskType) {
    // May be null; the jumps that need the hangar then do nothing.
    MainPage* hangar = Hangar();
    // Types 1, 3, 4, 6, 7, 8 and 10 lead to the PvP choice, and 2, 9, 11 and 12 to the map. A new
    // task type needs a case here, or its button closes the pop-ups and goes nowhere.
    switch (taskType) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 10:
        if (hangar != nullptr)
            hangar->ShowChoosePvpPage();
        return;
    case 2:
    case 9:
    case 11:
    case 12:
        if (hangar != nullptr)
            hangar->OnTapMap();
        return;
    case 5:
        // Type 5 opens no page of its own; it only makes sure the event page is hidden, which
        // leaves whatever lies beneath it.
        PageMgr::Hide(PopPage_ReturnActivity::kPageName);
        return;
    default:
        return;
    }
}

} // namespace ZarnGUI
