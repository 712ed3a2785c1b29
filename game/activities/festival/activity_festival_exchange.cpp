/*
 * Lists the open period's vouchers as trades, each with its costs, rewards, progress and button
 * state. Refresh rebuilds the rows only when the period's id has changed; otherwise, and on a
 * profile update, RefreshState recalculates the existing rows, matching them to vouchers by
 * position. A tap on an affordable trade asks for confirmation and then goes to the profile
 * record. Both paths end in MarkMainAction, because which button stands out depends on the states
 * of the whole list.
 */
#include "game/activities/festival/activity_festival_exchange.h"

#include "engine/math/vector.h"
#include "game/activities/activity_manager.h"
#include "game/activities/activity_type.h"
#include "game/activities/festival/festival_exchange_cfg_data.h"
#include "game/activities/festival/festival_exchange_profile.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

constexpr std::int32_t kNotEnough = 0;
constexpr std::int32_t kCanExchange = 1;
constexpr std::int32_t kAllTaken = 2;

std::shared_ptr<Zarn::FestivalExchangeProfile> Record() {
    return Zarn::ProfileMgr::Get<Zarn::FestivalExchangeProfile>();
}

// HeldStr receives the price and Held the amount owned: for a price of 10 with 7 owned they show
// 10 and 7, and the item is marked short. Owning exactly 10 is not short.
void ShowHeld(FestivalExchangeCostModel& model, const Zarn::RewardContentItem& item) {
    const std::int32_t held =
        Zarn::ProfileMgr::Get<Zarn::MiscResProfile>()->GetResAmount(Zarn::FestivalExchangeProfile::ResId(item));
    model.SetHeldStr("×" + Zarn::NumberText::Count(item.amount));
    model.SetHeld(Zarn::LanguageManager::GetValue("OAExchangeHeld", Zarn::NumberText::Count(held)));
    model.SetIsShort(held < item.amount);
}

} // namespace

// The button's text and enabled flag are derived from the state here, so they cannot drift apart.
// A trade that can't be afforded keeps the ordinary exchange text; only a used-up one reads as
// sold out.
void FestivalExchangeModel::SetState(std::int32_t value) {
    _privateStateProperty.SetValue(value);
    _privateCanExchangeProperty.SetValue(value == kCanExchange);
    _privateBtnTextProperty.SetValue(
        Zarn::LanguageManager::GetValue(value == kAllTaken ? "OAExchangeSoldOut" : "OAExchange"));
}

void FestivalExchangeModel::OnTapBtn() {
    // A short player is told why nothing happens, while a used-up trade ignores the tap.
    if (State() == kNotEnough) {
        TipsMgr::Inst()->Create("NotEnoughItems", engine::Color::Red());
        return;
    }
    if (State() != kCanExchange)
        return;
    // The question states both sides of the trade: every item given and every item got, with amounts.
    const auto listed = [](const Zarn::RewardContentItem& item, std::string& text) {
        if (!text.empty())
            text += ", ";
        text += Zarn::LocalizeUtils::GetRewardResName(item) + " \u00d7" + Zarn::NumberText::Count(item.amount);
    };
    std::string gain;
    for (const auto& item : _privateRewardList.Items())
        listed(item->rewardItem, gain);
    std::string cost;
    for (const auto& item : _privateCollectList.Items())
        listed(item->rewardItem, cost);
    // Copied so that the callback holds the number and not this row, which may be refilled or
    // removed while the dialog is open.
    const std::int32_t voucher = VoucherId;
    DialogPage::Show(
        Zarn::LanguageManager::GetValue("ConfirmExchange"),
        Zarn::LanguageManager::GetValue("ConfirmExchangeTip", gain, cost), "",
        Zarn::LanguageManager::GetValue("Cancel"), {}, Zarn::LanguageManager::GetValue("Confirm"),
        [voucher] { Record()->FestivalExchange(voucher); }, true, true);
}

void Activity_FestivalExchange::OnCreate() {
    // Owned amounts and exchange counts come from profiles, so their updates have to reach
    // OnProfileUpdated.
    FollowProfiles(FollowedProfiles::User);
}

void Activity_FestivalExchange::OnBringIn() {
    Refresh();
}

void Activity_FestivalExchange::OnProfileUpdated() {
    RefreshState();
}

