/*
 * Fills the invitation page's tabs from the friend, team and recent match lists and sends
 * invitations for the group the page was opened with. Opening a tab stores its index, merges fresh
 * source data into that tab's cached records, sorts them and writes them into the rows. Two
 * repeating timers then keep the shown rows current: one rebuilds the tab when an online state
 * changes, the other counts the cool-downs. Send times are kept by player id, apart from the
 * records, so one cool-down holds for a player in whichever tab he appears.
 */
#include "game/social/invite/pop_page_invite.h"

#include "engine/base/log.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/realtime/groups/group.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/groups/online_state_mgr.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>
#include <cmath>

namespace ZarnGUI {

namespace {

using Zarn::Realtime::GroupMgr;

constexpr const char* kTitleKeys[] = {"InviteFriends", "InviteTeammates", "InviteRecentMatchedPlayers"};
constexpr const char* kOnlineRefresh = "InviteOnlineRefresh";
constexpr const char* kCoolDownRefresh = "InviteCoolDownRefresh";
constexpr float kOnlineRefreshSeconds = 1.0f;
constexpr float kCoolDownRefreshSeconds = 0.1f;
constexpr std::int32_t kOfflineOrder = 4;
// The friend list's bit of "RequestUpdateFriendSys".
constexpr std::int32_t kFriendListPart = 1;

// The fraction of a second is cut off; send times and cool-downs are counted in these whole server
// seconds.
std::int64_t Now() {
    return static_cast<std::int64_t>(Zarn::TimeManager::InstAC()->ServerTimestamp());
}

// Without the config the interval is 0, which means no cool-down at all.
std::int32_t InviteInterval() {
    const auto misc = Zarn::CfgDataCollection::GetMiscCfgData();
    return misc ? misc->InviteInterval() : 0;
}

// State 0 sorts as 4 and so falls behind states 1 to 3, while the raw number would put it first.
std::int32_t DisplayOrder(std::int32_t online) {
    return online == 0 ? kOfflineOrder : online;
}

} // namespace

void PopPage_Invite::SortForDisplay(Records& records) {
    // Equal records keep their order: the earlier one wins the tie.
    std::map<const InviteItem::Cache*, std::size_t> before;
    // std::sort does not keep the order of equal elements, so the starting positions are noted by
    // record address before anything moves.
    for (std::size_t i = 0; i < records.size(); ++i)
        before[records[i].get()] = i;
    // For example, A (state 0, 900 medals), B (state 1, 100) and C (state 1, 300) come out as C,
    // B, A: the state decides before the medals do.
    std::sort(records.begin(), records.end(), [&before](const auto& a, const auto& b) {
        if (DisplayOrder(a->Online) != DisplayOrder(b->Online))
            return DisplayOrder(a->Online) < DisplayOrder(b->Online);
        if (a->VsPoint != b->VsPoint)
            return a->VsPoint > b->VsPoint;
        return before[a.get()] < before[b.get()];
    });
}

void PopPage_Invite::OnBringIn() {
    _groupId = Param.TryGet<std::string>("Group");
    _camp = static_cast<Zarn::Camp>(Param.TryPopGet<std::int32_t>("Camp", 0));
    const std::int32_t single = Param.TryPopGet<std::int32_t>("SingleInvite", kAllTabs);
    _privateSingleInviteProperty.SetValue(single);
    // The range check guards the index into kTitleKeys; kAllTabs, the default, gives an empty
    // title.
    _privateTitleProperty.SetValue(
        single >= 0 && single < kAllTabs ? Zarn::LanguageManager::GetValue(kTitleKeys[single]) : std::string());
    _privateItemList.OnItemSelect.Add({this, &PopPage_Invite::OnInvite});
    // Asked for once in the life of the page object, since the flag is not reset on dismissal, and
    // only when the page opens with all tabs.
    if (single == kAllTabs && !_recentRequested) {
        _recentRequested = true;
        if (const auto friends = Zarn::FriendSysProfile::Inst())
            friends->RequestRecentMatchList();
    }
    // Friends level up between visits: their rows are read anew, and the list redrawn when it comes.
    Zarn::Messenger<>::AddListener("FriendMyListUpdate", {this, &PopPage_Invite::RefreshList});
    if (const auto friends = Zarn::FriendSysProfile::Inst())
        friends->RequestUpdateFriendSys(kFriendListPart);
    // Any value other than 1 or 2, kAllTabs included, starts on the friends tab.
    OpenTab(single == 2 ? InviteType::Recent : single == 1 ? InviteType::TeamMember : InviteType::Friend);
    InvokeRepeating(kOnlineRefresh, 0.0f, kOnlineRefreshSeconds, [this] { RefreshOnlineStates(); });
    InvokeRepeating(kCoolDownRefresh, 0.0f, kCoolDownRefreshSeconds, [this] { RefreshCoolDowns(); });
}

// Undoes what OnBringIn registered, with the same object and method pairs. The page object can be
// shown again, so a listener or timer left behind would be doubled then. The records and send
// times are left alone on purpose.
void PopPage_Invite::OnDismiss(bool destroyed) {
    _privateItemList.OnItemSelect.Remove({this, &PopPage_Invite::OnInvite});
    Zarn::Messenger<>::RemoveListener("FriendMyListUpdate", {this, &PopPage_Invite::RefreshList});
    CancelInvoke(kOnlineRefresh);
    CancelInvoke(kCoolDownRefresh);
    Param = PageParam();
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_Invite::OpenTab(InviteType type) {
    _privateTabIndexProperty.SetValue(static_cast<std::int32_t>(type));
    RefreshList();
}

// Works on whichever tab is current, so the friend list message and the online check can both call
// it without knowing the tab.
void PopPage_Invite::RefreshList() {
    const auto type = static_cast<InviteType>(TabIndex());
    UpdateCache(type);
    ShowTab(type);
}

std::vector<InviteItem::Cache> PopPage_Invite::SourceOf(InviteType type) const {
    std::vector<InviteItem::Cache> source;
    const auto friends = Zarn::FriendSysProfile::Inst();
    const auto exp = Zarn::CfgDataCollection::GetExpCfgData();
    // Friends and recent players carry experience, which is turned into a level here, or 1 when
    // the table is missing. Team members below already carry their level.
    const auto fromList = [&](const Zarn::FriendSysProfile::FriendList& list) {
        for (const auto& player : list)
            if (player)
                source.emplace_back(player->id, exp ? exp->GetLevel(player->Exp) : 1,
                                    Zarn::RankEtcCfgData::GetMedal(player->Medal), player->UserAlias);
    };
    switch (type) {
    case InviteType::Friend:
        if (friends)
            fromList(friends->GetFriendList());
        break;
    case InviteType::TeamMember:
        if (Zarn::UserProfile::Inst().InTeam())
            for (const auto& [memberId, member] : Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->TeamMembers)
                source.emplace_back(memberId, member.Level, Zarn::RankEtcCfgData::GetMedal(member.VSPoint),
                                    member.UserAlias);
        break;
    case InviteType::Recent:
        if (friends)
            fromList(friends->GetRecentMatchList());
        break;
    }
    return source;
}

// Rebuilds the tab's records in the order of the source. A player already known keeps his record
// object, and with it his cool-down; one who has left the source drops out of the cache. An empty
// source therefore empties the tab.
void PopPage_Invite::UpdateCache(InviteType type) {
    Records& records = _cache[type];
    const std::int32_t me = Zarn::UserProfile::Inst().id();
    Records fresh;
    for (const InviteItem::Cache& record : SourceOf(type)) {
        if (record.Id == me)
            continue;
        const auto known =
            std::find_if(records.begin(), records.end(), [&](const auto& cached) { return cached->Id == record.Id; });
        // Update() also reads the online state again, so the sort below works with current states.
        // A new record has read its own on construction.
        if (known != records.end()) {
            (*known)->Update(record);
            fresh.push_back(*known);
        } else {
            fresh.push_back(std::make_shared<InviteItem::Cache>(record));
        }
    }
    SortForDisplay(fresh);
    records = std::move(fresh);
}

void PopPage_Invite::ShowTab(InviteType type) {
    const Records& records = _cache[type];
    _privateNoDataProperty.SetValue(records.empty());
    if (records.empty()) {
        const bool inTeam = Zarn::UserProfile::Inst().TeamId() != 0;
        const char* key = type == InviteType::Friend       ? "NoFriends"
                          : type == InviteType::TeamMember ? (inTeam ? "NoTeammates" : "NotJoinTeam")
                                                           : "DisplayRecentMatchedPlayers";
        _privateTipsProperty.SetValue(Zarn::LanguageManager::GetValue(key));
    }
    int index = 0;
    for (const auto& record : records) {
        if (record->Id == Zarn::UserProfile::Inst().id())
            continue;
        auto row = Zarn::UIBindingHelper::GetItem(index, _privateItemList);
        // Set before SetUp(), which derives the odd or even look of the row from it.
        row->PositionIndex = index;
        row->SetUp(record);
        ++index;
    }
    // The index now equals the number of rows filled, because skipped records do not advance it;
    // rows beyond it belong to an earlier, longer list.
    PageHepler::RemoveMoreoutItem(index, &_privateItemList);
    // SetUp() does not touch the cool-down, so it is filled in at once instead of at the next
    // timer run.
    RefreshCoolDowns();
}

void PopPage_Invite::RefreshOnlineStates() {
    // Compares only the rows on show. A difference rebuilds the whole tab, because a changed state
    // can also move the player to another place in the list.
    if (OnlineStatusHelper::HasAnyOnlineStatusChanged(_privateItemList.Items()))
        RefreshList();
}

void PopPage_Invite::RefreshCoolDowns() {
    const std::int64_t now = Now();
    const std::int32_t interval = InviteInterval();
    for (const auto& row : _privateItemList.Items()) {
        const auto sent = _sentAt.find(row->PlayerId());
        if (sent == _sentAt.end()) {
            row->SetInviteCD(0);
            continue;
        }
        // With an interval of 30 and a send time of 1000, the row shows 18 at 1012; at 1030
        // nothing is left and the entry goes.
        const std::int64_t left = interval - (now - sent->second);
        if (left > 0) {
            row->SetInviteCD(static_cast<std::int32_t>(left));
            if (row->Info)
                row->Info->SetInviteCd(static_cast<std::int32_t>(left));
        } else {
            row->SetInviteCD(0);
            // Erasing here does not disturb the loop, which walks the rows and not the map.
            // Entries of players without a row stay, and Invite() checks their age itself.
            _sentAt.erase(sent);
        }
    }
}

Zarn::Realtime::Group* PopPage_Invite::TargetGroup() const {
    if (!GroupMgr::Exist() || !GroupMgr::Inst()->CurrentGroup)
        return nullptr;
    Zarn::Realtime::Group* group = GroupMgr::Inst()->CurrentGroup.get();
    // The player may have changed groups since the page opened; then there is no target and
    // nothing is sent.
    return group->Id == _groupId ? group : nullptr;
}

void PopPage_Invite::OnInvite(std::shared_ptr<Zarn::ItemContext> item) {
    // Taps on offline players, state 0, send nothing.
    if (const auto row = std::dynamic_pointer_cast<InviteItem>(item); row && row->IsOnline() != 0)
        Invite(row->PlayerId());
    _privateItemList.Select(nullptr);
}

void PopPage_Invite::Invite(std::int32_t playerId) {
    const auto sent = _sentAt.find(playerId);
    // Checked against the send time and not the number in the row, which is only as fresh as the
    // last timer run.
    if (sent != _sentAt.end() && sent->second != 0 && Now() - sent->second < InviteInterval()) {
        TipsMgr::Inst()->Create("SendInvitationLaterTip", engine::Color::Clear());
        return;
    }
    // Looked up before the send time is written, so a tap without a valid group starts no
    // cool-down.
    const Zarn::Realtime::Group* group = TargetGroup();
    if (group == nullptr)
        return;
    // A failed invitation holds the cool-down too, so that a refused request is not sent again
    // and again.
    _sentAt[playerId] = Now();
    const Zarn::UserProfile& me = Zarn::UserProfile::Inst();
    // The arguments go by position, so their order matters. The reply handler captures nothing of
    // the page and can run after it was dismissed.
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::Client::Request("ChatLogic:SendBattleInviteMsg",
                              {engine::Value(std::string(GroupMgr::LobbyName)), engine::Value(group->Id),
                               engine::Value(group->GameMode), engine::Value(group->ActMode),
                               engine::Value(group->IsFriendlyBattle), engine::Value(static_cast<std::int32_t>(_camp)),
                               engine::Value(me.UserAlias()), engine::Value(me.UserAvatar()), engine::Value(playerId)}),
        [](const Zarn::JsonRPCResult& reply) {
            if (reply.Success())
                TipsMgr::Inst()->Create("SentSuccessfully", engine::Color::Clear());
            else
                engine::Log::Error("SendBattleInviteMsg: " + reply.ErrorMsg().value_or(""));
        });
}

} // namespace ZarnGUI
