#pragma once

#include "services/store/server_database.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zarn::Services {

/// The friend graph of the game server: friendships (both sides, each with the private
/// conversation of the pair), applications, black lists, the daily gold gifts and the players met
/// in recent online battles. Players are named by their player ids only; the lists it answers
/// carry no user id. Every value reaches SQL as a bound parameter. Used inside a game call's
/// transaction, on the server's thread.
class FriendGraph {
public:
    /// Gift states as the client reads them: the gift given and waiting, and the gift accepted.
    static constexpr std::int32_t kGiftWaiting = 1;
    static constexpr std::int32_t kGiftAccepted = 2;
    /// The first private conversation id; lower ids are left to other conversations.
    static constexpr std::int64_t kFirstConvId = 100001;

    explicit FriendGraph(ServerDatabase& db);

    struct Link {
        std::int64_t playerId = 0;
        std::int64_t convId = 0;
        std::int64_t at = 0;
    };

    std::vector<Link> Friends(std::int64_t playerId);
    bool IsFriend(std::int64_t playerId, std::int64_t otherId);
    std::int64_t FriendCount(std::int64_t playerId);
    /// Makes both sides friends and drops the applications between them; returns the pair's
    /// conversation id, the one they had before when they were friends once already.
    std::int64_t Befriend(std::int64_t a, std::int64_t b, std::int64_t now);
    void Dissolve(std::int64_t a, std::int64_t b);

    /// The conversation of a pair, made on first use.
    std::int64_t ConvOf(std::int64_t a, std::int64_t b);
    /// The two players of a private conversation, lower id first; nothing for an unknown id.
    std::optional<std::pair<std::int64_t, std::int64_t>> ConvMembers(std::int64_t convId);

    void Apply(std::int64_t from, std::int64_t to, std::int64_t now);
    bool HasApplied(std::int64_t from, std::int64_t to);
    void DropApply(std::int64_t from, std::int64_t to);
    /// Applications received (`to` the player) or sent (`from` the player), newest first.
    std::vector<Link> AppliesTo(std::int64_t playerId);
    std::vector<Link> AppliesFrom(std::int64_t playerId);

    void Block(std::int64_t playerId, std::int64_t otherId, std::int64_t now);
    void Unblock(std::int64_t playerId, std::int64_t otherId);
    bool IsBlocked(std::int64_t playerId, std::int64_t otherId);
    std::vector<Link> Blocked(std::int64_t playerId);

    /// Gold gifts of one day (days counted from the epoch on the server clock).
    std::optional<std::int32_t> GiftState(std::int64_t giver, std::int64_t receiver, std::int64_t day);
    void SetGift(std::int64_t giver, std::int64_t receiver, std::int64_t day, std::int32_t state);
    /// The day's gifts the player gave, and received, by the other player's id.
    std::vector<std::pair<std::int64_t, std::int32_t>> GiftsGiven(std::int64_t giver, std::int64_t day);
    std::vector<std::pair<std::int64_t, std::int32_t>> GiftsReceived(std::int64_t receiver, std::int64_t day);
    std::int64_t AcceptedCount(std::int64_t receiver, std::int64_t day);

    /// Notes that two players met in a battle; each keeps its newest `kRecentKept` players.
    void MetInBattle(std::int64_t a, std::int64_t b, std::int64_t now);
    std::vector<Link> RecentMatches(std::int64_t playerId);
    static constexpr std::int64_t kRecentKept = 30;

    void SawLogin(std::int64_t playerId, std::int64_t now);
    std::int64_t LastLogin(std::int64_t playerId);

    /// Players whose name holds `text` (letter case ignored, the text matched literally), at most
    /// `limit`, not `playerId` himself.
    std::vector<std::int64_t> SearchByName(std::int64_t playerId, const std::string& text, std::int64_t limit);
    /// Other players to suggest, newest first: neither friends, applied to nor blocked.
    std::vector<std::int64_t> Recommend(std::int64_t playerId, std::int64_t limit);
    bool PlayerExists(std::int64_t playerId);
    std::int64_t CommonFriends(std::int64_t a, std::int64_t b);
    /// The realtime client id of a player, for pushes; nothing for an unknown player.
    std::optional<std::string> ClientIdOf(std::int64_t playerId);
    /// Whether the player's row has this user id prefix (the server's own pilots have theirs).
    bool UserIdStartsWith(std::int64_t playerId, const std::string& prefix);

    /// One entry of a friend list: the player's public fields, never his user id.
    engine::ValueDict Entry(std::int64_t playerId);

private:
    std::vector<Link> Links(std::string_view sql, std::int64_t playerId);
    std::vector<std::pair<std::int64_t, std::int32_t>> Gifts(std::string_view sql, std::int64_t playerId,
                                                             std::int64_t day);
    ServerDatabase& _db;
};

} // namespace Zarn::Services
