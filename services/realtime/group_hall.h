#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Zarn::Services {

class ServerContext;

/// The pre-battle groups of the realtime channel and their matchmaking. A master creates a group
/// for a game mode (1, 2 or 4 seats a side for modes 1, 2 and 3), others join it, and once the
/// master starts matching the hall puts whole groups on two sides of one battle. An officer
/// mission's group (modes 61 and 62) is a battle by itself, on the blue side against the room's
/// waves. A group that has
/// waited `BotWaitMs` without finding enough players starts anyway with computer pilots in the
/// empty seats. Every member learns of changes through the "UpdateGroup" push; a found battle is
/// announced with "PrepareToStartGame" and, once every member is ready or `PrepareMs` has gone
/// by, with "StartGame" after the relay's roster names the members. Commands answer with the
/// group result codes; a refused command changes nothing. Used on the server's thread only.
class GroupHall {
public:
    using Push = std::function<void(const std::string& clientId, engine::ValueDict push)>;

    static inline std::int64_t BotWaitMs = 5000;
    /// The champions cup's qualifying battles: one a side, matched like a versus battle.
    static constexpr std::int32_t kLeagueMode = 101;
    /// The officer missions: one pilot on the blue side against the waves of the battle room.
    static constexpr std::int32_t kColSatoMode = 61;
    static constexpr std::int32_t kLtGenVictorMode = 62;
    /// The limited-time score challenge: one a side, only for pilots with a run of it open.
    static constexpr std::int32_t kScoreChallengeMode = 63;
    static inline std::int64_t PrepareMs = 3000;
    static inline std::int64_t RoomLifetimeSeconds = 1800;

    /// Result codes the client knows; 0 is success.
    enum Code : std::int32_t {
        kOk = 0,
        kCreateGroupFailed = 1,
        kGroupNotExist = 2,
        kGroupIsFull = 3,
        kInGroupExclude = 4,
        kGroupPositionNotAvailable = 6,
        kGroupIsMatching = 7,
        kNotAllReady = 9,
        kGroupStateNotCorrect = 11,
        kNotInGroup = 15,
        kNoPermission = 16,
        kDataError = 18,
        kInputParamIncorrect = 26,
        kAlreadyCancel = 30,
        kInProgress = 31,
    };

    using Moved = std::function<void(const std::string& clientId)>;

    /// `moved` hears of every client that joins or leaves a group.
    GroupHall(ServerContext& server, Push push, Moved moved)
        : _server(server), _push(std::move(push)), _moved(std::move(moved)) {}

    /// `league` creates a champions cup qualifying group (mode 101), which only the cup's own
    /// commands make and start, and whose members hear of it by the cup's own push names.
    std::int32_t Create(const std::string& clientId, const engine::ValueDict& args, bool joinIfExists,
                        engine::ValueDict& reply, bool league = false);
    std::int32_t Join(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply);
    std::int32_t Leave(const std::string& clientId);
    std::int32_t Close(const std::string& clientId);
    std::int32_t Kick(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply);
    std::int32_t UpdateActor(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply);
    std::int32_t UpdateGroupProperty(const std::string& clientId, const engine::ValueDict& args,
                                     engine::ValueDict& reply);
    std::int32_t StartMatch(const std::string& clientId, engine::ValueDict& reply, bool league = false);
    std::int32_t CancelMatch(const std::string& clientId, engine::ValueDict& reply);
    std::int32_t ReadyToStart(const std::string& clientId, const engine::ValueDict& args);
    std::int32_t Chat(const std::string& clientId, const engine::ValueDict& args);

    /// Records that a member of the group invites a player into it, and gives what the invitation
    /// names: the group's own mode, act mode and friendly flag, never the inviter's word for them.
    /// Only a member may invite, only while the group waits, and never a member.
    struct Invitation {
        std::int32_t gameMode = 0;
        std::int32_t actMode = 0;
        bool friendly = false;
    };
    std::int32_t Invite(const std::string& clientId, const std::string& groupId, std::int32_t playerId,
                        Invitation& invitation);

    // The lobby: the open groups that their masters posted, followed by the clients that
    // subscribed ("UpdateDisplayGroups" pushes a map of changed entries, null for one gone).
    std::int32_t Subscribe(const std::string& clientId, engine::ValueDict& reply);
    std::int32_t Unsubscribe(const std::string& clientId);
    /// Posts the caller's waiting group with its invitation data, stamped with the time (54).
    std::int32_t PostToLobby(const std::string& clientId, const engine::ValueDict& args);

