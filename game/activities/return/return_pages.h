#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/scroll_rect.h"
#include "game/activities/activity_reward_model.h"
#include "game/activities/centre/activity_btn_model.h"
#include "game/activities/reward_task_state.h"
#include "game/chests/reward_content_item.h"
#include "game/store/giftbag/gift_bag_items.h"
#include "game/store/items/base_store_item.h"
#include "game/store/res_cost.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/bubble_direction.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZarnGUI {

/// The reward bubble of a reward of the return-player pages: its name and amount.
void ShowReturnRewardBubble(const Zarn::RewardContentItem& item, BubbleDirection direction);

/// One of the login tab's first six days.
class ReturnLoginItem : public Zarn::ItemContext {
public:
    std::string rwdStr;
    Zarn::RewardContentItem rewardItem;

    void Click() override;
    void SetUp(std::int32_t day, Zarn::RewardTaskState state, const std::string& reward);

    std::int32_t ItemState() const { return _privateItemStateProperty.Value; }
    std::int32_t DayNum() const { return _privateDayNumProperty.Value; }

private:
    Zarn::IntProperty _privateItemStateProperty;
    Zarn::IntProperty _privateDayNumProperty;
    Zarn::Property<std::string> _privateRewardNameProperty;
    Zarn::Property<std::string> _privateRewardIconProperty;
    Zarn::Vector3Property _privateRewardScaleProperty;
    Zarn::IntProperty _privateRewardNumProperty;
    /// The day's tile wears the main action's amber only while it can be claimed.
    Zarn::BoolProperty _privateCanReceiveProperty;
};

/// A task of the task tab, or a stage of the recharge tab (`btnIdx` −1).
class ReturnTaskItem : public Zarn::ItemContext {
public:
    std::int32_t btnIdx = 0;
    std::string type;

    void OnTapBtn();
    void SetUp(const std::string& tip, Zarn::RewardTaskState state, float progress, const std::string& progressText,
               const std::string& reward);

    std::int32_t State() const { return _privateStateProperty.Value; }
    const std::string& Tip() const { return _privateTipProperty.Value; }
    const std::string& BtnText() const { return _privateBtnTextProperty.Value; }
    Zarn::Collection<ActivityRewardModel>& RewardList() { return _privateRewardList; }

private:
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::IntProperty _privateStateProperty;
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::Property<std::string> _privateProgressStrProperty;
    Zarn::Collection<ActivityRewardModel> _privateRewardList;
    /// The button's caption by the state: claim, go, or received.
    Zarn::Property<std::string> _privateBtnTextProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
    Zarn::BoolProperty _privateTakesTapProperty;
};

/// A reward of the investment's shown payout day.
class ReturnFortuneItem : public Zarn::ItemContext {
public:
    Zarn::RewardContentItem rewardItem;

    void OnTapReward();
    void SetUp(const Zarn::RewardContentItem& item, bool received);

private:
    Zarn::Property<std::string> _privateRewardIconProperty;
    Zarn::IntProperty _privateRewardNumProperty;
    Zarn::Property<std::string> _privateRewardNameProperty;
    Zarn::BoolProperty _privateIsReceivedProperty;
};

/// A return-player gift of the product catalogue.
class ReturnOfferItem : public Zarn::BaseIAPItem {
public:
    void SetUp(std::shared_ptr<const Zarn::IAPProduct> package) override;
    void Click() override;

    std::int32_t BuyCnt() const { return _privateBuyCntProperty.Value; }
    Zarn::Collection<GiftResItem>& ResList() { return _privateResList; }

private:
    Zarn::BoolProperty _privatePurchasedProperty;
    Zarn::Collection<GiftResItem> _privateResList;
    Zarn::Property<std::string> _privateScaleProperty;
    Zarn::Property<std::string> _privateLimitCntProperty;
    Zarn::IntProperty _privateBuyCntProperty;
};

/// A reward of the welcome pop-up.
class ReturnRechargeItem : public Zarn::ItemContext {
public:
    Zarn::RewardContentItem rewardItem;

    void OnTapReward();
    void SetUp(const Zarn::RewardContentItem& item);

private:
    Zarn::Property<std::string> _privateRewardIconProperty;
    Zarn::IntProperty _privateRewardNumProperty;
    Zarn::Property<std::string> _privateNameProperty;
};

/// A row of the exchange store.
class ReturnStoreItem : public Zarn::ItemContext {
public:
    std::int32_t itemId = 0;
    Zarn::ResCost cost;

