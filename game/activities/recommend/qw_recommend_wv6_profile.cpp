/*
 * Holds the player's cross-promotion record, counts the tasks whose reward is ready, sends the
 * claims and builds the invitation link. A reply's JSON reaches LoadRecord, which loads it into
 * the profile that Own() returns; the queries then compare that record with the configured task
 * lists. A claim sends a request but changes no field here, so a task counts as claimed only once
 * a load brings its mark. The link is put together from the signed-in user, the build's settings
 * and the server's base address.
 */
#include "game/activities/recommend/qw_recommend_wv6_profile.h"

#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/device/app_meta_data.h"
#include "game/activities/invite/invite_code.h"
#include "game/chests/chest_workflows.h"
#include "game/core/data/tag_utils.h"
#include "game/core/utils/utils.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/net/server_config.h"
#include "game/platform/analytics/game_analysis.h"

#include <algorithm>

namespace Zarn {
namespace {

std::shared_ptr<QWRecommendWV6CfgData> Table() {
    return CfgDataCollection::GetQWRecommendWV6CfgData();
}

// The reply arrives after this function has returned, when the caller's `task` and `taskId` may be
// gone, so the callback owns a shared copy of the rewards and its own copy of the id. A failed
// reply ends the claim silently: no reward balance and no analytics event. `otherGame` goes only
// to analytics, 1 for the other game's tasks and 0 for this game's.
void Claim(const char* method, const std::string& taskId, const RecommendTaskItem& task, std::int32_t otherGame) {
    const auto rewards = std::make_shared<RewardList>(task.RewardList);
    AsyncRPCExtensions::OnRequestCompleted(Client::Request(method, {engine::Value(taskId), engine::Value("WV6")}),
                                           [rewards, taskId, otherGame](const JsonRPCResult& reply) {
                                               if (!reply.Success())
                                                   return;
                                               ChestWorkflows::Workflow_ShowRewardBalance(*rewards, {});
                                               GameAnalysis::GA_QWRecommendWV6(otherGame, taskId);
                                           });
}

void LoadRecord(const engine::Value& value) {
    QWRecommendWV6Profile::Own()->LoadProfile(UserProfileRoutes::TextOf(value));
}

// Nothing else here names this object: its construction alone ties the reply key to LoadRecord, so
// removing it as unused would cut the record off from the replies.
const UserProfileRoute kRecord("QWRecommendWV6", &LoadRecord);

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again: "a" to "aa" turns "a" into "aa" and stops. `what` must not be empty, because an
// empty string is found at every position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

std::shared_ptr<QWRecommendWV6Profile> QWRecommendWV6Profile::Own() {
    return ProfileMgr::Get<QWRecommendWV6Profile>();
}

// The player list is emptied before the text is checked, the two task maps only after it. Text
// that is absent or no JSON object therefore leaves no recommended players but keeps both maps
// from the previous load. Within a valid object, a missing key leaves its part empty.
void QWRecommendWV6Profile::LoadProfile(const std::optional<std::string>& text) {
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    RecommendPlayers.clear();
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr)
        return;
    if (const engine::Value* players = root->Find("recommendPlayers")) {
        std::vector<std::int32_t> ids;
        if (const auto list = players->AsList())
            for (const engine::Value& id : *list)
                ids.push_back(id.ToInt32());
        RecommendPlayers = std::move(ids);
    }
    Task.clear();
    if (const engine::Value* tasks = root->Find("task"))
        if (const auto dict = tasks->AsDict())
            for (const auto& [id, amount] : *dict)
                Task[id] = amount.ToInt32();
    RecommendTaskRcv.clear();
    if (const engine::Value* received = root->Find("recommendTaskRcv"))
        if (const auto dict = received->AsDict())
            for (const auto& [id, flag] : *dict)
                RecommendTaskRcv[id] = flag.ToInt32();
}

// Stricter than HasReceivedWV6Rwd("t1"), because it also needs a recommended player: with "t1" at
// -1 and an empty player list this returns false while the other returns true.
bool QWRecommendWV6Profile::HasReceiveFirstRwd() const {
    const auto first = Task.find("t1");
    return !RecommendPlayers.empty() && first != Task.end() && first->second < 0;
}

bool QWRecommendWV6Profile::HasReceivedWV6Rwd(const std::string& taskId) const {
    // The record's mark alone: a claimed task of the other game stays claimed whether or not
    // this player has recommended anyone.
    const auto task = Task.find(taskId);
    return task != Task.end() && task->second < 0;
}

// Only the exact value 1 means claimed here, unlike the negative mark in `Task`, and an empty
// player list overrides the mark.
bool QWRecommendWV6Profile::HasReceivedKQ3Rwd(const std::string& taskId) const {
    const auto task = RecommendTaskRcv.find(taskId);
    return !RecommendPlayers.empty() && task != RecommendTaskRcv.end() && task->second == 1;
}

// A claimed task's negative mark has lost its progress, so the target is returned in its place.
// With a target of 5, a stored 3 gives 3, a stored -1 gives 5 and an unknown task gives 0.
// Progress beyond the target is not cut here; a stored 7 gives 7.
std::int32_t QWRecommendWV6Profile::GetWV6TaskAmt(const std::string& taskId, std::int32_t targetAmt) const {
    const auto task = Task.find(taskId);
    if (task == Task.end())
        return 0;
    return HasReceivedWV6Rwd(taskId) ? targetAmt : task->second;
}

std::int32_t QWRecommendWV6Profile::GetWV6CanReceiveCnt() const {
    std::int32_t count = 0;
    for (const RecommendTaskItem& task : Table()->GetAllWV6Task()) {
        // std::clamp needs an upper bound no lower than the lower one, hence the inner max for a
        // negative target. With a target of 5, progress 7 becomes 5 and counts, while 3 does not.
        // A claimed task also reaches its target, so the check for the mark below is what keeps it
        // out.
        const std::int32_t amount =
            std::clamp(GetWV6TaskAmt(task.TaskId, task.TargetAmt), 0, std::max(0, task.TargetAmt));
        if (amount >= task.TargetAmt && !HasReceivedWV6Rwd(task.TaskId))
            ++count;
    }
    return count;
}

std::int32_t QWRecommendWV6Profile::GetKQ3CanReceiveCnt() const {
    std::int32_t count = 0;
    for (const RecommendTaskItem& task : Table()->GetAllRecommendTask()) {
        // Each task is measured against the same number, the count of recommended players: with
        // three players, targets 1 and 3 are reached and 5 is not.
        const std::int32_t amount = std::clamp(GetKQ3TaskAmt(), 0, std::max(0, task.TargetAmt));
        if (amount >= task.TargetAmt && !HasReceivedKQ3Rwd(task.TaskId))
            ++count;
    }
    return count;
}

void QWRecommendWV6Profile::ReceiveWV6TaskReward(const std::string& taskId, const RecommendTaskItem& task) const {
    // The method name is sent to the server letter for letter, so correcting its spelling here
    // alone would call a different method.
    Claim("ZarnGameRecommendLogic:RecevieOtherGameTaskReward", taskId, task, 1);
}

void QWRecommendWV6Profile::ReceiveKQ3TaskReward(const std::string& taskId, const RecommendTaskItem& task) const {
    Claim("ZarnGameRecommendLogic:ReceiveRecommendTaskReward", taskId, task, 0);
}

std::int32_t QWRecommendWV6Profile::CalcConfusePlayerId(std::int64_t playerId) {
    return InviteCode::Confuse(playerId);
}

std::string QWRecommendWV6Profile::GetInviteCode() {
    const std::int32_t confused = CalcConfusePlayerId(UserProfile::Inst().id());
    return confused < 0 ? std::string() : "V2" + TagUtils::Encode(confused, 9);
}

// Every "index" in the base address is replaced, wherever it stands, so "a/index.html" becomes
// "a/invitationpage.html". The query is appended with its own "?", which expects a base address
// without one. The alias is escaped so that a character such as "&" in it cannot split the query.
std::string QWRecommendWV6Profile::GetInvitationUrl() {
    const UserProfile& user = UserProfile::Inst();
    return ReplaceAll(user.WV6Url(), "index", "invitationpage") +
           engine::Format("?code={0}&platform={1}&channelId={2}&identifier={3}&fbid={4}&inviter={5}&shareType={6}",
                          GetInviteCode(), GameConfig::PlatformName(), GameConfig::ChannelId(),
                          engine::AppMetaData::Identifier(), ServerConfig::FBId, Utils::UrlEncode(user.UserAlias()),
                          std::string("QWRecommendWV6"));
}

} // namespace Zarn