    /// The client's link is gone: it leaves its group as if it had asked to.
    void ClientGone(const std::string& clientId);
    /// Matches waiting groups, fills seats after the wait, and starts prepared battles.
    void Tick();

    /// Whether the client is in a group (its online state then reads "in a group").
    bool InGroup(const std::string& clientId) const { return _groupOf.contains(clientId); }
    /// The other members of the client's group; none outside one.
    std::vector<std::string> MatesOf(const std::string& clientId) const;
    static std::int32_t SeatsPerSide(std::int64_t gameMode);
    /// Whether the mode's pilots all fly on one side against the room's computer waves.
    static bool AgainstWaves(std::int64_t gameMode);

private:
    enum State : std::int32_t { kWaiting = 0, kMatch = 1, kRoom = 2, kDone = 3 };

    struct Group {
        std::string id;
        std::int32_t gameMode = 0;
        std::int32_t actMode = 0;
        std::int32_t stage = 0;
        bool friendly = false;
        bool rematch = false;
        bool league = false;
        /// A rematch group's side of each member in the last battle.
        std::map<std::string, std::int32_t> lastCamps;
        std::string region;
        std::string master;
        std::vector<std::string> members;
        std::map<std::string, engine::ValueDict> actors;
        std::set<std::string> excluded;
        engine::ValueDict property;
        /// Players invited into the group: an invited join must be one of them, and a friendly
        /// group that is not in the lobby takes no one else.
        std::set<std::int32_t> invited;
        State state = kWaiting;
        std::int64_t matchSince = 0;
        std::int64_t matchId = 0;
    };

    struct Match {
        std::int64_t id = 0;
        std::int32_t gameMode = 0;
        std::int32_t actMode = 0;
        std::vector<std::string> red;
        std::vector<std::string> blue;
        std::set<std::string> ready;
        std::int64_t preparedAt = 0;
    };

    Group* GroupOf(const std::string& clientId);
    static const char* UpdatePush(const Group& group) { return group.league ? "UpdateMatchGroup_CL" : "UpdateGroup"; }
    /// A rematch group holds both sides of the last battle; once all are back it goes to its battle
    /// with each on the side they flew for, without matching anyone else.
    std::int32_t GroupSeats(const Group& group) const;
    void StartRematch(Group& group);
    /// A friendly battle seats both sides in one group: each member's side (37) is the hall's to
    /// give, the one asked for while it has room, else the other.
    std::int32_t FriendlyCamp(const Group& group, std::int64_t wanted) const;
    std::int32_t StartFriendly(Group& group, engine::ValueDict& reply);
    engine::ValueDict Describe(const Group& group) const;
    /// Writes who the client is over what he published of himself: the whole of it for a seat,
    /// what an invitation shows for a lobby entry.
    void StampFacts(const std::string& clientId, engine::ValueDict& props, bool seat) const;
    bool InScoreChallengeRun(const std::string& clientId) const;
    /// The group as its members see it once matched: every player of the match, each with the
    /// side (37) and the order of joining (208) the versus page seats them by.
    engine::ValueDict DescribeMatched(const Group& group, const Match& match);
    void SetGroupReply(const Group& group, engine::ValueDict& reply) const;
    void Broadcast(const Group& group);
    void RemoveMember(Group& group, const std::string& clientId);
    void Dissolve(Group& group, bool dismissed);
    void AbortMatch(std::int64_t matchId);
    bool TryMatch(std::int32_t gameMode, std::int32_t actMode, bool fillWithBots);
    void Prepare(Match match);
    void Start(Match& match);
    std::int64_t Now() const;
    /// The lobby entry of a posted group.
    engine::ValueDict LobbyEntry(const Group& group, const engine::ValueDict& declarInfo) const;
    /// Pushes what changed among the posted groups since the last tick; entries of groups that are
    /// gone or no longer waiting leave the lobby.
    void RefreshLobby();

    ServerContext& _server;
    Push _push;
    Moved _moved;
    std::map<std::string, Group> _groups;
    std::map<std::string, std::string> _groupOf;
    std::map<std::int64_t, Match> _matches;
    std::int64_t _nextMatch = 1;
    std::set<std::string> _lobbySubscribers;
    /// Posted groups by id: the invitation data and the entry last pushed.
    std::map<std::string, std::pair<engine::ValueDict, std::string>> _posted;
    /// By the leader of a friendly group of several that went into a battle: its other players.
    /// The leader's next group invites them, so that after the battle they may follow him into it
    /// (a friendly group takes no one uninvited).
    std::map<std::string, std::set<std::int32_t>> _battleMates;
};

} // namespace Zarn::Services