void Activity_FestivalExchange::Refresh() {
    const auto period =
        Zarn::CfgDataCollection::Get<Zarn::FestivalExchangeCfgData>()->GetActivePeriod(Zarn::ActivityManager::Now());
    // With no open period the rows already shown are left as they are.
    if (period == nullptr)
        return;
    if (period->id == lastId) {
        RefreshState();
        return;
    }
    _privateTimeProperty.SetValue(Zarn::ActivityManager::Inst()->GetActivityTime(Zarn::ActivityType::FestivalExchange));
    _privateDesProperty.SetValue(Zarn::LocalizeUtils::GetActivityDes(period->tag));
    int index = 0;
    for (const Zarn::FestivalExchangeVoucher& voucher : period->voucherList) {
        const auto item = Zarn::UIBindingHelper::GetItem(index++, _privateTargetList);
        item->VoucherId = voucher.voucherId;
        int cost = 0;
        for (const Zarn::RewardContentItem& price : voucher.fromRes)
            GetExchangeItem(price, *Zarn::UIBindingHelper::GetItem(cost++, item->CollectList()));
        // A reused row may have had more costs in the period before, so those past the current
        // count are removed.
        PageHepler::RemoveMoreoutItem(cost, &item->CollectList());
        Zarn::ActivityManager::GetActivityRewardModel(voucher.toRes, item->RewardList());
        GetState(*item, voucher);
    }
    PageHepler::RemoveMoreoutItem(index, &_privateTargetList);
    // RefreshState pairs rows with vouchers through this id, so it must name the period the rows
    // were built from.
    lastId = period->id;
    MarkMainAction();
}

// The first exchangeable row stays the main one and later exchangeable rows become secondary. For
// rows that can, cannot and can be exchanged, only the third is secondary. The flag is updated
// after the row is set, or the first would demote itself.
void Activity_FestivalExchange::MarkMainAction() {
    bool mainTaken = false;
    for (const auto& item : _privateTargetList.Items()) {
        item->SetIsSecondary(item->CanExchange() && mainTaken);
        mainTaken = mainTaken || item->CanExchange();
    }
}

void Activity_FestivalExchange::RefreshState() {
    // Looked up by id and not by the time, so rows of a period that closes while the page is open
    // still update.
    const auto period = Zarn::CfgDataCollection::Get<Zarn::FestivalExchangeCfgData>()->GetPeriod(lastId);
    if (period == nullptr)
        return;
    for (const auto& item : _privateTargetList.Items()) {
        const auto position = static_cast<std::size_t>(item->PositionIndex);
        if (position < period->voucherList.size())
            GetState(*item, period->voucherList[position]);
    }
    MarkMainAction();
}

void FestivalExchangeCostModel::Fill(const Zarn::RewardContentItem& item) {
    rewardItem = item;
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(item));
    _privateNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(item));
    ShowHeld(*this, item);
}

void Activity_FestivalExchange::GetExchangeItem(const Zarn::RewardContentItem& item, FestivalExchangeCostModel& model) {
    model.Fill(item);
}

void Activity_FestivalExchange::GetState(FestivalExchangeModel& model, const Zarn::FestivalExchangeVoucher& voucher) {
    // Owned amounts may have changed since the row was filled, so the costs are redrawn with the
    // state; one with an empty k1 is passed over.
    for (const auto& cost : model.CollectList().Items()) {
        if (!cost->rewardItem.k1.empty())
            ShowHeld(*cost, cost->rewardItem);
    }
    const std::int32_t limit = voucher.maxExchangeTimes;
    // The upper bound is kept at 0 or more because std::clamp needs ordered bounds. A count of 7
    // under a limit of 5 becomes 5, and a limit of 0 or less gives 0; both end as used up below.
    const std::int32_t done = std::clamp(Record()->GetExchangeTimes(voucher.voucherId), 0, std::max(limit, 0));
    model.SetTip(Zarn::LanguageManager::GetValue("CanExchangeTip", done, limit));
    // Passing this test means the limit is at least 1, so the division below has no zero divisor;
    // 2 of 5 gives a progress of 0.4.
    if (done < limit) {
        model.SetState(Zarn::FestivalExchangeProfile::CanAfford(voucher) ? kCanExchange : kNotEnough);
        model.SetProgress(std::clamp(static_cast<float>(done) / static_cast<float>(limit), 0.0f, 1.0f));
        model.SetProgressStr(Zarn::NumberText::Ratio(done, limit));
        return;
    }
    model.SetState(kAllTaken);
    model.SetProgress(1.0f);
    model.SetProgressStr(Zarn::NumberText::Ratio(limit, limit));
}

} // namespace ZarnGUI
