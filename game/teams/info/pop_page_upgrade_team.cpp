/*
 * Works out the team's next size and its price, shows both and starts the purchase. OnBringIn sets
 * targetNum and cost, and OnTapConfirm uses these stored values, so a bring-in has to come before
 * a confirm. The purchase workflow receives the cost together with a callback to SendUpgrade,
 * which checks the rights, asks the server and, on success, shows a tip and the team page.
 */
#include "game/teams/info/pop_page_upgrade_team.h"

#include "engine/base/log.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/teams/info/pop_page_team.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

constexpr std::int32_t kStep = 10;
/// The one upgrade paid in gold.
constexpr std::int32_t kGoldTarget = 20;
const engine::Color kTipGreen{0.5f, 1.0f, 0.0f, 1.0f};

} // namespace

std::int32_t PopPage_UpgradeTeam::TargetCount(std::int32_t teamCount, std::int32_t maxTeamMembers) {
    // With a maximum of 50, a team of 20 gets 30, one of 45 gets 50 and one of 50 stays at 50. The
    // upper bound is kept at kStep or more because std::clamp is undefined when the upper bound is
    // below the lower.
    return std::clamp(teamCount + kStep, kStep, std::max(kStep, maxTeamMembers));
}

Zarn::ResCost PopPage_UpgradeTeam::PriceFor(std::int32_t target, std::int32_t gold, std::int32_t diamonds) {
    // The target decides, not the present size: going from 10 to 20 costs gold, from 20 to 30
    // diamonds.
    return target == kGoldTarget ? Zarn::ResCost("gold", gold) : Zarn::ResCost("diamond", diamonds);
}

void PopPage_UpgradeTeam::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("UpgradeTeamTitle"));
}

void PopPage_UpgradeTeam::OnBringIn() {
    const auto misc = Zarn::CfgDataCollection::Get<Zarn::MiscCfgData>();
    targetNum = TargetCount(PopPage_Team::OwnTeam()->TeamCount, misc->MaxTeamMembers());
    // Needs targetNum from the line above, since the currency depends on it.
    cost = PriceFor(targetNum, misc->UpgradeTeamGold(), misc->UpgradeTeamDiamond());
    _privateCostIconProperty.SetValue(cost.CostType == "gold" ? "Icon_Gold" : "Icon_Diamond");
    _privateCostValProperty.SetValue(cost.CostValue);
    _privateMoneyEnoughProperty.SetValue(Zarn::ResHelper::IsResEnough(cost, false));
    // The question names the size now and the size bought, and the price stands beside what he holds.
    _privateMsgProperty.SetValue(
        Zarn::LanguageManager::GetValue("UpgradeTeamGrow", PopPage_Team::OwnTeam()->TeamCount, targetNum));
    _privateHeldProperty.SetValue(Zarn::LanguageManager::GetValue(
        "UpgradeTeamHeld", Zarn::NumberText::Count(Zarn::ResHelper::GetResAmount(cost.CostType))));
}

void PopPage_UpgradeTeam::OnTapConfirm() {
    // The callback captures a copy of the number instead of the page, so it does not depend on the
    // page, which is hidden right after the purchase starts.
    const std::int32_t target = targetNum;
    Zarn::PurchaseWorkflow::Inst().StartPurchase(cost, [target] { SendUpgrade(target); });
    Hide(true);
}

void PopPage_UpgradeTeam::SendUpgrade(std::int32_t target) {
    const auto team = PopPage_Team::OwnTeam();
    // The rights are checked when the request is about to go out, as the player's team or title
    // may have changed since the page was opened.
    if (!Zarn::UserProfile::Inst().InTeam() || !team->CanEditTeam(Zarn::UserProfile::Inst().id())) {
        engine::Log::Warning("you are not in a team or not commander");
        return;
    }
    // The server charges the price with the upgrade; nothing is spent here.
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::Client::BlockedRequest("TeamLogic:UpdateTeamScaleWithNum", {engine::Value(target)}),
        [](const Zarn::JsonRPCResult&) {
            // The record is fetched again after the reply, so the tip names the size the team
            // record now holds, not the target that was asked for.
            const auto own = PopPage_Team::OwnTeam();
            TipsMgr::Inst()->Create("TeamExpanded", kTipGreen, {std::to_string(own->TeamCount)});
            PageHepler::ShowMyTeam();
        });
}

} // namespace ZarnGUI
