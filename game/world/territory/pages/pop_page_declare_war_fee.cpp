/*
 * Fill reads the region's rules and its standing bid and turns them into minPrice and maxPrice,
 * which have to be set before SetCost is called. The step buttons, the typed amount and the
 * opening offer all go through SetCost, which holds the amount to those bounds and refreshes the
 * field, the squadron's money and the shortage line. OnTapDeclare hands the amount to the purchase
 * workflow, and the bid itself goes out from the workflow's callback. The page is hidden as soon
 * as the bid is sent, so the outcome is told through tips.
 */
#include "game/world/territory/pages/pop_page_declare_war_fee.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_cost.h"
#include "game/teams/create/team_refusal_tip.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_region_record.h"
#include "game/world/territory/pages/territory_info_page.h"

#include <cmath>

namespace ZarnGUI {
namespace {

void WhiteTip(const std::string& key, const std::vector<std::string>& args = {}) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear(), args);
}
std::string LeastBidNotice(std::int32_t least) {
    return Zarn::LanguageManager::GetValue("DeclarationFeeNotEnough", Zarn::NumberText::Count(least));
}
std::int32_t TeamMoney() {
    return Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->Money;
}

} // namespace

void PopPage_DeclareWarFee::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("DeclareWarButton"));
    if (engine::InputField* input = inputField.Get()) {
        input->SetContentType(engine::InputField::ContentType::IntegerNumber);
        // Returning a null character drops the typed one; letting digits alone through keeps out a
        // minus sign too.
        input->onValidateInput = [](const std::u16string&, int, char16_t added) -> char16_t {
            return added >= u'0' && added <= u'9' ? added : u'\0';
        };
    }
}

void PopPage_DeclareWarFee::OnBringIn() {
    _privateHideBottomProperty.SetValue(true);
    regionId = Param.TryGet<std::int32_t>("SelectRegion", 0);
    Fill();
    if (engine::InputField* input = inputField.Get())
        input->OnEndEdit().Add(engine::Delegate<void(const std::string&)>(this, &PopPage_DeclareWarFee::OnEndEdit));
}

void PopPage_DeclareWarFee::OnDismiss(bool destroyed) {
    // The delegate is built anew, so it must name the same object and method as the one added in
    // OnBringIn to be matched. Left in place, it would be added again the next time the page is
    // brought in.
    if (engine::InputField* input = inputField.Get())
        input->OnEndEdit().Remove(engine::Delegate<void(const std::string&)>(this, &PopPage_DeclareWarFee::OnEndEdit));
    AbstractPage::OnDismiss(destroyed);
}

// Needs the region's row, its record and the price rule of its level; if one of them is absent, it
// logs a warning and hides the page before the bounds are touched.
void PopPage_DeclareWarFee::Fill() {
    const auto rules = Zarn::CfgDataCollection::GetTerritoryCfgData();
    const auto row = rules->GetTerritoryCfgItem(regionId);
    const auto record = Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>()->GetTerritoryRegionRecord(regionId);
    const Zarn::BidPriceCfgItem* price = row ? rules->GetBidPriceCfgItem(row->level) : nullptr;
    if (row == nullptr || record == nullptr || price == nullptr) {
        engine::Log::Warning("no region " + std::to_string(regionId) + " to declare war on");
        Hide(true);
        return;
    }
    // The same week goes to the price, bidder and count lookups, so that the three describe one
    // round of bidding.
    const std::int32_t week = Zarn::TerritoryProfile::GetThisWeekBidSeq();
    const std::int32_t current = record->GetCurrentBidPrice(week);
    // With a base price of 100 and a step of 20, a region without a bid opens at 100, and one
    // standing at 150 asks for 170.
    minPrice = current < 1 ? price->basePrice : current + price->addPrice;
    maxPrice = price->maxPrice;
    const bool hasBidder = record->GetCurrentBidder(week) != 0;
    _privateHasBidderProperty.SetValue(hasBidder);
    _privateTeamProperty.SetValue(hasBidder ? record->BidderTeamName.value_or("")
                                            : Zarn::LanguageManager::GetValue("Null"));
    _privateTeamAvatarProperty.SetValue(hasBidder ? std::to_string(record->BidderTeamAvatar) : "");
    _privatePreCostProperty.SetValue(current);
    const std::int32_t bids = record->GetCurrentBidCnt(week);
    _privateBidNumberProperty.SetValue(
        bids != 0 ? Zarn::LanguageManager::GetValue("BidNumber", Zarn::LanguageManager::GetRT(bids, "color", "#FFFFFF"))
                  : "");
    _privateDeclareDesProperty.SetValue(
        Zarn::LanguageManager::GetValue("RequireMoreDeclarationCost", price->basePrice, price->addPrice));
    // The rule gives the first bid's least and the step; once a squadron has bid, the least bid
    // it leads to is said outright.
    _privateFeeNoticeProperty.SetValue(hasBidder ? LeastBidNotice(minPrice) : "");
    _privateOwnMoneyProperty.SetValue(TeamMoney());
    // Comes last because it checks against the bounds set above. An opening offer within them
    // leaves the notice just written alone.
    SetCost(minPrice);
}