    void Click() override;
    void SetUp(std::int32_t store, std::int32_t rowId);

    bool CanBuy() const { return _privateCanBuyProperty.Value; }
    std::int32_t CostNum() const { return _privateCostNumProperty.Value; }
    const std::string& RewardName() const { return _privateRewardNameProperty.Value; }
    const std::string& LimitCnt() const { return _privateLimitCntProperty.Value; }

private:
    Zarn::Property<std::string> _privateRewardNameProperty;
    Zarn::Property<std::string> _privateRewardIconProperty;
    Zarn::Property<std::string> _privateDiscountProperty;
    Zarn::IntProperty _privateRewardNumProperty;
    Zarn::Property<std::string> _privateLimitCntProperty;
    Zarn::BoolProperty _privateCanBuyProperty;
    Zarn::IntProperty _privateCostNumProperty;
    Zarn::IntProperty _privateBtnIndexProperty;
    Zarn::BoolProperty _privateIsEnoughProperty;
    Zarn::IntProperty _privateOriCostNumProperty;
    /// The price's coin: gold or gems.
    Zarn::BoolProperty _privateIsGoldProperty;
};

/// The return-player event: six tabs (login days, tasks, the investment, gifts, recharge and the
/// exchange store), each with the count of what it has to claim, and the time the event has left.
class PopPage_ReturnActivity : public AbstractPage {
public:
    static constexpr const char* kPageName = "PopPage_ReturnActivity";

    void OnTapClose() override;
    void RefreshMarks();

    const std::string& EndTime() const { return _privateEndTimeProperty.Value; }
    Zarn::Collection<ActivityBtnModel>& BtnList() { return _privateBtnList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    void SelectTab(std::shared_ptr<Zarn::ItemContext> item);
    void Tick();

    Zarn::Property<std::string> _privateEndTimeProperty;
    Zarn::Collection<ActivityBtnModel> _privateBtnList;
    std::shared_ptr<ActivityBtnModel> lastBtnModel;
    bool _listening = false;
};

/// The login tab: days 1 to 6 as tiles and day 7's two rewards as the big one.
class ReturnActivity_Login : public AbstractPage {
public:
    Zarn::RewardContentItem lastRewardItem;
    Zarn::RewardContentItem lastRewardItemAnother;

    void OnTapLastReward(std::int32_t k);
    void OnTapLastReward0() { OnTapLastReward(0); }
    void OnTapLastReward1() { OnTapLastReward(1); }
    void OnTapReceive();
    void DisplayItems();

    std::int32_t ItemState() const { return _privateItemStateProperty.Value; }
    Zarn::Collection<ReturnLoginItem>& ItemList() { return _privateItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;

private:
    Zarn::Collection<ReturnLoginItem> _privateItemList;
    Zarn::IntProperty _privateItemStateProperty;
    Zarn::IntProperty _privateDayNumProperty;
    Zarn::Property<std::string> _privateRewardNameProperty;
    Zarn::Property<std::string> _privateRewardIconProperty;
    Zarn::Vector3Property _privateRewardScaleProperty;
    Zarn::IntProperty _privateRewardNumProperty;
    Zarn::Property<std::string> _privateAnotherNameProperty;
    Zarn::Property<std::string> _privateAnotherIconProperty;
    Zarn::IntProperty _privateAnotherNumProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
    /// Day 7's button caption by its state.
    Zarn::Property<std::string> _privateDay7TextProperty;
};

/// The task tab: the daily, cumulative and break-through lists, the daily reset's countdown.
class ReturnActivity_Task : public AbstractPage {
public:
    engine::Ref<engine::ScrollRect> scrollRect;

    void OnTapTopBtn(std::int32_t k);
    void OnTapDaily() { OnTapTopBtn(0); }
    void OnTapSum() { OnTapTopBtn(1); }
    void OnTapBreakThrough() { OnTapTopBtn(2); }

