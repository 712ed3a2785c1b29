/*
 * Asks the server for recommended teams, and turns both recommendation and search replies into
 * stored records that it then broadcasts. Each reply is loaded into a list shared with the
 * listeners, the count is updated, and only then is the event sent, so a listener sees list and
 * count in step. The search request itself is sent by the search page, which hands its successful
 * reply to `UpdateSearchTeamResult`.
 */
#include "game/teams/search/team_search_result_mgr.h"

#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/core/base/messenger.h"
#include "game/net/client.h"
#include "game/net/json_rpc_result.h"
#include "game/teams/team_leaderboard.h"

#include <exception>

namespace Zarn {
namespace {

constexpr const char* kSearchKey = "SearchTeams";
constexpr const char* kRecommendKey = "CanJoinTeams";
constexpr const char* kSearchEvent = "UpdateSearchTeamResult";
constexpr const char* kRecommendEvent = "UpdateCanJoinedTeamsResult";

using Announce = Messenger<std::shared_ptr<const TeamRecords>, std::int32_t>;

} // namespace

void TeamSearchResultMgr::Construct() {
    GetGameObject().SetName("TeamSearchResultMgr");
}

void TeamSearchResultMgr::GetCanJoinedTeams() {
    const double now = engine::Time::RealTimeSinceStartup();
    // The end of the interval still counts as inside: after a request at second 10, a call at 70
    // reuses the stored list and one at 70.5 asks again.
    if (now <= _lastRecommendTime + ReuseInterval) {
        Announce::Broadcast(kRecommendEvent, _recommendedTeams, _recommendedCount);
        return;
    }
    // A failed request counts too: within the interval the stored list is shown instead.
    _lastRecommendTime = now;
    // The reply may come after this component is gone; the reference then yields null and the
    // reply is dropped.
    const engine::Ref<TeamSearchResultMgr> self(*this);
    AsyncRPCExtensions::OnRequestSuccess(Client::BlockedRequest("TeamLogic:GetCanJoinedTeams"),
                                         [self](const JsonRPCResult& reply) {
                                             if (TeamSearchResultMgr* mgr = self.Get())
                                                 mgr->UpdateCanJoinedTeamsResult(reply);
                                         });
}

void TeamSearchResultMgr::ResetLastTime() {
    _lastRecommendTime = -ReuseInterval;
}

void TeamSearchResultMgr::UpdateSearchTeamResult(const JsonRPCResult& reply) {
    _searchResultCount = LoadTeamLists(reply.TryGetValue(kSearchKey), *_searchResults);
    Announce::Broadcast(kSearchEvent, _searchResults, _searchResultCount);
}

void TeamSearchResultMgr::UpdateCanJoinedTeamsResult(const JsonRPCResult& reply) {
    _recommendedCount = LoadTeamLists(reply.TryGetValue(kRecommendKey), *_recommendedTeams);
    Announce::Broadcast(kRecommendEvent, _recommendedTeams, _recommendedCount);
}

// Valid records fill the slots from 0 without gaps, since the first unusable team ends the load:
// if the fourth of seven is short, the count is 3. A missing list returns 0 and leaves the old
// records in their slots, so readers must go by the count.
std::int32_t TeamSearchResultMgr::LoadTeamLists(const engine::Value* lists, TeamRecords& records) {
    const std::shared_ptr<engine::ValueList> teams = lists != nullptr ? lists->AsList() : nullptr;
    if (!teams)
        return 0;
    std::int32_t loaded = 0;
    for (const engine::Value& team : *teams) {
        // Checked before the slot is touched, so the list never grows: 120 teams for 100 slots
        // load 100.
        if (static_cast<std::size_t>(loaded) >= records.size())
            break;
        const std::shared_ptr<engine::ValueList> fields = team.AsList();
        if (!fields)
            break;
        try {
            if (std::shared_ptr<TeamLeaderboard>& record = records[loaded])
                record->UpdateFrom(*fields);
            else
                record = std::make_shared<TeamLeaderboard>(*fields);
        } catch (const std::exception&) {
            // A short record is half overwritten; it and those after it are not shown.
            break;
        }
        ++loaded;
    }
    return loaded;
}

} // namespace Zarn
