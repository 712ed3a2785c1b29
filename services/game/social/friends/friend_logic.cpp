// "FriendLogic": the friend graph as the signed-in player sees and changes it. Every method acts
// for the caller only, names other players by player id, and answers the lists it changed; the
// other side of a change hears of it through the realtime push "UpdateFriendSys".
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/social/friends/friend_graph.h"
#include "services/game/social/friends/seeded_pilots.h"
#include "services/game/store/server_wallet.h"
#include "services/realtime/realtime_service.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/rpc_code.h"

#include <algorithm>
#include <set>

namespace Zarn::Services {
namespace {

// Counted over all givers for one receiver and one day. With the amount below, a full day brings
// 20 * 100 = 2000 gold.
constexpr std::int32_t kMaxAcceptNum = 20;
constexpr std::int32_t kAcceptOnceGoldAmount = 100;
constexpr std::int64_t kSecondsPerDay = 86400;
// Holds for the list as sent, before repeated ids are dropped: 101 copies of one id are refused.
constexpr std::size_t kMaxBatch = 100;
// Counts bytes, not characters: a text of three-byte characters fits up to 21 of them.
constexpr std::size_t kMaxSearchBytes = 64;
constexpr std::int64_t kSearchLimit = 20;
constexpr std::int64_t kRecommendLimit = 10;

// Refusals of the friend methods.
constexpr std::int32_t kNoSuchPlayer = FriendCode::NoSuchPlayer;
constexpr std::int32_t kNotFriend = FriendCode::NotFriend;
constexpr std::int32_t kNoSuchApply = FriendCode::NoSuchApply;
constexpr std::int32_t kNotBlocked = FriendCode::NotBlocked;
constexpr std::int32_t kAlreadyGiven = FriendCode::AlreadyGiven;
constexpr std::int32_t kNoGiftWaiting = FriendCode::NoGiftWaiting;
constexpr std::int32_t kDailyGiftLimit = FriendCode::DailyGiftLimit;
constexpr std::int32_t kSelf = FriendCode::Self;

// Errors a friend operation answers beside a success, for the client's tips.
constexpr std::int32_t kOpMaxFriendCnt = 1;
// Unlike the refusals above, these two values travel in "#friendOpError" of a normal reply, which
// still carries the lists.
constexpr std::int32_t kOpOtherMaxFriendCnt = 2;

// The bits of "RequestUpdateFriendSys"; 0 asks for everything.
constexpr std::int64_t kUfFriendList = 1;
// The bits can be added up: 2 + 4 = 6 asks for the applications in both directions.
constexpr std::int64_t kUfMyApplyList = 2;
constexpr std::int64_t kUfOthersApplyList = 4;
constexpr std::int64_t kUfAcceptGold = 8;

std::int64_t Today(GameCall& call) {
    // Whole days since the epoch, rounded down: second 172799 is still day 1, second 172800 starts
    // day 2. Gifts and the accept limit both turn over at that moment.
    return call.Server().Clock().NowSeconds() / kSecondsPerDay;
}

std::int64_t Me(GameCall& call) {
    return call.Player().playerId;
}

std::int32_t MaxFriends() {
    return CfgDataCollection::GetMiscCfgData()->MaxFriendCount();
}

/// The other player an argument names: an existing player who is not the caller.
std::int64_t Other(GameCall& call, FriendGraph& graph, std::size_t index) {
    const std::int64_t id = call.IntArg(index);
    // Tested before the lookup, so that the caller's own id gets its own refusal. The code after
    // each Fail counts on it not returning.
    if (id == Me(call))
        Fail(kSelf, "not with oneself");
    if (id <= 0 || !graph.PlayerExists(id))
        Fail(kNoSuchPlayer, "no such player");
    return id;
}

/// A list of player ids: the argument itself, or a text holding it as JSON.
std::vector<std::int64_t> IdsArg(GameCall& call, std::size_t index) {
    const engine::Value& arg = call.AnyArg(index);
    std::shared_ptr<engine::ValueList> list;
    if (arg.Is<std::string>()) {
        const auto parsed = engine::Json::TryParse(arg.Get<std::string>());
        list = parsed ? parsed->AsList() : nullptr;
    } else {
        list = arg.AsList();
    }
    // Text that does not parse and a value of another type both end up as a null list here. An
    // empty list passes and gives no ids.
    if (list == nullptr || list->Count() > kMaxBatch)
        Fail(GameCode::kDataError, "the id list is no list or too long");
    std::vector<std::int64_t> ids;
    for (const engine::Value& value : *list) {
        // One wrong element refuses the whole list; a number sent as text is not converted.
        if (!value.Is<std::int64_t>())
            Fail(GameCode::kDataError, "an id is no integer");
        const std::int64_t id = value.Get<std::int64_t>();
        // Repeats are dropped and the first order kept: 7, 3, 7 becomes 7, 3. The linear search is
        // fine for at most 100 ids.
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

// Builds each entry from the public profile and adds what depends on the list. "#tm" is the link's
// time, so its meaning changes with the source: friends since, applied at, blocked at or last met.
// Each link costs several queries, so the length of the list matters.
engine::Value Entries(FriendGraph& graph, std::int64_t me, const std::vector<FriendGraph::Link>& links, bool withConv) {
    auto list = std::make_shared<engine::ValueList>();
    for (const FriendGraph::Link& link : links) {
        engine::ValueDict entry = graph.Entry(link.playerId);
        entry.Set("#tm", link.at);
        entry.Set("#c", graph.CommonFriends(me, link.playerId));
        if (withConv)
            entry.Set("#cid", link.convId);
        list->Add(engine::Value(std::make_shared<engine::ValueDict>(std::move(entry))));
    }
    return engine::Value(list);
}

// For plain id lists, which have no time of their own: "#tm" is 0 in these entries.
engine::Value EntriesOf(FriendGraph& graph, std::int64_t me, const std::vector<std::int64_t>& ids) {
    std::vector<FriendGraph::Link> links;
    for (std::int64_t id : ids)
        links.push_back({id, 0, 0});
    return Entries(graph, me, links, false);
}

// The player ids become text keys: a waiting gift of player 42 is "42" with the value 1, an
// accepted one has 2.
engine::Value Gifts(const std::vector<std::pair<std::int64_t, std::int32_t>>& gifts) {
    auto dict = std::make_shared<engine::ValueDict>();
    for (const auto& [id, state] : gifts)
        dict->Set(std::to_string(id), state);
    return engine::Value(dict);
}

/// Received applications, less those of players the caller blocked.
std::vector<FriendGraph::Link> VisibleAppliesTo(FriendGraph& graph, std::int64_t me) {
    auto links = graph.AppliesTo(me);
    // Filtered on reading while the row stays stored, so the application shows again once the
    // caller unblocks that player.
    std::erase_if(links, [&](const FriendGraph::Link& link) { return graph.IsBlocked(me, link.playerId); });
    return links;
}

// Reads the lists afresh from the database, so handlers call it after their last change. Lists not
// asked for are absent from the reply, not empty. The black list has no bit and comes with flags 0
// alone.
void AnswerLists(GameCall& call, FriendGraph& graph, std::int64_t flags) {
    const std::int64_t me = Me(call);
    const std::int64_t day = Today(call);
    engine::ValueDict& reply = call.Reply();
    const bool all = flags == 0;
    if (all || (flags & kUfFriendList) != 0) {
        reply.Set("#friendList", Entries(graph, me, graph.Friends(me), true));
        reply.Set("#giveGold", Gifts(graph.GiftsGiven(me, day)));
    }
    if (all || (flags & kUfMyApplyList) != 0)
        reply.Set("#myApplyList", Entries(graph, me, graph.AppliesFrom(me), false));
    if (all || (flags & kUfOthersApplyList) != 0)
        reply.Set("#othersApplyList", Entries(graph, me, VisibleAppliesTo(graph, me), false));
    // Received gifts come with the friend list bit as well as with their own. That is why the gold
    // methods below can answer with kUfFriendList and still show an accepted gift.
    if (all || (flags & (kUfFriendList | kUfAcceptGold)) != 0)
        reply.Set("#acceptGold", Gifts(graph.GiftsReceived(me, day)));
    if (all)
        reply.Set("#blackList", Entries(graph, me, graph.Blocked(me), false));
}

/// Tells another player's client that its friend lists changed.
void Notify(GameCall& call, FriendGraph& graph, std::int64_t playerId) {
    // Best effort: with no client id or no realtime service nothing is sent, and the change in the
    // database stands. The push holds just the command, not the changed data.
    if (const auto clientId = graph.ClientIdOf(playerId)) {
        engine::ValueDict push;
        push.Set("cmd", "UpdateFriendSys");
        if (RealtimeService* realtime = call.Server().Realtime())
            realtime->Push(*clientId, std::move(push));
    }
}

// Each handler starts here. The graph is built first so that the friend tables exist when the
// seeding runs.
FriendGraph Graph(GameCall& call) {
    FriendGraph graph(call.Server().Database());
    SeededPilots::EnsureSeeded(call.Server());
    return graph;
}

/// The caller befriends `other` when both sides have room; false with the reply's operation error
/// when one of the lists is full.
bool Befriend(GameCall& call, FriendGraph& graph, std::int64_t other) {
    const std::int64_t me = Me(call);
    // The caller's own list is tested first, so when both are full the reply names his. At a limit
    // of 50, a player with 49 friends passes and one with 50 does not. On a refusal nothing is
    // written, and a waiting application stays for a later try.
    if (graph.FriendCount(me) >= MaxFriends()) {
        call.Reply().Set("#friendOpError", kOpMaxFriendCnt);
        return false;
    }
    if (graph.FriendCount(other) >= MaxFriends()) {
        call.Reply().Set("#friendOpError", kOpOtherMaxFriendCnt);
        return false;
    }
    graph.Befriend(me, other, call.Server().Clock().NowSeconds());
    return true;
}

/// An application of the caller to `other`: stored for a real player, who hears of it; a seeded
/// pilot, or a player who had applied to the caller already, makes them friends at once.
void ApplyTo(GameCall& call, FriendGraph& graph, std::int64_t other) {
    const std::int64_t me = Me(call);
    // Keeps an application from being stored between players who are friends already.
    if (graph.IsFriend(me, other))
        return;
    // A crossed application counts as consent from both sides. The push goes out only when the
    // friendship was really made.
    if (SeededPilots::IsSeeded(graph, other) || graph.HasApplied(other, me)) {
        if (Befriend(call, graph, other))
            Notify(call, graph, other);
        return;
    }
    graph.Apply(me, other, call.Server().Clock().NowSeconds());
    // A player who blocked the caller is not told; the application waits unseen.
    if (!graph.IsBlocked(other, me))
        Notify(call, graph, other);
}

void ApplyForFriend(GameCall& call) {
    FriendGraph graph = Graph(call);
    const std::int64_t other = Other(call, graph, 0);
    // Asked here because ApplyTo may only store an application, which looks at no limit. Whether
    // the other side has room is tested only when the friendship is made.
    if (graph.FriendCount(Me(call)) >= MaxFriends()) {
        call.Reply().Set("#friendOpError", kOpMaxFriendCnt);
    } else {
        ApplyTo(call, graph, other);
    }
    AnswerLists(call, graph, 0);
}

void ApplyForFriendBatch(GameCall& call) {
    FriendGraph graph = Graph(call);
    for (std::int64_t other : IdsArg(call, 0)) {
        // Ids that the single method would refuse are skipped here, so one bad id does not cost
        // the rest of the batch.
        if (other == Me(call) || other <= 0 || !graph.PlayerExists(other))
            continue;
        // Asked anew for each id, since ApplyTo can make a friend at once and so use up the last
        // place. A full list on the other side does not stop the loop; it just leaves its error in
        // the reply.
        if (graph.FriendCount(Me(call)) >= MaxFriends()) {
            call.Reply().Set("#friendOpError", kOpMaxFriendCnt);
            break;
        }
        ApplyTo(call, graph, other);
    }
    AnswerLists(call, graph, 0);
}

void HandleFriendApply(GameCall& call) {
    FriendGraph graph = Graph(call);
    const std::int64_t other = Other(call, graph, 0);
    const std::int64_t op = call.IntArg(1);
    // The application is the other side's consent; without this test a caller could make anyone
    // his friend.
    if (!graph.HasApplied(other, Me(call)))
        Fail(kNoSuchApply, "no such application");
    // Only 1 accepts; every other value declines.
    if (op == 1) {
        if (Befriend(call, graph, other))
            Notify(call, graph, other);
    } else {
        // Drops just the application received. One that the caller sent to the same player stays.
        graph.DropApply(other, Me(call));
        Notify(call, graph, other);
    }
    AnswerLists(call, graph, 0);
}

void DissolveFriend(GameCall& call) {
    FriendGraph graph = Graph(call);
    const std::int64_t other = Other(call, graph, 0);
    if (!graph.IsFriend(Me(call), other))
        Fail(kNotFriend, "not a friend");
    // The push to the former friend follows the delete, so a client that asks again on hearing it
    // is not told of a state yet to change.
    graph.Dissolve(Me(call), other);
    Notify(call, graph, other);
    AnswerLists(call, graph, 0);
}

void AddToBlackList(GameCall& call) {
    FriendGraph graph = Graph(call);
    const std::int64_t other = Other(call, graph, 0);
    // No push goes out here, so the blocked player's client is not told. A friendship between the
    // two stays in place.
    graph.Block(Me(call), other, call.Server().Clock().NowSeconds());
    AnswerLists(call, graph, 0);
}

void RemoveFromBlackList(GameCall& call) {
    FriendGraph graph = Graph(call);
    const std::int64_t other = Other(call, graph, 0);
    if (!graph.IsBlocked(Me(call), other))
        Fail(kNotBlocked, "not on the black list");
    graph.Unblock(Me(call), other);
    AnswerLists(call, graph, 0);
}

void GetRecommendFriends(GameCall& call) {
    FriendGraph graph = Graph(call);
    call.Reply().Set("#recommendFriends", EntriesOf(graph, Me(call), graph.Recommend(Me(call), kRecommendLimit)));
}

void SearchFriends(GameCall& call) {
    FriendGraph graph = Graph(call);
    const std::string& text = call.TextArg(0);
    // An empty text is refused because a search for names containing it would match every name.
    if (text.empty() || text.size() > kMaxSearchBytes)
        Fail(GameCode::kDataError, "the search text is empty or too long");
    call.Reply().Set("#searchFriends", EntriesOf(graph, Me(call), graph.SearchByName(Me(call), text, kSearchLimit)));
}

void GetRecentMatchList(GameCall& call) {
    FriendGraph graph = Graph(call);
    call.Reply().Set("#recentMatchList", Entries(graph, Me(call), graph.RecentMatches(Me(call)), false));
}

void RequestUpdateFriendSys(GameCall& call) {
    FriendGraph graph = Graph(call);
    // A call without an argument asks for everything, as 0 does. A value with none of the known
    // bits, such as 16, adds no list to the reply.
    AnswerLists(call, graph, call.ArgCount() > 0 ? call.IntArg(0) : 0);
}

/// The caller's gift to a friend; false when already given today. A seeded pilot gives one back.
bool GiveTo(GameCall& call, FriendGraph& graph, std::int64_t friendId) {
    const std::int64_t me = Me(call);
    const std::int64_t day = Today(call);
    // Tests whether a gift exists, not its state, so one that the friend has already accepted
    // still counts as given today. Callers check the friendship beforehand.
    if (graph.GiftState(me, friendId, day))
        return false;
    graph.SetGift(me, friendId, day, FriendGraph::kGiftWaiting);
    if (SeededPilots::IsSeeded(graph, friendId)) {
        // A gift already there must not be written again: SetGift would turn an accepted one back
        // to waiting, and its gold could be taken twice.
        if (!graph.GiftState(friendId, me, day))
            graph.SetGift(friendId, me, day, FriendGraph::kGiftWaiting);
    } else {
        Notify(call, graph, friendId);
    }
    return true;
}

void GiveGoldToFriend(GameCall& call) {
    FriendGraph graph = Graph(call);
    const std::int64_t other = Other(call, graph, 0);
    if (!graph.IsFriend(Me(call), other))
        Fail(kNotFriend, "not a friend");
    if (!GiveTo(call, graph, other))
        Fail(kAlreadyGiven, "gold already given today");
    AnswerLists(call, graph, kUfFriendList);
}

void GiveGoldToFriendBatch(GameCall& call) {
    FriendGraph graph = Graph(call);
    // Strangers, unknown ids and friends already served today are passed over without an error.
    // IsFriend is enough of a test, since a player has no friendship row with himself.
    for (std::int64_t other : IdsArg(call, 0))
        if (graph.IsFriend(Me(call), other))
            GiveTo(call, graph, other);
    AnswerLists(call, graph, kUfFriendList);
}

/// Accepts a friend's waiting gift; false when none waits. Fails once the day's accepts are used.
bool AcceptFrom(GameCall& call, FriendGraph& graph, std::int64_t friendId) {
    const std::int64_t me = Me(call);
    const std::int64_t day = Today(call);
    // The comparison is also unequal for an empty result, so a missing gift and one accepted
    // earlier both end here.
    if (graph.GiftState(friendId, me, day) != FriendGraph::kGiftWaiting)
        return false;
    // With 19 accepted the next one passes and makes 20; after that the call fails. It comes after
    // the state test, so a player without a waiting gift is told that first.
    if (graph.AcceptedCount(me, day) >= kMaxAcceptNum)
        Fail(kDailyGiftLimit, "the day's gifts are accepted");
    // Marking the gift is what prevents a second payment: the next attempt finds it accepted and
    // stops above. The marking and the gold belong together, so neither may be moved out of the
    // call's transaction.
    graph.SetGift(friendId, me, day, FriendGraph::kGiftAccepted);
    ServerWallet(call).Add(ResCost("gold", kAcceptOnceGoldAmount));
    return true;
}

void AcceptGoldFromPlayer(GameCall& call) {
    FriendGraph graph = Graph(call);
    const std::int64_t other = Other(call, graph, 0);
    if (!AcceptFrom(call, graph, other))
        Fail(kNoGiftWaiting, "no gift waiting");
    AnswerLists(call, graph, kUfFriendList);
}

void AcceptGoldFromPlayerBatch(GameCall& call) {
    FriendGraph graph = Graph(call);
    const std::int64_t day = Today(call);
    for (std::int64_t other : IdsArg(call, 0)) {
        // Stops before AcceptFrom would fail on the limit, so that the caller still gets the lists
        // with the gifts accepted so far. With 18 accepted and five waiting, two are taken and the
        // rest keep waiting.
        if (graph.AcceptedCount(Me(call), day) >= kMaxAcceptNum)
            break;
        AcceptFrom(call, graph, other);
    }
    AnswerLists(call, graph, kUfFriendList);
}

/// Every login brings the whole friend system and notes the time for the friends' lists.
void SendFriendSysAtLogin(GameCall& call) {
    FriendGraph graph = Graph(call);
    graph.SawLogin(Me(call), call.Server().Clock().NowSeconds());
    AnswerLists(call, graph, 0);
}

// These objects tie a method name to its handler when they are constructed at program start. The
// text is the name used in calls, so a C++ function can be renamed freely while its string has to
// stay.
const GameMethod kApplyForFriend("FriendLogic:ApplyForFriend", &ApplyForFriend);
const GameMethod kApplyForFriendBatch("FriendLogic:ApplyForFriendBatch", &ApplyForFriendBatch);
const GameMethod kHandleFriendApply("FriendLogic:HandleFriendApply", &HandleFriendApply);
const GameMethod kDissolveFriend("FriendLogic:DissolveFriend", &DissolveFriend);
const GameMethod kAddToBlackList("FriendLogic:AddToBlackList", &AddToBlackList);
const GameMethod kRemoveFromBlackList("FriendLogic:RemoveFromBlackList", &RemoveFromBlackList);
const GameMethod kGetRecommendFriends("FriendLogic:GetRecommendFriends", &GetRecommendFriends);
const GameMethod kSearchFriends("FriendLogic:SearchFriends", &SearchFriends);
const GameMethod kGetRecentMatchList("FriendLogic:GetRecentMatchList", &GetRecentMatchList);
const GameMethod kRequestUpdateFriendSys("FriendLogic:RequestUpdateFriendSys", &RequestUpdateFriendSys);
const GameMethod kGiveGoldToFriend("FriendLogic:GiveGoldToFriend", &GiveGoldToFriend);
const GameMethod kGiveGoldToFriendBatch("FriendLogic:GiveGoldToFriendBatch", &GiveGoldToFriendBatch);
const GameMethod kAcceptGoldFromPlayer("FriendLogic:AcceptGoldFromPlayer", &AcceptGoldFromPlayer);
const GameMethod kAcceptGoldFromPlayerBatch("FriendLogic:AcceptGoldFromPlayerBatch", &AcceptGoldFromPlayerBatch);
// Tied to the login instead of a method name; a client that wants the same lists later uses
// RequestUpdateFriendSys with 0.
const LoginStep kFriendSysAtLogin(10, &SendFriendSysAtLogin);

} // namespace
} // namespace Zarn::Services