    std::int32_t BtnIndex() const { return _privateBtnIndexProperty.Value; }
    Zarn::Collection<ReturnTaskItem>& ItemList() { return _privateItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    void Display();
    engine::Routine ScrollTo(std::int32_t row);

    Zarn::IntProperty _privateBtnIndexProperty;
    Zarn::Property<std::string> _privateResetTimeProperty;
    Zarn::IntProperty _privateMarkKeyDailyProperty;
    Zarn::IntProperty _privateMarkKeySumProperty;
    Zarn::IntProperty _privateMarkKeyBreakThroughProperty;
    Zarn::Collection<ReturnTaskItem> _privateItemList;
    bool _resetTimer = false;
};

/// The investment tab: the three payout days, the sum of what they pay, and one button that buys
/// the investment, claims the day's payout or says when the next one comes.
class ReturnActivity_GoodFortune : public AbstractPage {
public:
    enum class BtnStateEnum : std::int32_t {
        CanReceive = 0,
        AllReceived = 1,
        TomorrowCanReceive = 2,
        Passed = 3,
        NowInvestment = 4,
    };

    void OnTapBtn();
    void OnTapDayBtn(std::int32_t k);
    void OnTapDay0() { OnTapDayBtn(0); }
    void OnTapDay1() { OnTapDayBtn(1); }
    void OnTapDay2() { OnTapDayBtn(2); }
    void OnTapInfo();

    std::int32_t BtnState() const { return _privateBtnStateProperty.Value; }
    std::int32_t DayIdx() const { return _privateDayIdxProperty.Value; }
    Zarn::Collection<ReturnFortuneItem>& ItemList() { return _privateItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    void Display();
    void RefreshButton();
    void SumLine();

    Zarn::Property<std::string> _privateBtnTipProperty;
    Zarn::IntProperty _privateBtnStateProperty;
    Zarn::IntProperty _privateSumValueTipProperty;
    Zarn::Property<std::string> _privateReceiveTipProperty;
    Zarn::Property<std::string> _privateInvestmentCostProperty;
    Zarn::Property<std::string> _privateTipTextProperty;
    Zarn::IntProperty _privateDayIdxProperty;
    Zarn::Collection<ReturnFortuneItem> _privateItemList;
    /// The button's caption by its state.
    Zarn::Property<std::string> _privateBtnTextProperty;
    /// The button's state is one that acts: claim now, or buy.
    Zarn::BoolProperty _privateBtnActiveProperty;
    std::vector<std::string> receiveTipParams;
};

/// The gift tab: the catalogue's return-player gifts.
class ReturnActivity_Offer : public AbstractPage {
public:
    void DisplayItems();

    Zarn::Collection<ReturnOfferItem>& ItemList() { return _privateItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;

private:
    Zarn::Collection<ReturnOfferItem> _privateItemList;
    Zarn::BoolProperty _privateHasItemsProperty;
};

/// The recharge tab: the stages of what was recharged during the event.
class ReturnActivity_SumRecharge : public AbstractPage {
public:
    void RefreshPage();

    Zarn::Collection<ReturnTaskItem>& ItemList() { return _privateItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;

private:
    Zarn::Collection<ReturnTaskItem> _privateItemList;
};

/// The exchange store: the diamond store's drawn rows with their refresh, and the gold store.
class ReturnActivity_Store : public AbstractPage {
public:
    std::int32_t curRefreshCnt = 0;

    void OnTapTopBtn(std::int32_t k);
    void OnTapDiamondStore() { OnTapTopBtn(0); }
    void OnTapGoldStore() { OnTapTopBtn(1); }
    void OnTapRefresh();

    std::int32_t BtnIndex() const { return _privateBtnIndexProperty.Value; }
    bool CanRefresh() const { return _privateCanRefreshProperty.Value; }
    std::int32_t CostNum() const { return _privateCostNumProperty.Value; }
    const std::string& RefreshText() const { return _privateRefreshTextProperty.Value; }
    Zarn::Collection<ReturnStoreItem>& ItemList() { return _privateItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;

private:
    void Display();
    void Refresh();

    Zarn::IntProperty _privateBtnIndexProperty;
    Zarn::BoolProperty _privateCanRefreshProperty;
    Zarn::Property<std::string> _privateRefreshTextProperty;
    Zarn::IntProperty _privateCostNumProperty;
    Zarn::BoolProperty _privateIsEnoughProperty;
    /// The refresh is free now.
    Zarn::BoolProperty _privateIsFreeProperty;
    Zarn::Collection<ReturnStoreItem> _privateItemList;
};

/// The welcome pop-up of a returning player's first day: what the event holds, and the way in.
class PopPage_ReunionAirBattle : public AbstractPage {
public:
    void OnTapReutnBtn();
    void OnTapClose() override;

    Zarn::Collection<ReturnRechargeItem>& ItemList() { return _privateItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Collection<ReturnRechargeItem> _privateItemList;
};

} // namespace ZarnGUI
