/*
 * Lists the regions the player's squadron holds, highest information first being what each pays,
 * and lets the player receive the weekly reward of each. The page builds one item per held region
 * from the profiles and config, and each item sends its own receive request. A timer running every
 * second updates the countdown and rebuilds the rows when the week's rewards come out, so the last
 * known state is kept between ticks.
 */
#include "game/world/territory/pages/pop_page_territory_reward.h"

#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/teams/hub/social_team.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/map/map_mgr.h"
#include "game/world/territory/pages/territory_city_page.h"

namespace ZarnGUI {
namespace {

// Starts and cancels the timer by the same name.
constexpr const char* kTimer = "RefreshTimePerSec";
// The digits in the interface cyan, on the countdown's dark plate.
constexpr const char* kCountdownColor = "#3CC8FFFF";

std::shared_ptr<Zarn::TerritoryProfile> Profile() {
    return Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>();
}

} // namespace

// The two flags come from separate sources, so a region can be neither received nor receivable, as
// before the week's rewards are out.
void TerritoryRewardItem::Fill(const Zarn::TerritoryCfgItem& row, bool received, bool canReceive) {
    BindTerritory(row.id);
    FillOutputItems(row, _privateItemList);
    // The seal has its lettering in the picture, so the name is chosen by language:
    // "Join_War_Seal_Received_CN" for Chinese and the EN one for every other language.
    _privateReceiveIconProperty.SetValue(std::string("Join_War_Seal_Received_") +
                                         (Zarn::LanguageManager::IsChinese() ? "CN" : "EN"));
    _privateIsReceivedProperty.SetValue(received);
    _privateCanReceiveProperty.SetValue(canReceive);
    _privateTerritoryNameProperty.SetValue(Zarn::LocalizeUtils::GetTerritoryRegionName(row.id));
    _privateTerritotyLevelProperty.SetValue(
        Zarn::UIDataUtils::FormatRegionDeepClr(row.level, Zarn::LocalizeUtils::GetTerritoryRegionLev(row.level)));
    _privateTerritoryIconProperty.SetValue(Zarn::UIDataUtils::GetCityIcon(row.level));
}

// A tap on a region that cannot be received yet only shows a tip and sends nothing.
void TerritoryRewardItem::OnTapBtn() {
    if (!CanReceive()) {
        TipsMgr::Inst()->Create("NextRewardNotYet", engine::Color::Clear());
        return;
    }
    // Held weakly because the list may drop this item before the reply arrives.
    const std::weak_ptr<TerritoryRewardItem> self = std::static_pointer_cast<TerritoryRewardItem>(shared_from_this());
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::TerritoryProfile::ReceiveTerritoryReward(_regionId), [self](const Zarn::JsonRPCResult&) {
            if (const auto item = self.lock())
                item->_privatePlayAnimProperty.SetValue(true);
            // Done whether or not the item still exists. The flag is worked out again from the
            // profile and not simply cleared, since other regions may still have a reward to
            // receive.
            if (PageMgr::IsPageActive("Social_Team"))
                if (auto* team = dynamic_cast<Social_Team*>(PageMgr::GetExistedPage("Social_Team")))
                    team->SetHasTerritoryReward(Profile()->GetCanReceiveReward() > 0);
        });
}

void PopPage_TerritoryReward::OnCreate() {
    _privateHexagonBGProperty.SetValue(true);
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("EmpireWarReward"));
    _privateNoItemTipProperty.SetValue(Zarn::LanguageManager::GetValue("LegionHasNoTerritory"));
    FollowProfiles(FollowedProfiles::User);
}

void PopPage_TerritoryReward::OnBringIn() {
    // Unknown makes the first tick only record the state: DisplayReward has just run, and a
    // rebuild needs a step from NotYet to Issued.
    _issue = Issue::Unknown;
    DisplayReward();
    InvokeRepeating(kTimer, 0.0f, 1.0f, [this] { RefreshTimePerSec(); });
}

void PopPage_TerritoryReward::OnDismiss(bool destroyed) {
    // The timer callback holds a bare this, so it must not outlast the page's showing.
    CancelInvoke(kTimer);
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_TerritoryReward::DisplayReward() {
    // Without a squadron there are no holdings to look up, so the page only reports that it has no
    // rewards.
    if (!Zarn::UserProfile::Inst().InTeam()) {
        _privateHasRwdProperty.SetValue(false);
        return;
    }
    const std::int32_t team = Zarn::UserProfile::Inst().TeamId();
    const std::int32_t week = Zarn::TerritoryProfile::GetThisWeekBidSeq();
    const auto misc = Zarn::CfgDataCollection::GetMiscCfgData();
    // The limit falls back to 0 when the config is not there.
    _privateTerritoryAmountProperty.SetValue(
        Zarn::NumberText::Ratio(Profile()->OwnTerritoryCount(team), misc ? misc->HoldMaxTerritoryCnt() : 0));
    const auto receivable = Profile()->CanReceivedRwdRegion();
    const auto etc = Zarn::ProfileMgr::Get<Zarn::GameEtcProfile>();
    // Serves as the next item's index and, after the loop, as the number of rows.
    int n = 0;
    for (const auto& row : HeldRegionsByLevel(team)) {
        bool created = false;
        auto item = Zarn::UIBindingHelper::GetItem(n++, _privateItemList, created);
        // Received means the region's last received sequence has reached this week's: with week
        // 12, a stored 12 counts as received and 11 does not.
        item->Fill(*row, etc->GetReceivedTerritoryRewardSeq(row->id) >= week, receivable.contains(row->id));
    }
    _privateHasRwdProperty.SetValue(n > 0);
    // Regions lost since the last fill leave items at the end, which go here.
    PageHepler::RemoveMoreoutItem(n, &_privateItemList);
}

void PopPage_TerritoryReward::RefreshTimePerSec() {
    // Filled in by the call below, which returns both whether the rewards are out and the seconds
    // the countdown shows.
    double seconds = 0.0;
    const Issue now = Zarn::TerritoryProfile::IsRewardProducedThisWeek(seconds) ? Issue::Issued : Issue::NotYet;
    // The rewards have just come out: the rows become receivable.
    if (now == Issue::Issued && _issue == Issue::NotYet)
        DisplayReward();
    // Stored after the comparison, so the rebuild happens on one tick and not on every later one.
    _issue = now;
    _privateTimeTipsProperty.SetValue(
        Zarn::TimeFormatter::FormatTimeByColor(seconds, Zarn::TimeFormatter::TimeUnitType::t1, kCountdownColor));
}

std::int32_t PopPage_TerritoryReward::GetTerritoryLevel(std::int32_t regionId) {
    return TerritoryCityPage::GetTerritoryLevel(regionId);
}

void PopPage_TerritoryReward::OnTapToMap() {
    // Exist is asked first so that Inst is not called without a group manager. A player in a group
    // gets a tip and stays on this page.
    if (Zarn::Realtime::GroupMgr::Exist() && Zarn::Realtime::GroupMgr::Inst()->CurrentGroup) {
        TipsMgr::Inst()->Create("JoinEmpireWarFailedTip", engine::Color::Clear());
        return;
    }
    Hide(true);
    Zarn::MapMgr::EnterMap();
}

} // namespace ZarnGUI
