/*
 * Builds the list of players asking to join the own team and sends the accept or refuse decision
 * to the server. Bring-in and profile updates both run Refresh, which reads the own team's record,
 * sorts its pending entries and rewrites the bound rows by position. A tap on a row goes through
 * Decide to HandleRequestJoinTeam, which checks the rights against the current record before the
 * request goes out. The reply only refreshes achievements or picks a dialog; it removes no row, so
 * the list changes with a later Refresh.
 */
#include "game/teams/info/pop_page_join_team_request.h"
#include "game/core/text/number_text.h"
#include "game/missions/tasks/achievement_profile.h"

#include "engine/base/log.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/social/friends/friend_texts.h"
#include "game/social/profile/player_profile_pool.h"
#include "game/teams/info/pop_page_team.h"
#include "game/teams/team_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ZarnGUI {
// A request.

std::string TeamJoinRequestModel::DialogFor(const std::string& result) {
    static const std::array<std::pair<const char*, const char*>, 3> kDialogs{{
        {"AgreeJoinTeamFailedForProcessed", "RequestProcessed"},
        {"AgreeJoinTeamFailedForTeamCount", "JoinTeamFailed_3"},
        {"AgreeJoinTeamFailedForJoinOtherTeam", "JoinTeamFailed_7"},
    }};
    for (const auto& [answer, dialog] : kDialogs) {
        if (result == answer)
            return dialog;
    }
    // An answer outside the table gives an empty string, which the reply handler takes as "show no
    // dialog".
    return {};
}

void TeamJoinRequestModel::OnTapInfo() {
    Zarn::PlayerProfilePool::ShowPlayerInfo(id, "PopPage_ChatInfo");
}

void TeamJoinRequestModel::OnTapAllow() {
    Decide(1);
}

void TeamJoinRequestModel::OnTapRefuse() {
    Decide(0);
}

void TeamJoinRequestModel::Decide(std::int32_t agree) {
    // The row's flag dates from the last Refresh, so it can be older than the team record that
    // HandleRequestJoinTeam asks.
    if (!CanProcess()) {
        TipsMgr::Inst()->Create("NoHandleRequestPermission", engine::Color::Red());
        return;
    }
    HandleRequestJoinTeam(agree, id);
}

void TeamJoinRequestModel::HandleRequestJoinTeam(std::int32_t agree, std::int32_t requestJoinId) {
    if (!Zarn::UserProfile::Inst().InTeam() || !PopPage_Team::OwnTeam()->CanInvite(Zarn::UserProfile::Inst().id())) {
        engine::Log::Warning("no permission");
        return;
    }
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::Client::BlockedRequest("TeamLogic:HandleRequestJoinTeam",
                                     {engine::Value(agree), engine::Value(requestJoinId)}),
        [](const Zarn::JsonRPCResult& reply) {
            const engine::Value* result = reply.TryGetValue("#HandleRequestJoinTeam");
            // A missing or none value becomes an empty answer, which matches neither the success
            // text nor a table entry, so such a reply ends without a dialog.
            const std::string answer = result != nullptr && !result->IsNone() ? result->ToString() : "";
            if (answer == "AgreeJoinTeamSuccess") {
                Zarn::ProfileMgr::Get<Zarn::AchievementProfile>()->RefreshAchievement();
                return;
            }
            const std::string dialog = DialogFor(answer);
            if (!dialog.empty())
                DialogPage::Show("Info", dialog, "", "OK", {}, true, true);
        });
}

// The pop-up.

std::vector<std::int32_t>
PopPage_JoinTeamRequest::DictionarySort(const std::map<std::int32_t, Zarn::PendingData>& pending) {
    // The map is ordered by player id, so the entries are copied as (time, id) pairs to be sorted
    // by time: player 5 at time 100 and player 7 at time 300 come out as {7, 5}.
    std::vector<std::pair<std::int64_t, std::int32_t>> byTime;
    byTime.reserve(pending.size());
    for (const auto& [playerId, entry] : pending)
        byTime.emplace_back(entry.time, playerId);
    // Keep the strict >: with >= equal times would break the ordering std::sort requires. Equal
    // times may come out in either order, as the id is not compared.
    std::sort(byTime.begin(), byTime.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::int32_t> ids;
    ids.reserve(byTime.size());
    for (const auto& [time, playerId] : byTime)
        ids.push_back(playerId);
    return ids;
}

void PopPage_JoinTeamRequest::OnCreate() {
    FollowProfiles(FollowedProfiles::Team);
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("TeamRequestTitle"));
}

void PopPage_JoinTeamRequest::OnProfileUpdated() {
    Refresh();
}

void PopPage_JoinTeamRequest::OnBringIn() {
    Refresh();
}

void PopPage_JoinTeamRequest::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_JoinTeamRequest::Refresh() {
    // The shared pointer is held through the whole method because `pending` below is a reference
    // into this record.
    const auto team = PopPage_Team::OwnTeam();
    _privateMemberStrProperty.SetValue(Zarn::NumberText::Ratio(team->TeamMemberCount(), team->TeamCount));
    const auto& pending = team->PendingList;
    const std::vector<std::int32_t> ids = DictionarySort(pending);
    const auto ranks = Zarn::CfgDataCollection::Get<Zarn::RankEtcCfgData>();
    // Without a time manager `now` is 0, so an entry with a positive vipTime then counts as VIP.
    const double now = Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
    const bool mayDecide = team->CanEditTeam(Zarn::UserProfile::Inst().id());
    // Cleared first and set again by each row, so it stays false when nobody is waiting.
    _privateHasRequestProperty.SetValue(false);
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
        const Zarn::PendingData& entry = pending.at(ids[i]);
        const auto row = Zarn::UIBindingHelper::GetItem(i, _privateRequestList);
        row->id = ids[i];
        row->SetUserAlias(FriendTexts::PlainName(entry.name));
        row->SetMedal(entry.medal);
        const bool vip = now < static_cast<double>(entry.vipTime);
        row->SetIsVip(vip);
        // The rank is raised to at least 1 before the icon is looked up, so a result of 0 from
        // GetRank shows the icon of rank 1.
        row->SetLeagueIcon(Zarn::UIDataUtils::GetRankSprite(std::max(1, ranks->GetRank(entry.medal))));
        row->SetCanProcess(mayDecide);
        row->SetAliasType(PageHepler::GetAliasType(vip, entry.hasSMPrivilege));
        _privateHasRequestProperty.SetValue(true);
    }
    // Cuts the rows left over from a longer list; with no ids the count is 0 and the list is
    // emptied.
    PageHepler::RemoveMoreoutItem(static_cast<int>(ids.size()), &_privateRequestList);
}

} // namespace ZarnGUI