// The upper bound is checked second and so wins if the two cross. With a standing bid of 990, a
// step of 20 and a maximum of 1000, minPrice is 1010: the amount is raised to 1010, cut back to
// 1000, and the notice ends up naming the upper limit.
void PopPage_DeclareWarFee::SetCost(std::int32_t value) {
    // A refusal names the bound the amount was kept at, in the line above the amount: a floating
    // tip would rise over the button that declares.
    if (value < minPrice) {
        _privateFeeNoticeProperty.SetValue(LeastBidNotice(minPrice));
        value = minPrice;
    }
    if (value > maxPrice) {
        value = maxPrice;
        _privateFeeNoticeProperty.SetValue(
            Zarn::LanguageManager::GetValue("DeclarationFeeUpperLimit", Zarn::NumberText::Count(maxPrice)));
    }
    _privateCurCostProperty.SetValue(value, true);
    if (engine::InputField* input = inputField.Get())
        input->SetTextWithoutNotify(std::to_string(value));
    // Read afresh on each change of the amount, so the balance and the shortage below follow the
    // profile as it stands now.
    const std::int32_t money = TeamMoney();
    _privateOwnMoneyProperty.SetValue(money);
    if (money < value) {
        const float perDiamond = Zarn::CfgDataCollection::Get<Zarn::MiscCfgData>()->DM_TeamMoney();
        // Rounded up so that the diamonds cover the whole shortage: 300 missing at 40 per diamond
        // is 7.5, shown as 8. A rate of zero or less gives 0 instead of a division.
        const auto diamonds =
            perDiamond > 0 ? static_cast<std::int32_t>(std::ceil((value - money) / static_cast<double>(perDiamond)))
                           : 0;
        _privateExchangeDiamondProperty.SetValue(
            Zarn::LanguageManager::GetValue("LegionCashNotEnough", diamonds, "Diamond_Big", "0.25"));
    } else {
        _privateExchangeDiamondProperty.SetValue("");
    }
}

// Stepping below minPrice is caught in SetCost, which puts the amount back and shows the least
// bid.
void PopPage_DeclareWarFee::OnSubCnt() {
    SetCost(CurCost() - PerUnitStep);
}

void PopPage_DeclareWarFee::OnAddCnt() {
    SetCost(CurCost() + PerUnitStep);
}

void PopPage_DeclareWarFee::OnEndEdit(const std::string& text) {
    // An empty or overlong entry falls back on the amount offered so far.
    SetCost(engine::NumberParse::TryParseInt32(text).value_or(CurCost()));
}

void PopPage_DeclareWarFee::OnTapDeclare() {
    // Holds when the least bid has risen above maxPrice, so that no amount is acceptable; running
    // SetCost again brings the reason back into the notice, and nothing is sent.
    if (CurCost() < minPrice) {
        SetCost(CurCost());
        return;
    }
    // Copied before the purchase starts, so the bid carries the region and amount that were
    // tapped, even if the page's own values change before the callback runs.
    const std::int32_t region = regionId;
    const std::int32_t cost = CurCost();
    Zarn::PurchaseWorkflow::Inst().StartPurchase(Zarn::ResCost("moneyT", cost), [this, region, cost] {
        const auto profile = Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>();
        const std::int32_t team = Zarn::UserProfile::Inst().TeamId();
        // Counted before the bid is sent, so the reply can take off exactly this one whether or
        // not the profile has counted it by then.
        const std::int32_t before = profile->BidTerritoryCount(team);
        auto call = Zarn::TerritoryProfile::BidTerritory(region, cost);
        Hide(true);
        // The reply handler captures plain values and not the page, which has already been told to
        // hide by the time an answer arrives.
        Zarn::AsyncRPCExtensions::OnRequestCompleted(
            std::move(call), [region, before](const Zarn::JsonRPCResult& reply) {
                // Tested ahead of Success, so a reply that carries a status code gets the tip for
                // that code and not the general refusal.
                if (const engine::Value* error = reply.TryGetValue("#Error")) {
                    TerritoryInfoPage::ShowDeclareTips(static_cast<TerritoryInfoPage::DeclareStatus>(error->ToInt32()));
                    return;
                }
                if (!reply.Success()) {
                    // Refusals of the server's own, such as a closed war, say why in their own words.
                    ShowTeamRefusal(reply);
                    return;
                }
                // With a limit of 3 and one earlier bid, 3 - 1 - 1 leaves 1 and the tip names it;
                // after two earlier bids nothing is left and the plain success tip is shown.
                const std::int32_t left = Zarn::CfgDataCollection::GetTerritoryCfgData()->BidCntLimit() - before - 1;
                if (left < 1)
                    WhiteTip("DeclarationSuccessful");
                else
                    WhiteTip("DeclarationSuccessfulTip", {std::to_string(left)});
                Zarn::GameAnalysis::GA_Bid(region);
            });
    });
}

} // namespace ZarnGUI
