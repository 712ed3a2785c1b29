/*
 * Keeps a local table of other players' online states, filled from the replies to follow and query
 * requests and from pushed changes. Subs() sets the base followed set. A lookup of a player who is
 * neither known nor followed answers 0 at once and queues the id, and FollowCached() later sends
 * the queue as one appended follow request. Lookups therefore do not wait for the network, and a
 * caller sees the fetched state only when it asks again. Requests are skipped while the realtime
 * link is not logged in.
 */
#include "game/realtime/groups/online_state_mgr.h"

#include "engine/relay/relay_client.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/realtime/groups/group_utils.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/teams/team_profile.h"

#include "engine/base/value_list.h"

#include <algorithm>
#include <set>

namespace Zarn::Realtime {
namespace {

engine::Value IdList(const std::vector<std::int32_t>& ids) {
    auto list = std::make_shared<engine::ValueList>();
    for (std::int32_t id : ids)
        list->Add(id);
    return engine::Value(list);
}

// Exist() has to come first, because Inst() is only used here once the manager is known to be
// there.
bool ChannelUp() {
    return RealtimeMgr::Exist() && RealtimeMgr::Inst()->IsLogin();
}

} // namespace

void OnlineStateMgr::Construct() {
    RealtimeMgr::OnCommandReceived.Add({this, &OnlineStateMgr::OnCommand});
    RealtimeMgr::OnDisconnectedEvent.Add({this, &OnlineStateMgr::OnDisconnected});
}

// Removes the same object and method pairs that Construct() added; a handler added there needs its
// counterpart here.
void OnlineStateMgr::Release() {
    RealtimeMgr::OnCommandReceived.Remove({this, &OnlineStateMgr::OnCommand});
    RealtimeMgr::OnDisconnectedEvent.Remove({this, &OnlineStateMgr::OnDisconnected});
}

// Merges the three lists in order, keeping the first occurrence of an id and leaving out the
// player's own. With friends {5, 7}, recent {7, 9}, team {1, 5} and ownId 1 the result is {5, 7,
// 9}. The duplicate check is a linear search, so the cost grows with the square of the number of
// ids.
std::vector<std::int32_t> OnlineStateMgr::GetListenerIds(const std::vector<std::int32_t>& friends,
                                                         const std::vector<std::int32_t>& recent,
                                                         const std::vector<std::int32_t>& team, std::int32_t ownId) {
    std::vector<std::int32_t> ids;
    for (const auto* list : {&friends, &recent, &team})
        for (std::int32_t id : *list)
            if (id != ownId && std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
    return ids;
}

void OnlineStateMgr::Subs() {
    // The states already known stay until logout; only the followed set starts again.
    const auto friends = FriendSysProfile::Inst();
    const auto idsOf = [](const FriendSysProfile::FriendList& list) {
        std::vector<std::int32_t> ids;
        for (const auto& info : list)
            ids.push_back(info->id);
        return ids;
    };
    // Stays empty for a player without a team, so the team profile is read only when InTeam()
    // holds.
    std::vector<std::int32_t> mates;
    if (UserProfile::Inst().InTeam())
        for (const auto& [memberId, member] : ProfileMgr::Get<TeamProfile>()->TeamMembers)
            mates.push_back(memberId);
    const std::vector<std::int32_t> ids = GetListenerIds(
        idsOf(friends->GetFriendList()), idsOf(friends->GetRecentMatchList()), mates, UserProfile::Inst().id());
    // Stored before the request and without waiting for its reply, so Known() stops queueing these
    // ids right away.
    _listenerIds = ids;
    FollowOnlineState(ids, false);
}

// With append false the list is sent as a new followed set, with append true as an addition to the
// present one. The ids are captured by value because the reply arrives after the caller's vector
// may be gone.
void OnlineStateMgr::FollowOnlineState(const std::vector<std::int32_t>& playerIds, bool append) {
    if (!ChannelUp())
        return;
    engine::ValueDict args;
    args.Set("fid", IdList(playerIds));
    args.Set("append", append);
    RealtimeMgr::Inst()
        ->Connection()
        .RunCommandAsync("FollowOS", args)
        .Then([this, playerIds](const engine::Task<Realtime::Result>& done) {
            const auto result = done.Result();
            // The manager can be released while the request is under way, so Exist() is asked
            // again before the table is touched. An empty or unsuccessful result leaves the known
            // states as they were.
            if (result && result->Success() && Exist())
                UpdateOnlineState(playerIds, *result);
        });
}

// Asks for the states once: unlike Subs() and FollowCached() it leaves _listenerIds alone, so
// these players do not count as followed in Known().
void OnlineStateMgr::RequestOnlineState(const std::vector<std::int32_t>& playerIds) {
    if (!ChannelUp())
        return;
    engine::ValueDict args;
    args.Set("pid", IdList(playerIds));
    RealtimeMgr::Inst()
        ->Connection()
        .RunCommandAsync("GetOS", args)
        .Then([this, playerIds](const engine::Task<Realtime::Result>& done) {
            const auto result = done.Result();
            if (result && result->Success() && Exist())
                UpdateOnlineState(playerIds, *result);
        });
}

void OnlineStateMgr::ChangeOnlineState(std::int32_t newState) {
    if (!ChannelUp())
        return;
    // A negative value means "work it out from the present situation". Battle is tested before
    // group, so -1 sent by a player who is connected to the relay and also in a group becomes 3,
    // not 2.
    if (newState < 0) {
        const OnlineState derived = engine::RelayClient::IsConnected() ? OnlineState::Battle
                                    : GroupUtils::InGroup()            ? OnlineState::Group
                                                                       : OnlineState::Idle;
        newState = static_cast<std::int32_t>(derived);
    }
    engine::ValueDict args;
    args.Set("state", newState);
    RealtimeMgr::Inst()->Connection().RunCommand("UpdateOS", args);
}

// Takes over the states in a reply, then writes 0 for the requested players it did not name. For
// playerIds {7, 9} and a "state" of {"7": 2}, player 7 gets 2 and player 9 gets 0. Without that
// second step player 9 would stay unknown to the table. A reply with no "state" dictionary changes
// nothing.
void OnlineStateMgr::UpdateOnlineState(const std::vector<std::int32_t>& playerIds, const CommandResult& result) {
    if (!result.ContainsKey("state"))
        return;
    const auto states = result.Item("state").AsDict();
    if (states == nullptr)
        return;
    std::set<std::int32_t> named;
    for (const auto& entry : *states) {
        std::int32_t id = 0;
        // The keys are text, and std::stoi throws on one that is not a number or does not fit an
        // int; such an entry is skipped and the rest are still read.
        try {
            id = std::stoi(entry.key);
        } catch (const std::exception&) {
            continue;
        }
        const auto state = entry.value.TryToInt32();
        if (!state)
            continue;
        _onlineState[id] = *state;
        // Only entries with a usable value count as named, so a requested player whose value is
        // not an integer falls through to the 0 below.
        named.insert(id);
    }
    for (std::int32_t id : playerIds)
        if (!named.contains(id))
            _onlineState[id] = 0;
}

void OnlineStateMgr::OnCommand(engine::ValueDict map, std::string) {
    const engine::Value* cmd = map.Find("cmd");
    if (cmd == nullptr || !cmd->Is<std::string>())
        return;
    std::string name = cmd->Get<std::string>();
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name != "osc")
        return;
    const engine::Value* player = map.Find("p");
    const engine::Value* state = map.Find("s");
    const auto id = player ? player->TryToInt32() : std::nullopt;
    const auto value = state ? state->TryToInt32() : std::nullopt;
    // Both fields must be readable as integers, otherwise the push is ignored. The state is stored
    // whether or not the player is in _listenerIds.
    if (id && value)
        _onlineState[*id] = *value;
}

void OnlineStateMgr::FollowCached() {
    if (!_cachedIds)
        return;
    if (!_listenerIds)
        _listenerIds.emplace();
    _listenerIds->insert(_listenerIds->end(), _cachedIds->begin(), _cachedIds->end());
    // The queue is moved out and reset before the request, so ids asked about from here on start a
    // new queue for a later frame.
    const std::vector<std::int32_t> waiting = std::move(*_cachedIds);
    _cachedIds.reset();
    FollowOnlineState(waiting, true);
}

// Returns the stored state, or nullopt after making sure the player will be asked about. A
// followed player with no state yet is not queued again, and an id already waiting is not added
// twice, so a page may call this repeatedly without growing the queue.
std::optional<std::int32_t> OnlineStateMgr::Known(std::int32_t playerId) {
    if (auto found = _onlineState.find(playerId); found != _onlineState.end())
        return found->second;
    const bool followed =
        _listenerIds && std::find(_listenerIds->begin(), _listenerIds->end(), playerId) != _listenerIds->end();
    if (!followed) {
        if (!_cachedIds)
            _cachedIds.emplace();
        if (std::find(_cachedIds->begin(), _cachedIds->end(), playerId) == _cachedIds->end())
            _cachedIds->push_back(playerId);
    }
    return std::nullopt;
}

std::int32_t OnlineStateMgr::GetState(std::int32_t playerId) {
    // The own id is left out of the followed set by GetListenerIds(), so its state comes from
    // local data and never enters the queue through here.
    if (playerId == UserProfile::Inst().id())
        return static_cast<std::int32_t>(GroupUtils::InGroup() ? OnlineState::Group : OnlineState::Idle);
    return Known(playerId).value_or(0);
}

bool OnlineStateMgr::Online(std::int32_t playerId) {
    if (playerId == UserProfile::Inst().id())
        return true;
    return Known(playerId).value_or(0) > 0;
}

void OnlineStateMgr::Clear() {
    // Resetting the optionals, rather than emptying the vectors, brings back the condition before
    // the first Subs(): ListenerIds() holds no value, and the next lookup of another player queues
    // that player again.
    _onlineState.clear();
    _listenerIds.reset();
    _cachedIds.reset();
}

std::int32_t OnlineStateMgr::GetOnlineState(std::int32_t playerId) {
    return Exist() ? Inst()->GetState(playerId) : 0;
}

bool OnlineStateMgr::IsOnline(std::int32_t playerId) {
    return Exist() && Inst()->Online(playerId);
}

std::int32_t OnlineStateMgr::OrderByOnline(std::int32_t playerId) {
    const std::int32_t state = GetOnlineState(playerId);
    // Maps offline behind the other states for an ascending sort: idle 1, group 2, battle 3,
    // offline or unknown 4.
    return state == 0 ? 4 : state;
}

} // namespace Zarn::Realtime
