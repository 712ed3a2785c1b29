/*
 * Runs the team chest page and its help page. While the page is open for a team member, one timer
 * updates the chest and its hint each second, and another compares online states. A routine fills
 * the member lists over several frames, ranked members first and the rest after them; the second
 * timer restarts it when a state changes. Dismissal stops the routine and both timers. The help
 * page gets the current chest level as a parameter and marks the matching box.
 */
#include "game/teams/chest/team_chest.h"

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/chests/chest_workflows.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/realtime/groups/online_state_mgr.h"
#include "game/realtime/groups/online_status_helper.h"
#include "game/teams/chest/team_chest_model.h"
#include "game/teams/hub/grid_rect_size.h"
#include "game/teams/pvp_bonus/team_chest_reward_cfg_data.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_cfg_data.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_profile.h"
#include "game/teams/team_member.h"
#include "game/teams/team_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/rule_tips.h"
#include "game/ui/widgets/layout/custom_button.h"

#include <algorithm>
#include <vector>

namespace ZarnGUI {

namespace {

using Zarn::LanguageManager;
using Zarn::ProfileMgr;
using Zarn::TeamPvpBonusProfile;

constexpr const char* kUpdateChest = "UpdateTeamChest";
constexpr const char* kRefreshOnline = "RefreshPerSec";
/// The first places show their medal icon instead of their number.
constexpr std::int32_t kPlacesWithIcons = 3;

// Gives 0 while there is no TimeManager; a positive VIP end then counts as still running.
double Now() {
    return Zarn::TimeManager::Inst() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
}

} // namespace

// Fills what both lists share. It also writes the star text from the kills, so a caller that wants
// another text must set it afterwards. The position and whether the row is the player's own choose
// the background.
void TeamChestMemberItem::SetupModel(const Zarn::TeamMember& member, std::int32_t kills, std::int32_t position) {
    PlayerId = member.id;
    _privateUserAliasProperty.SetValue(member.UserAlias);
    _privateTeamTitleProperty.SetValue(Zarn::LocalizeUtils::GetTeamTitle(member.TeamTitle));
    _privateStarProperty.SetValue(std::to_string(kills));
    _privateLevelProperty.SetValue(member.Level);
    _privateBKGSpriteProperty.SetValue(
        Zarn::UIDataUtils::GetRankItemBKGIcon(position, member.id == Zarn::UserProfile::Inst().PlayerId()));
    _privateIsOnlineProperty.SetValue(Zarn::Realtime::OnlineStateMgr::GetOnlineIntState(member.id));
    const bool vip = Now() < static_cast<double>(member.Vip);
    _privateIsVipProperty.SetValue(vip);
    _privateAliasTypeProperty.SetValue(PageHepler::GetAliasType(vip, member.HasSeasonManualPrivilege));
}

// False means that there is no bonus or the player cannot receive it, and nothing was started.
// True means only that the opening workflow was started; the bonus is requested from the callback
// given to it.
bool Team_Chest::TryOpenTeamChest() {
    const auto bonus = ProfileMgr::Get<TeamPvpBonusProfile>();
    if (!bonus->HasTeamPvpBonus() || !bonus->IsPlayerCanReceive())
        return false;
    Zarn::ChestWorkflows::Workflow_OpenChestReward(kTeamChestId,
                                                   [] { ProfileMgr::Get<TeamPvpBonusProfile>()->RecieveBonus(); }, {});
    return true;
}

void Team_Chest::OnBringIn() {
    _privateInTeamProperty.SetValue(Zarn::UserProfile::Inst().InTeam());
    if (scroll)
        scroll->SetVerticalNormalizedPosition(1.0f);
    // A player without a team gets neither the timers nor the list routine.
    if (!InTeam())
        return;
    InvokeRepeating(kUpdateChest, 0.0f, 1.0f, [this] { UpdateTeamChest(); });
    _memberRoutine = StartRoutine(UpdateMemberList());
    InvokeRepeating(kRefreshOnline, 0.0f, 1.0f, [this] { RefreshPerSec(); });
}

// The list may still be filling, one row a frame, when the page goes; the routine and the timers
// use this page, so they are stopped first.
void Team_Chest::OnDismiss(bool destroyed) {
    StopAllRoutines();
    CancelInvoke(kUpdateChest);
    CancelInvoke(kRefreshOnline);
    AbstractPage::OnDismiss(destroyed);
}

// Runs every second. The button's tween is switched off first and on again only if the chest is
// ready, so it ends by itself once the chest leaves that state.
void Team_Chest::UpdateTeamChest() {
    if (boxButton)
        boxButton->hasTween = false;
    const auto bonus = ProfileMgr::Get<TeamPvpBonusProfile>();
    const auto windows = Zarn::CfgDataCollection::GetTextCfg<Zarn::TeamPvpBonusCfgData>();
    const TeamChestView chest = TeamChestView::Now();
    _privateTeamChestTotalStarStrProperty.SetValue(LanguageManager::GetValue("StarMedalSum") +
                                                   LanguageManager::GetLanguageSpace() +
                                                   std::to_string(chest.totalKills));
    const std::int32_t cap = windows->KillsLimitPerDay();
    if (chest.windowState == Zarn::TeamPvpBonusCfgData::State_Close) {
        // Between the weeks the chest is ready only for a member who may still open it; for the
        // others it is closed, and the line under it says so as its title does.
        const char* key = chest.state == TeamChestView::kReady ? "PvpTeamChestLimitHint2" : "PvpTeamChestLimitHint3";
        _privatePvpTeamChestLimitHintProperty.SetValue(LanguageManager::GetValue(key, cap));
    } else {
        const std::int32_t today = bonus->GetKillsThisDay();
        // The hint shows the smaller of the two numbers: with 4 kills for the player and 7 for the
        // day it shows 4.
        const std::int32_t mine = bonus->GetTeamMemberKills(Zarn::UserProfile::Inst().PlayerId());
        _privatePvpTeamChestLimitHintProperty.SetValue(
            LanguageManager::GetValue("PvpTeamChestLimitHint", cap, std::min(mine, today)));
    }
    _chest.Show(chest, false);
    if (chest.state == TeamChestView::kReady && boxButton)
        boxButton->hasTween = true;
}

// Splits the members by whether they can take part, sorts the first group by kills, then fills
// both lists. The routine can be stopped at a frame wait and started anew, so it writes every row
// from the beginning each time.
engine::Routine Team_Chest::UpdateMemberList() {
    const auto team = ProfileMgr::Get<Zarn::TeamProfile>();
    const auto bonus = ProfileMgr::Get<TeamPvpBonusProfile>();
    // These pointers lead into the team profile's own members. They stay good because the routine
    // does not pause before the copies below are made.
    std::vector<const Zarn::TeamMember*> eligible;
    std::vector<const Zarn::TeamMember*> idle;
    for (const auto& [id, member] : team->TeamMembers)
        (TeamPvpBonusProfile::IsMemberCanParticipate(&member) ? eligible : idle).push_back(&member);
    const auto kills = [&](const Zarn::TeamMember* member) { return bonus->GetTeamMemberKills(member->id); };
    // Most kills first. The comparison must stay strict, as the sort requires; members with equal
    // kills have no guaranteed order.
    std::ranges::sort(eligible, [&](auto* a, auto* b) { return kills(a) > kills(b); });
    // The ids are copied: the team may be reloaded between two frames of the filling.
    std::vector<std::pair<Zarn::TeamMember, std::int32_t>> ranked;
    // The kills are stored beside each copy, so the numbers shown match the order even if the
    // bonus profile changes during the filling.
    for (const Zarn::TeamMember* member : eligible)
        ranked.emplace_back(*member, kills(member));
    std::vector<Zarn::TeamMember> others;
    for (const Zarn::TeamMember* member : idle)
        others.push_back(*member);

    // The ranked rows fill one a frame, the others all at once after them.
    int place = 0;
    for (const auto& [member, memberKills] : ranked) {
        const auto item = Zarn::UIBindingHelper::GetItem(place, _privateJoinList);
        // Turns the index from 0 into a place from 1: the first member uses item 0 and gets rank
        // 1. After the loop it equals the number of ranked rows.
        ++place;
        item->SetStar(std::to_string(memberKills));
        item->SetRank(place);
        // A medal only for a place earned with stars; a member without any keeps his number.
        const bool medal = place <= kPlacesWithIcons && memberKills > 0;
        // Text and icon exclude each other: place 2 with 5 kills has the icon and no number, place
        // 2 with 0 kills has "2" and no icon.
        item->SetRankStr(medal ? std::string() : std::to_string(place));
        item->SetRankIcon(medal ? Zarn::UIDataUtils::GetRankIcon(place) : std::string());
        item->SetupModel(member, memberKills, place);
        co_await engine::NextFrame{};
    }
    // Waits until the rows are filled, since only then is place the full count; rows left from a
    // longer earlier list are dropped here.
    PageHepler::RemoveMoreoutItem(place, &_privateJoinList);
    _privateJoinSizeProperty.SetValue(CalcLayoutRectSize(layout_Join.Get(), place));
    const int idleCount = static_cast<int>(others.size());
    for (int i = 0; i < idleCount; ++i) {
        const auto item = Zarn::UIBindingHelper::GetItem(i, _privateIdleList);
        // The position goes on from the ranked rows: after 5 of them the first idle member has 5 +
        // 0 + 1 = 6. This affects only the background, as no rank is shown.
        item->SetupModel(others[static_cast<std::size_t>(i)], 0, place + i + 1);
        item->PlayerId = others[static_cast<std::size_t>(i)].id;
        // These follow SetupModel because it has just written "0" as the star text, which an idle
        // row leaves blank.
        item->SetRank(-1);
        item->SetRankStr("");
        item->SetStar("");
    }
    _privateIdleMemberCntProperty.SetValue(idleCount);
    PageHepler::RemoveMoreoutItem(idleCount, &_privateIdleList);
    _privateIdleSizeProperty.SetValue(CalcLayoutRectSize(layout_Idle.Get(), idleCount));
    // Done last, when both lists have their final rows and sizes. Either the child or its
    // RectTransform may be missing, and then the rebuild is left out.
    if (engine::Transform* content = GetTransform().Find(kContentPath))
        if (auto* rect = content->GetGameObject().GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Looks at the participating members only. The running routine is stopped before a new one starts,
// otherwise two would write the same rows on alternating frames.
void Team_Chest::RefreshPerSec() {
    if (Zarn::Realtime::OnlineStatusHelper::HasAnyOnlineStatusChanged(_privateJoinList.Items())) {
        StopRoutine(_memberRoutine);
        _memberRoutine = StartRoutine(UpdateMemberList());
    }
}

void Team_Chest::OnTapTeamChest() {
    TryOpenTeamChest();
}

void Team_Chest::OnTapChestInfo() {
    // The help page reads this "stage" in InitPage to mark the box of the current level.
    const auto param = PageParam::Hash("stage", _chest.TeamChestCurLevel());
    PageMgr::ShowPopPage("PopPage_TeamChestHelp", param.get());
}

void TeamChestBox::SetUp(std::int32_t level, bool current) {
    _privateChestIconProperty.SetValue("Icon_TeamPvpChest");
    _privateLevelProperty.SetValue(LanguageManager::GetValue("Lev", level));
    _privateCurrentBoxVisibleProperty.SetValue(current);
}

// Each reward has a fixed place, gold 0, chips 1 and blueprints 2, so a second call writes to the
// same places.
void TeamChestBox::SetUpReward(std::int32_t gold, std::int32_t chips, std::int32_t blueprints) {
    // The part value of a level is kept in the table but not shown.
    const auto set = [this](int index, const char* icon, std::int32_t amount, const char* nameKey) {
        Zarn::UIBindingHelper::GetItem(index, _privateItemList)
            ->Set(icon, "×" + Zarn::NumberText::Count(amount), LanguageManager::GetValue(nameKey));
    };
    set(0, "RW_Icon_Gold", gold, "CostName_gold");
    set(1, "RW_Icon_Chip", chips, "CostName_XP");
    set(2, "RW_Icon_Blueprint_Gray", blueprints, "Blueprint");
}

void PopPage_TeamChestHelp::OnBringIn() {
    InitPage();
}

// Fills the rule lines and the reward boxes, then cuts each list to the number just written, so
// showing the page again leaves no old entries.
void PopPage_TeamChestHelp::InitPage() {
    currentBoxStage = Param.TryGet<std::int32_t>("stage", 0);
    _privateTitleProperty.SetValue(LanguageManager::GetValue("TeamChest"));
    const auto lines = RuleTipsFactory::SplitLines(RuleTipsFactory::LinesOf("TeamChestIntro"));
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i)
        Zarn::UIBindingHelper::GetItem(i, _privateTextList)->SetMsg(lines[static_cast<std::size_t>(i)]);
    PageHepler::RemoveMoreoutItem(count, &_privateTextList);
    const auto levels = Zarn::CfgDataCollection::GetTextCfg<Zarn::TeamChestRewardCfgData>()->GetCfgList();
    int i = 0;
    for (const auto& [level, row] : levels) {
        const auto box = Zarn::UIBindingHelper::GetItem(i, _privateBoxList);
        ++i;
        // i has already moved on, so it counts boxes from 1: stage 3 marks the third box. The
        // match is by place in the table, not by the level key, and the default stage 0 marks
        // none.
        box->SetUp(level, i == currentBoxStage);
        box->SetUpReward(row.goldAmt, row.chipAmt, row.bpAmt);
    }
    PageHepler::RemoveMoreoutItem(i, &_privateBoxList);
}

} // namespace ZarnGUI
