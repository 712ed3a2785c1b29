/*
 * Keeps the groups players gather in before an online battle, queues them against each other and
 * hands the finished line-up to the relay's room. A group moves from kWaiting to kMatch to kRoom,
 * and a nonzero matchId ties it to an entry in _matches. Requests change the group and push its
 * new shape to the members; Tick refreshes the lobby list, pairs queued groups and starts prepared
 * battles that have waited long enough. _groupOf, _groups and each group's members and actors
 * describe the same membership, so they must be changed together.
 */
#include "services/realtime/group_hall.h"

#include "services/core/player_text.h"
#include "services/game/battle/online_battle_payer.h"
#include "services/game/missions/battle/activity_battles.h"
#include "services/game/social/profile/public_facts.h"
#include "services/realtime/presence_board.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"

#include <algorithm>
#include <memory>

namespace Zarn::Services {
namespace {

// Actor-property keys the hall reads or owns: the seat and camp are the server's to give.
constexpr const char* kCampKey = "37";
// Seats count from 0. Create gives the creator seat 0, Join picks the lowest free one, and
// UpdateActor lets a member move to another seat that is free.
constexpr const char* kSeatKey = "41";
// A member's vote to begin, stored as a bool. StartMatch refuses until each member other than the
// master has it set to true.
constexpr const char* kOpinionKey = "42";
// Read once from the creator's properties when the group is made; Start then passes the highest
// stage among the matched groups to the room.
constexpr const char* kStageKey = "67";
// What the battle room learns of each player's group: its size, its id's hash and whether the
// player leads it. The hall writes them; a member's own properties cannot.
constexpr const char* kGroupSizeKey = "63";
constexpr const char* kGroupHashKey = "64";
constexpr const char* kGroupMasterKey = "71";
// Counted in bytes, as std::string::size() counts; a longer group id is refused in Create.
constexpr std::size_t kMaxIdLength = 64;
// Who a member is, as others see him in his seat and in the lobby: the server writes these from
// its own records over whatever the client published.
constexpr const char* kClientIdKey = "217";
constexpr const char* kPlayerIdKey = "52";
constexpr const char* kNickNameKey = "7";
constexpr const char* kMasterLevelKey = "62";
constexpr const char* kLevelKey = "191";
constexpr const char* kAvatarKey = "177";
constexpr const char* kVipKey = "179";
constexpr const char* kPrivilegeKey = "185";
constexpr const char* kMedalKey = "182";
constexpr const char* kTeamIdKey = "69";
constexpr const char* kTeamAvatarKey = "180";
constexpr const char* kTeamNameKey = "181";
constexpr const char* kTeamTitleKey = "65";
constexpr const char* kFactKeys[] = {kClientIdKey,   kPlayerIdKey, kNickNameKey,  kMasterLevelKey, kLevelKey,
                                     kAvatarKey,     kVipKey,      kPrivilegeKey, kMedalKey,       kTeamIdKey,
                                     kTeamAvatarKey, kTeamNameKey, kTeamTitleKey};

// Gives null both for a missing key and for a value of another type, so callers refuse the two
// alike. The pointer reaches into args and must not outlive it.
const std::string* TextArg(const engine::ValueDict& args, const char* key) {
    const engine::Value* value = args.Find(key);
    return value != nullptr && value->Is<std::string>() ? &value->Get<std::string>() : nullptr;
}

std::shared_ptr<engine::ValueDict> DictArg(const engine::ValueDict& args, const char* key) {
    const engine::Value* value = args.Find(key);
    return value != nullptr ? value->AsDict() : nullptr;
}

// A value that is present but not an integer reads as absent, so an optional argument such as
// "camp" then falls back to its default instead of failing the request.
std::optional<std::int64_t> IntArg(const engine::ValueDict& args, const char* key) {
    const engine::Value* value = args.Find(key);
    if (value == nullptr || !value->IsInteger())
        return std::nullopt;
    return value->ToInt64();
}

// Only a real bool true counts: a missing key or an integer 1 reads as false.
bool FlagArg(const engine::ValueDict& args, const char* key) {
    const engine::Value* value = args.Find(key);
    return value != nullptr && value->Is<bool>() && value->Get<bool>();
}

engine::Value DictValue(engine::ValueDict dict) {
    return engine::Value(std::make_shared<engine::ValueDict>(std::move(dict)));
}

constexpr std::int32_t kRed = 1;
constexpr std::int32_t kBlue = 2;

/// The same for every member of one group, so that after a battle its master's call to gather
/// the group again is told from another group's.
std::int32_t GroupIdHash(const std::string& id) {
    // 32-bit FNV-1a: xor the byte in, then multiply by the prime. Unsigned arithmetic is needed,
    // because the product is meant to wrap and signed overflow would be undefined.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : id) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Clearing the top bit keeps the result within 0 to 2147483647, so the cast to a signed
    // integer never gives a negative number.
    return static_cast<std::int32_t>(hash & 0x7fffffffu);
}

// Returns 0 when no side has been given, which equals neither kRed nor kBlue. Ordinary groups
// carry no camp until a battle is found, so their members are counted on neither side.
std::int32_t CampOf(const engine::ValueDict& props) {
    const engine::Value* camp = props.Find(kCampKey);
    return camp != nullptr && camp->IsInteger() ? camp->ToInt32() : 0;
}

} // namespace

// With seat true the properties belong to a group member and also carry the client id, level and
// medals; with seat false they describe the poster of a lobby entry, and those three stay out.
void GroupHall::StampFacts(const std::string& clientId, engine::ValueDict& props, bool seat) const {
    // Clear the keys before looking anything up: if no record is found, the early return below
    // must leave no name, level or team that the client wrote itself.
    for (const char* key : kFactKeys)
        props.Remove(key);
    if (seat)
        props.Set(kClientIdKey, clientId);
    const auto facts = PublicFacts::OfClient(_server, clientId);
    if (!facts)
        return;
    props.Set(kPlayerIdKey, static_cast<std::int32_t>(facts->playerId));
    props.Set(kNickNameKey, facts->alias);
    props.Set(kMasterLevelKey, facts->level);
    props.Set(kAvatarKey, facts->avatar);
    props.Set(kVipKey, facts->vip);
    props.Set(kPrivilegeKey, facts->seasonPrivilege);
    if (seat) {
        props.Set(kLevelKey, facts->level);
        props.Set(kMedalKey, facts->medals);
    }
    // A player without a team gets no team keys at all rather than zero or blank values.
    if (facts->teamId != 0) {
        props.Set(kTeamIdKey, static_cast<std::int32_t>(facts->teamId));
        props.Set(kTeamAvatarKey, facts->teamAvatar);
        props.Set(kTeamNameKey, facts->teamName);
        props.Set(kTeamTitleKey, facts->teamTitle);
    }
}

// A client with no known player counts as not being in a run, so Create refuses him the score
// challenge mode.
bool GroupHall::InScoreChallengeRun(const std::string& clientId) const {
    const auto player = OnlineBattlePayer::FindByClientId(_server, clientId);
    return player && ActivityBattles::InScoreChallengeRun(*player, static_cast<double>(_server.Clock().NowSeconds()));
}

// Seats on one side of the battle, not in the whole battle. Zero marks a mode the hall does not
// offer, and Create relies on that to refuse it; a new mode must be added here before groups can
// be made for it.
std::int32_t GroupHall::SeatsPerSide(std::int64_t gameMode) {
    switch (gameMode) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    case kLeagueMode:
        return 1;
    case kColSatoMode:
    case kLtGenVictorMode:
    case kScoreChallengeMode:
        return 1;
    default:
        return 0;
    }
}

// In these modes TryMatch fills only the blue side and Start asks for no red computer pilots.
bool GroupHall::AgainstWaves(std::int64_t gameMode) {
    return gameMode == kColSatoMode || gameMode == kLtGenVictorMode;
}

// Milliseconds, for the waits measured in Tick. The room's expiry in Start is reckoned in seconds
// from the same clock, so the two must not be mixed.
std::int64_t GroupHall::Now() const {
    return _server.Clock().NowMs();
}

// Null when the client is in no group. The pointer leads into _groups and is dead once that entry
// is erased, as Leave and Dissolve may do.
GroupHall::Group* GroupHall::GroupOf(const std::string& clientId) {
    auto member = _groupOf.find(clientId);
    if (member == _groupOf.end())
        return nullptr;
    auto group = _groups.find(member->second);
    return group == _groups.end() ? nullptr : &group->second;
}

// The group as its own members see it before a battle is found. The other side's players are added
// only by DescribeMatched.
engine::ValueDict GroupHall::Describe(const Group& group) const {
    engine::ValueDict dict;
    dict.Set("id", group.id);
    dict.Set("state", static_cast<std::int32_t>(group.state));
    dict.Set("gameMode", group.gameMode);
    dict.Set("actMode", group.actMode);
    dict.Set("friendlyBattle", group.friendly);
    dict.Set("visible", false);
    dict.Set("mid", group.master);
    dict.Set("matchBegin", group.state == kMatch);
    // Matching, or a battle found: the versus page stays up while either holds.
    dict.Set("matchWillBegin", group.state == kMatch || group.matchId != 0);
    dict.Set("rematch", group.rematch);
    // A friendly group holds both sides, others one: in mode 3 that is 8 against 4. A rematch
    // group also reports one side, although GroupSeats lets both sides into it.
    dict.Set("maxPlayerCount", group.friendly && !group.rematch ? GroupSeats(group) : SeatsPerSide(group.gameMode));
    engine::ValueDict actors;
    // The at() throws if a member has no entry in actors, so the two must be filled and emptied
    // together.
    for (const std::string& member : group.members)
        actors.Set(member, DictValue(group.actors.at(member)));
    dict.Set("aps", DictValue(std::move(actors)));
    if (group.property.Count() > 0)
        dict.Set("groupProperty", DictValue(group.property));
    return dict;
}

// Starts from the viewer's own group and replaces its player list with everyone in the battle,
// both sides included, so groups that were strangers until now see each other.
engine::ValueDict GroupHall::DescribeMatched(const Group& group, const Match& match) {
    engine::ValueDict dict = Describe(group);
    engine::ValueDict actors;
    std::int64_t order = 0;
    const auto seat = [&](const std::string& member, std::int32_t camp) {
        const Group* of = GroupOf(member);
        // Each player's properties come from his own group, which may not be the one described.
        // They are copied, so the camp and number set here do not stay in the group.
        engine::ValueDict props = of != nullptr ? of->actors.at(member) : engine::ValueDict{};
        props.Set(kCampKey, camp);
        // Numbers the players from 1 through red and then blue: with two on each side, red gets 1
        // and 2, blue gets 3 and 4.
        props.Set("208", ++order);
        actors.Set(member, DictValue(std::move(props)));
    };
    for (const std::string& member : match.red)
        seat(member, 1);
    for (const std::string& member : match.blue)
        seat(member, 2);
    dict.Set("aps", DictValue(std::move(actors)));
    return dict;
}

void GroupHall::SetGroupReply(const Group& group, engine::ValueDict& reply) const {
    reply.Set("group", DictValue(Describe(group)));
}

// Reaches the member whose request caused the change as well, on top of the reply he gets. The
// description is built anew for each push, since the push is moved away.
void GroupHall::Broadcast(const Group& group) {
    for (const std::string& member : group.members) {
        engine::ValueDict push;
        push.Set("cmd", UpdatePush(group));
        push.Set("group", DictValue(Describe(group)));
        _push(member, std::move(push));
    }
}

// Validates the request, then either makes a new group with the caller as master or, if the id is
// taken and joinIfExists is set, passes him on to Join. Nothing is stored until the checks have
// passed.
std::int32_t GroupHall::Create(const std::string& clientId, const engine::ValueDict& args, bool joinIfExists,
                               engine::ValueDict& reply, bool league) {
    const std::string* id = TextArg(args, "gid");
    const auto gameMode = IntArg(args, "gameMode");
    const auto actMode = IntArg(args, "actMode");
    const auto actor = DictArg(args, "actorProperty");
    // The last condition ties the entry point to the mode: a league call must ask for the league
    // mode, and an ordinary call must not. A missing actMode is accepted and becomes 0 further
    // down.
    if (id == nullptr || id->empty() || id->size() > kMaxIdLength || !gameMode || SeatsPerSide(*gameMode) == 0 ||
        (actMode && (*actMode < 0 || *actMode > 4)) || actor == nullptr || league != (*gameMode == kLeagueMode))
        return kInputParamIncorrect;
    if (_groupOf.contains(clientId))
        return kInProgress;
    if (*gameMode == kScoreChallengeMode && !InScoreChallengeRun(clientId))
        return kNoPermission;
    // Only the id, the properties and the camp are carried over, and the existing group's own mode
    // and flags stand. Join's rules still apply, so a full or private group refuses here too.
    if (_groups.contains(*id)) {
        if (!joinIfExists)
            return kCreateGroupFailed;
        engine::ValueDict joinArgs;
        joinArgs.Set("gid", *id);
        joinArgs.Set("actorProperty", DictValue(*actor));
        if (const auto camp = IntArg(args, "camp"))
            joinArgs.Set("camp", *camp);
        return Join(clientId, joinArgs, reply);
    }
    Group group;
    group.id = *id;
    group.gameMode = static_cast<std::int32_t>(*gameMode);
    group.actMode = static_cast<std::int32_t>(actMode.value_or(0));
    group.friendly = FlagArg(args, "friendlyBattle");
    group.rematch = FlagArg(args, "rematch");
    // Remembered so that StartRematch can put the players back on their former sides; 0 means none
    // was named.
    if (group.rematch)
        group.lastCamps[clientId] = static_cast<std::int32_t>(IntArg(args, "camp").value_or(0));
    if (const std::string* region = TextArg(args, "region"))
        group.region = *region;
    if (const engine::Value* stage = actor->Find(kStageKey); stage != nullptr && stage->IsInteger())
        group.stage = stage->ToInt32();
    group.league = league;
    group.master = clientId;
    group.members.push_back(clientId);
    // Start left these player ids for the master of a friendly battle. They become the new group's
    // invitations, so his earlier companions may enter without being asked again, and are used up
    // by the first group he makes.
    if (const auto mates = _battleMates.find(clientId); mates != _battleMates.end()) {
        group.invited = std::move(mates->second);
        _battleMates.erase(mates);
    }
    engine::ValueDict props = *actor;
    StampFacts(clientId, props, true);
    // The camp the client published is dropped in every case; only a friendly group gets one back,
    // chosen by FriendlyCamp.
    props.Remove(kCampKey);
    props.Set(kSeatKey, 0);
    if (group.friendly && !group.rematch)
        props.Set(kCampKey, FriendlyCamp(group, IntArg(args, "camp").value_or(kBlue)));
    group.actors.emplace(clientId, std::move(props));
    auto& stored = _groups.emplace(group.id, std::move(group)).first->second;
    _groupOf[clientId] = stored.id;
    _moved(clientId);
    SetGroupReply(stored, reply);
    return kOk;
}

// Adds the caller to a waiting group. The checks run from the group's state to its room to the
// caller's right to enter, and membership changes only after the last of them.
std::int32_t GroupHall::Join(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply) {
    const std::string* id = TextArg(args, "gid");
    const auto actor = DictArg(args, "actorProperty");
    if (id == nullptr || actor == nullptr)
        return kInputParamIncorrect;
    if (_groupOf.contains(clientId))
        return kInProgress;
    auto found = _groups.find(*id);
    if (found == _groups.end())
        return kGroupNotExist;
    Group& group = found->second;
    if (group.excluded.contains(clientId))
        return kInGroupExclude;
    if (group.state != kWaiting)
        return kGroupIsMatching;
    // Both sides count for a friendly or rematch group: mode 2 seats two a side, so such a group
    // takes four members and an ordinary one takes two.
    const auto seats = static_cast<std::size_t>(GroupSeats(group));
    if (group.members.size() >= seats)
        return kGroupIsFull;
    // An invitation is the invited player's alone; a friendly battle that its master did not post
    // to the lobby is open only to those it invited.
    const auto playerId = PresenceBoard::PlayerIdOf(clientId);
    const bool invited = playerId && group.invited.contains(*playerId);
    // Someone who claims an invitation he does not have is refused even where the group is
    // otherwise open. Without that claim, only an unposted friendly group is closed to him.
    if (!invited && (FlagArg(args, "invite") || (group.friendly && !group.rematch && !_posted.contains(group.id))))
        return kNoPermission;
    std::int32_t seat = 0;
    // Finds the lowest free seat: with 0 and 2 taken, the newcomer gets 1. The group is known not
    // to be full, so the search ends below its seat count.
    while (std::any_of(group.actors.begin(), group.actors.end(),
                       [&](const auto& entry) { return entry.second.At(kSeatKey).ToInt32() == seat; }))
        ++seat;
    engine::ValueDict props = *actor;
    StampFacts(clientId, props, true);
    props.Remove(kCampKey);
    props.Set(kSeatKey, seat);
    if (group.friendly && !group.rematch)
        props.Set(kCampKey, FriendlyCamp(group, IntArg(args, "camp").value_or(kBlue)));
    // An invitation serves for one entry. A player who leaves a private friendly group needs a new
    // one to return.
    if (invited)
        group.invited.erase(*playerId);
    group.members.push_back(clientId);
    group.actors[clientId] = std::move(props);
    if (group.rematch)
        group.lastCamps[clientId] = static_cast<std::int32_t>(IntArg(args, "camp").value_or(0));
    _groupOf[clientId] = group.id;
    _moved(clientId);
    // The last returning member sets the rematch going at once, with no ready votes. The reply
    // built afterwards therefore already shows the group as matching.
    if (group.rematch && group.members.size() == seats)
        StartRematch(group);
    SetGroupReply(group, reply);
    Broadcast(group);
    return kOk;
}

std::int32_t GroupHall::GroupSeats(const Group& group) const {
    return SeatsPerSide(group.gameMode) * (group.rematch || group.friendly ? 2 : 1);
}

// Any wish other than red is read as blue, and a full side sends the player to the other. In mode
// 1, a creator who names no side is blue, and a second player who also asks for blue becomes red.
// The caller must have made sure that a seat is free, because the other side is not checked.
std::int32_t GroupHall::FriendlyCamp(const Group& group, std::int64_t wanted) const {
    const auto taken = [&](std::int32_t camp) {
        return std::count_if(group.actors.begin(), group.actors.end(),
                             [&](const auto& entry) { return CampOf(entry.second) == camp; });
    };
    const std::int32_t first = wanted == kRed ? kRed : kBlue;
    return taken(first) < SeatsPerSide(group.gameMode) ? first : (first == kRed ? kBlue : kRed);
}

// Needs a full group. FriendlyCamp has capped each side and UpdateActor refuses changes of camp,
// so splitting the members by camp gives two even sides.
std::int32_t GroupHall::StartFriendly(Group& group, engine::ValueDict& reply) {
    // The two sides are the group's own: it plays itself, with no one else and no computer pilots.
    if (group.members.size() != static_cast<std::size_t>(GroupSeats(group)))
        return kGroupStateNotCorrect;
    Match match;
    match.gameMode = group.gameMode;
    match.actMode = group.actMode;
    for (const std::string& member : group.members)
        (CampOf(group.actors.at(member)) == kRed ? match.red : match.blue).push_back(member);
    group.state = kMatch;
    group.matchSince = Now();
    match.id = _nextMatch++;
    // Set before Prepare, which finds the groups to notify by their matchId.
    group.matchId = match.id;
    const std::string id = group.id;
    Prepare(std::move(match));
    // Prepare has moved the match into _matches, so the local one can no longer be read; the reply
    // uses the stored entry.
    const Group& matched = _groups.at(id);
    reply.Set("group", DictValue(DescribeMatched(matched, _matches.at(matched.matchId))));
    return kOk;
}

// Expects exactly two full sides of members, as Join ensures, so whenever the wanted side is full
// the other still has room.
void GroupHall::StartRematch(Group& group) {
    const auto seats = static_cast<std::size_t>(SeatsPerSide(group.gameMode));
    Match match;
    match.gameMode = group.gameMode;
    match.actMode = group.actMode;
    for (const std::string& member : group.members) {
        const auto camp = group.lastCamps.find(member);
        // A member who named no camp, or anything but 1, is tried on blue first. With two seats a
        // side and three members remembering red, the third goes to blue.
        const bool red = camp != group.lastCamps.end() && camp->second == 1;
        auto* side = red ? &match.red : &match.blue;
        // Sides that the members remember wrongly are filled in the order they came back.
        if (side->size() == seats)
            side = side == &match.red ? &match.blue : &match.red;
        side->push_back(member);
    }
    group.state = kMatch;
    group.matchSince = Now();
    match.id = _nextMatch++;
    group.matchId = match.id;
    Prepare(std::move(match));
}

// Takes a member out of a group that has not gone to its room. Any battle found is called off
// first, and a queued group returns to waiting, so its master must start the search again. The
// group may be left empty; Leave then erases it.
void GroupHall::RemoveMember(Group& group, const std::string& clientId) {
    if (group.matchId != 0)
        AbortMatch(group.matchId);
    if (group.state == kMatch)
        group.state = kWaiting;
    std::erase(group.members, clientId);
    group.actors.erase(clientId);
    _groupOf.erase(clientId);
    _moved(clientId);
    // The longest-standing member becomes master, since members are kept in the order they joined.
    if (group.master == clientId && !group.members.empty())
        group.master = group.members.front();
}

std::int32_t GroupHall::Leave(const std::string& clientId) {
    Group* group = GroupOf(clientId);
    if (group == nullptr)
        return kNotInGroup;
    // The battle has its own roster and data by now, so nothing is aborted and no new master is
    // chosen; the group shrinks until its last member goes.
    if (group->state == kRoom) {
        // Left for the battle: the others need not hear of it.
        std::erase(group->members, clientId);
        group->actors.erase(clientId);
        _groupOf.erase(clientId);
        _moved(clientId);
    } else {
        RemoveMember(*group, clientId);
        Broadcast(*group);
    }
    if (group->members.empty())
        _groups.erase(group->id);
    return kOk;
}

// Ends the group for the members still listed, telling each with a null group. The reference
// passed in is dead afterwards, because the entry is erased.
void GroupHall::Dissolve(Group& group, bool dismissed) {
    if (group.matchId != 0)
        AbortMatch(group.matchId);
    const std::string id = group.id;
    for (const std::string& member : group.members) {
        _groupOf.erase(member);
        _moved(member);
        engine::ValueDict push;
        push.Set("cmd", UpdatePush(group));
        push.Set("group", engine::Value());
        if (dismissed)
            push.Set("dismiss", 1);
        _push(member, std::move(push));
    }
    _groups.erase(id);
}

std::int32_t GroupHall::Close(const std::string& clientId) {
    Group* group = GroupOf(clientId);
    if (group == nullptr)
        return kNotInGroup;
    if (group->master != clientId)
        return kNoPermission;
    if (group->state == kRoom)
        return kGroupStateNotCorrect;
    // The master is taken out first so that Dissolve does not push to him: the result code is his
    // answer, and the others receive the dismissal.
    _groupOf.erase(clientId);
    _moved(clientId);
    std::erase(group->members, clientId);
    Dissolve(*group, true);
    return kOk;
}

// Only the master may kick, and not himself, so the group keeps at least him. It must still be
// waiting, so no search or found battle is upset.
std::int32_t GroupHall::Kick(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply) {
    const std::string* kicked = TextArg(args, "kid");
    if (kicked == nullptr)
        return kInputParamIncorrect;
    Group* group = GroupOf(clientId);
    if (group == nullptr)
        return kNotInGroup;
    if (group->master != clientId)
        return kNoPermission;
    if (*kicked == clientId || !group->actors.contains(*kicked))
        return kInputParamIncorrect;
    if (group->state != kWaiting)
        return kGroupIsMatching;
    RemoveMember(*group, *kicked);
    // Join checks this set, so the kicked client cannot come back for as long as the group exists.
    group->excluded.insert(*kicked);
    // The kicked client is no longer a member, so the broadcast below would miss him. He is told
    // on his own, first that he has no group and then why.
    engine::ValueDict gone;
    gone.Set("cmd", UpdatePush(*group));
    gone.Set("group", engine::Value());
    _push(*kicked, std::move(gone));
    engine::ValueDict kickedOut;
    kickedOut.Set("cmd", "KickedOut");
    _push(*kicked, std::move(kickedOut));
    SetGroupReply(*group, reply);
    Broadcast(*group);
    return kOk;
}

// Merges the caller's published properties into those the hall holds; keys he leaves out keep
// their values. The checks come before the first write, so a refused request changes nothing.
std::int32_t GroupHall::UpdateActor(const std::string& clientId, const engine::ValueDict& args,
                                    engine::ValueDict& reply) {
    const auto actor = DictArg(args, "actorProperty");
    if (actor == nullptr)
        return kInputParamIncorrect;
    Group* group = GroupOf(clientId);
    if (group == nullptr)
        return kNotInGroup;
    // The side is the server's choice, so a request that names it is refused as a whole.
    if (actor->Contains(kCampKey))
        return kInputParamIncorrect;
    if (const engine::Value* seat = actor->Find(kSeatKey)) {
        const auto wanted = seat->TryToInt32();
        const std::int32_t seats = GroupSeats(*group);
        if (!seat->IsInteger() || !wanted || *wanted < 0 || *wanted >= seats)
            return kInputParamIncorrect;
        // Asking for the seat he already holds is fine; only another member's seat blocks him.
        for (const auto& [member, props] : group->actors)
            if (member != clientId && props.At(kSeatKey).ToInt32() == *wanted)
                return kGroupPositionNotAvailable;
    }
    if (const engine::Value* opinion = actor->Find(kOpinionKey); opinion != nullptr && !opinion->Is<bool>())
        return kInputParamIncorrect;
    engine::ValueDict& props = group->actors.at(clientId);
    for (const auto& entry : *actor)
        props.Set(entry.key, entry.value);
    // Must come after the merge, so that facts the client put among his properties are overwritten
    // by the server's own.
    StampFacts(clientId, props, true);
    SetGroupReply(*group, reply);
    Broadcast(*group);
    return kOk;
}

std::int32_t GroupHall::UpdateGroupProperty(const std::string& clientId, const engine::ValueDict& args,
                                            engine::ValueDict& reply) {
    const auto property = DictArg(args, "groupProperty");
    if (property == nullptr)
        return kInputParamIncorrect;
    Group* group = GroupOf(clientId);
    if (group == nullptr)
        return kNotInGroup;
    if (group->master != clientId)
        return kNoPermission;
    // Merged key by key: a key missing from the request stays as it was.
    for (const auto& entry : *property)
        group->property.Set(entry.key, entry.value);
    SetGroupReply(*group, reply);
    Broadcast(*group);
    return kOk;
}

// Begins the search for a battle at the master's request. A friendly group plays itself through
// StartFriendly; others enter the queue and get one try at once, and if that finds nothing Tick
// goes on looking.
std::int32_t GroupHall::StartMatch(const std::string& clientId, engine::ValueDict& reply, bool league) {
    Group* group = GroupOf(clientId);
    if (group == nullptr)
        return kNotInGroup;
    if (group->league != league)
        return kNoPermission;
    if (group->master != clientId)
        return kNoPermission;
    if (group->state != kWaiting)
        return kGroupIsMatching;
    for (const std::string& member : group->members) {
        const engine::Value* opinion = group->actors.at(member).Find(kOpinionKey);
        // The master's own vote is not asked, as his request stands for it. A member who has not
        // voted counts as not ready, and a master alone passes straight away.
        if (member != group->master && (opinion == nullptr || !opinion->Is<bool>() || !opinion->Get<bool>()))
            return kNotAllReady;
    }
    if (group->friendly && !group->rematch)
        return StartFriendly(*group, reply);
    group->state = kMatch;
    group->matchSince = Now();
    const std::string id = group->id;
    Broadcast(*group);
    // This try may pair older groups and leave this one queued, so the reply has to look at what
    // became of it.
    TryMatch(group->gameMode, group->actMode, false);
    // A battle found at once was pushed already: the reply shows the same matched group, so that
    // it does not arrive after the push with the group as it stood before.
    const Group& matched = _groups.at(id);
    if (const auto match = _matches.find(matched.matchId); matched.matchId != 0 && match != _matches.end())
        reply.Set("group", DictValue(DescribeMatched(matched, match->second)));
    else
        SetGroupReply(matched, reply);
    return kOk;
}

// Any member may call the search off, not just the master. Once the group is in its room it is too
// late.
std::int32_t GroupHall::CancelMatch(const std::string& clientId, engine::ValueDict& reply) {
    Group* group = GroupOf(clientId);
    if (group == nullptr)
        return kNotInGroup;
    if (group->state == kWaiting)
        return kAlreadyCancel;
    if (group->state != kMatch)
        return kGroupStateNotCorrect;
    // The battle goes for the other groups in it too, but they stay in kMatch and so remain in the
    // queue.
    if (group->matchId != 0)
        AbortMatch(group->matchId);
    group->state = kWaiting;
    SetGroupReply(*group, reply);
    Broadcast(*group);
    return kOk;
}

std::int32_t GroupHall::ReadyToStart(const std::string& clientId, const engine::ValueDict& args) {
    const std::string* id = TextArg(args, "gid");
    Group* group = GroupOf(clientId);
    if (id == nullptr)
        return kInputParamIncorrect;
    if (group == nullptr || group->id != *id)
        return kNotInGroup;
    // The match is reached through the caller's own group, so he can report ready only for a
    // battle he is in.
    auto match = _matches.find(group->matchId);
    if (match == _matches.end())
        return kGroupStateNotCorrect;
    match->second.ready.insert(clientId);
    // Computer pilots are in neither list, so only people are waited for, and a repeated call
    // counts once because ready is a set. Start erases the match, so it must not be touched after
    // this.
    if (match->second.ready.size() == match->second.red.size() + match->second.blue.size())
        Start(match->second);
    return kOk;
}

std::int32_t GroupHall::Chat(const std::string& clientId, const engine::ValueDict& args) {
    const auto chat = DictArg(args, "chat");
    const std::string* text = chat ? TextArg(*chat, "c") : nullptr;
    Group* group = GroupOf(clientId);
    if (text == nullptr || !PlayerText::IsText(*text, PlayerText::Lines::Many))
        return kInputParamIncorrect;
    if (group == nullptr)
        return kNotInGroup;
    // The line is signed with the sender's own name, whatever name it came with.
    engine::ValueDict line;
    const auto facts = PublicFacts::OfClient(_server, clientId);
    line.Set("n", facts ? facts->alias : std::string());
    line.Set("c", *text);
    // The sender is among the members and gets his own line back this way.
    for (const std::string& member : group->members) {
        engine::ValueDict inner;
        inner.Set("chat", DictValue(line));
        engine::ValueDict push;
        push.Set("cmd", "UpdateGroupChat");
        push.Set("group", DictValue(std::move(inner)));
        _push(member, std::move(push));
    }
    return kOk;
}

// Records that the player may join and hands back what an invitation has to tell him; nothing is
// sent from here. Any member may invite, not only the master.
std::int32_t GroupHall::Invite(const std::string& clientId, const std::string& groupId, std::int32_t playerId,
                               Invitation& invitation) {
    Group* group = GroupOf(clientId);
    if (group == nullptr || group->id != groupId)
        return kNotInGroup;
    if (group->state != kWaiting)
        return kGroupStateNotCorrect;
    const bool member = std::any_of(group->members.begin(), group->members.end(), [&](const std::string& other) {
        return PresenceBoard::PlayerIdOf(other) == playerId;
    });
    if (member || PresenceBoard::PlayerIdOf(clientId) == playerId)
        return kInputParamIncorrect;
    group->invited.insert(playerId);
    invitation = {group->gameMode, group->actMode, group->friendly};
    return kOk;
}

std::vector<std::string> GroupHall::MatesOf(const std::string& clientId) const {
    const auto member = _groupOf.find(clientId);
    const auto group = member == _groupOf.end() ? _groups.end() : _groups.find(member->second);
    if (group == _groups.end())
        return {};
    std::vector<std::string> mates;
    for (const std::string& other : group->second.members)
        if (other != clientId)
            mates.push_back(other);
    return mates;
}

// Cleans up after a client that has dropped out: no more lobby pushes, and his group is left just
// as if he had asked to leave.
void GroupHall::ClientGone(const std::string& clientId) {
    _lobbySubscribers.erase(clientId);
    if (_groupOf.contains(clientId))
        Leave(clientId);
}

engine::ValueDict GroupHall::LobbyEntry(const Group& group, const engine::ValueDict& declarInfo) const {
    engine::ValueDict entry;
    entry.Set("id", group.id);
    entry.Set("gameMode", group.gameMode);
    entry.Set("actMode", group.actMode);
    entry.Set("stage", group.stage);
    entry.Set("friendlyBattle", group.friendly);
    entry.Set("playerCount", static_cast<std::int32_t>(group.members.size()));
    entry.Set("maxPlayerCount", group.friendly && !group.rematch ? GroupSeats(group) : SeatsPerSide(group.gameMode));
    entry.Set("declarInfo", DictValue(declarInfo));
    return entry;
}

std::int32_t GroupHall::Subscribe(const std::string& clientId, engine::ValueDict& reply) {
    _lobbySubscribers.insert(clientId);
    auto groups = std::make_shared<engine::ValueList>();
    // Postings are swept only in RefreshLobby, so one whose group has gone or stopped waiting may
    // still be listed and is passed over here. Later changes reach the subscriber as pushes.
    for (const auto& [id, posted] : _posted)
        if (const auto group = _groups.find(id); group != _groups.end() && group->second.state == kWaiting)
            groups->Add(DictValue(LobbyEntry(group->second, posted.first)));
    reply.Set("groups", engine::Value(groups));
    return kOk;
}

std::int32_t GroupHall::Unsubscribe(const std::string& clientId) {
    _lobbySubscribers.erase(clientId);
    return kOk;
}

// Lists the master's waiting group in the lobby. For a friendly battle this also opens the door:
// Join lets uninvited players in while the group is posted.
std::int32_t GroupHall::PostToLobby(const std::string& clientId, const engine::ValueDict& args) {
    Group* group = GroupOf(clientId);
    if (group == nullptr)
        return kNotInGroup;
    if (group->master != clientId)
        return kNoPermission;
    if (group->state != kWaiting)
        return kGroupStateNotCorrect;
    const engine::Value* info = args.Find("declarInfo");
    const auto dict = info != nullptr ? info->AsDict() : nullptr;
    if (!dict)
        return kInputParamIncorrect;
    engine::ValueDict declarInfo = *dict;
    StampFacts(clientId, declarInfo, false);
    declarInfo.Set("54", Now());
    // The empty text stands for an entry not yet sent. No written entry equals it, so the refresh
    // that follows pushes this one, even when the group was posted before.
    _posted[group->id] = {std::move(declarInfo), std::string()};
    RefreshLobby();
    return kOk;
}

// Sends subscribers only what differs from the last refresh. Each posting keeps the text last
// sent; a new member changes playerCount, the text no longer matches, and the entry goes out
// again.
void GroupHall::RefreshLobby() {
    engine::ValueDict changed;
    for (auto posted = _posted.begin(); posted != _posted.end();) {
        const auto group = _groups.find(posted->first);
        if (group == _groups.end() || group->second.state != kWaiting) {
            // A null value tells subscribers to drop the entry. A group that begins its search
            // loses its posting here and must be posted again if it returns to waiting.
            changed.Set(posted->first, engine::Value());
            posted = _posted.erase(posted);
            continue;
        }
        engine::ValueDict entry = LobbyEntry(group->second, posted->second.first);
        std::string text = engine::Json::Write(DictValue(entry));
        if (text != posted->second.second) {
            posted->second.second = std::move(text);
            changed.Set(posted->first, DictValue(std::move(entry)));
        }
        ++posted;
    }
    if (changed.Count() == 0)
        return;
    for (const std::string& subscriber : _lobbySubscribers) {
        engine::ValueDict push;
        push.Set("cmd", "UpdateDisplayGroups");
        push.Set("groups", DictValue(changed));
        _push(subscriber, std::move(push));
    }
}

// The id is taken by value because callers pass a group's own matchId, which the loop sets to
// zero.
void GroupHall::AbortMatch(std::int64_t matchId) {
    // The other groups keep their place in the queue and match again on the next tick.
    for (auto& [id, group] : _groups)
        if (group.matchId == matchId)
            group.matchId = 0;
    _matches.erase(matchId);
}

// Tries to make one battle from the queued groups of a mode and returns whether it did. Groups are
// never split between sides. With fillWithBots set, an incomplete line-up is accepted as long as
// red has someone.
bool GroupHall::TryMatch(std::int32_t gameMode, std::int32_t actMode, bool fillWithBots) {
    std::vector<Group*> queue;
    for (auto& [id, group] : _groups)
        if (group.state == kMatch && group.matchId == 0 && !group.friendly && group.gameMode == gameMode &&
            group.actMode == actMode)
            queue.push_back(&group);
    if (queue.empty())
        return false;
    // The longest wait goes first, with the id settling ties so that the order does not vary from
    // call to call.
    std::sort(queue.begin(), queue.end(), [](const Group* a, const Group* b) {
        return a->matchSince != b->matchSince ? a->matchSince < b->matchSince : a->id < b->id;
    });
    const auto seats = static_cast<std::size_t>(SeatsPerSide(gameMode));
    Match match;
    match.gameMode = gameMode;
    match.actMode = actMode;
    std::vector<Group*> taken;
    // The officers' battles are flown on the blue side alone, against the room's waves: a side
    // filled is a battle.
    if (AgainstWaves(gameMode)) {
        for (Group* group : queue) {
            if (match.blue.size() + group->members.size() > seats)
                continue;
            match.blue.insert(match.blue.end(), group->members.begin(), group->members.end());
            taken.push_back(group);
        }
        if (match.blue.empty())
            return false;
        match.id = _nextMatch++;
        for (Group* group : taken)
            group->matchId = match.id;
        Prepare(std::move(match));
        return true;
    }
    for (Group* group : queue) {
        // Red is tried first, then blue, and a group that fits neither is passed over for smaller
        // ones behind it. With four seats and groups of 3, 2, 1 and 2: the 3 go red, the first 2
        // blue since 3 + 2 is over four, the 1 fills red and the last 2 fill blue.
        auto& side = match.red.size() + group->members.size() <= seats ? match.red : match.blue;
        if (side.size() + group->members.size() > seats)
            continue;
        side.insert(side.end(), group->members.begin(), group->members.end());
        taken.push_back(group);
        if (match.red.size() == seats && match.blue.size() == seats)
            break;
    }
    const bool full = match.red.size() == seats && match.blue.size() == seats;
    // Giving up here leaves the groups as they were: only the local match has been filled so far,
    // and matchId is set further down.
    if (!full && !(fillWithBots && !match.red.empty()))
        return false;
    match.id = _nextMatch++;
    for (Group* group : taken)
        group->matchId = match.id;
    Prepare(std::move(match));
    return true;
}

// Stores the match and tells its players, who are found by matchId, so the groups must carry it
// already. Each member first gets the full line-up and then the call to prepare. The battle starts
// when they have all answered, or from Tick once PrepareMs has passed.
void GroupHall::Prepare(Match match) {
    match.preparedAt = Now();
    auto& stored = _matches.emplace(match.id, std::move(match)).first->second;
    for (auto& [id, group] : _groups) {
        if (group.matchId != stored.id)
            continue;
        for (const std::string& member : group.members) {
            engine::ValueDict update;
            update.Set("cmd", UpdatePush(group));
            update.Set("group", DictValue(DescribeMatched(group, stored)));
            _push(member, std::move(update));
            engine::ValueDict push;
            push.Set("cmd", group.league ? "PrepareToStartGameMatchGroup_CL" : "PrepareToStartGame");
            push.Set("gid", group.id);
            _push(member, std::move(push));
        }
    }
}

// Turns a prepared match into a battle room. The roster and the room data are written before any
// StartGame push names the room, and the match is erased last, which leaves the reference passed
// in dead.
void GroupHall::Start(Match& match) {
    const auto seats = SeatsPerSide(match.gameMode);
    const std::string room = "battle-" + std::to_string(match.id) + "-" + std::to_string(Now());
    std::vector<std::string> everyone = match.red;
    everyone.insert(everyone.end(), match.blue.begin(), match.blue.end());
    _server.Roster().Admit(room, everyone);

    // The room data that the relay's battle plugin reads: who sits on which side, with the
    // properties they published, and how many computer pilots fill each side.
    engine::ValueList players;
    std::int32_t stage = 0;
    bool rematch = false;
    bool friendly = false;
    for (auto& [id, group] : _groups) {
        if (group.matchId != match.id)
            continue;
        // Groups from different stages can meet, and the room then gets the highest stage among
        // them.
        stage = std::max(stage, group.stage);
        rematch = rematch || group.rematch;
        // Only a friendly group's own members fight its battle, so the flag is the group's.
        friendly = friendly || group.friendly;
        for (const std::string& member : group.members) {
            engine::ValueDict player;
            player.Set("cid", member);
            const bool red = std::find(match.red.begin(), match.red.end(), member) != match.red.end();
            player.Set("camp", red ? 1 : 2);
            player.Set("group", group.id);
            // A copy, so the three group keys go into the room data and not into what the group
            // shows its members. They are set last and override any a client published.
            engine::ValueDict props = group.actors.at(member);
            props.Set(kGroupSizeKey, static_cast<std::int32_t>(group.members.size()));
            props.Set(kGroupHashKey, GroupIdHash(group.id));
            props.Set(kGroupMasterKey, member == group.master);
            player.Set("aps", DictValue(std::move(props)));
            players.Add(DictValue(std::move(player)));
        }
    }
    engine::ValueDict bots;
    // Against the waves the room brings its own red planes.
    bots.Set("1", AgainstWaves(match.gameMode) ? 0 : seats - static_cast<std::int32_t>(match.red.size()));
    // Empty seats become computer pilots: with four a side, three red and two blue players, the
    // room gets 1 and 2.
    bots.Set("2", seats - static_cast<std::int32_t>(match.blue.size()));
    engine::ValueDict data;
    data.Set("gameMode", match.gameMode);
    data.Set("actMode", match.actMode);
    data.Set("stage", stage);
    data.Set("seats", seats);
    // The first red player, or the first blue one when red is empty, as in the battles against
    // waves.
    data.Set("master", everyone.front());
    data.Set("players", engine::Value(std::make_shared<engine::ValueList>(std::move(players))));
    data.Set("bots", DictValue(std::move(bots)));
    data.Set("rematch", rematch);
    data.Set("friendly", friendly);
    const std::string dataText = engine::Json::Write(DictValue(std::move(data)));
    // The relay gives the room this data, not what its creator sends, so that no client can seat
    // other players or change the battle it was matched into.
    _server.Roster().SetRoomData(room, dataText);

    const std::int64_t expireAt = _server.Clock().NowSeconds() + RoomLifetimeSeconds;
    // Copied because the loop below compares against it and the last line uses it to erase the
    // match that holds the original.
    const std::int64_t id = match.id;
    for (auto& [groupId, group] : _groups) {
        if (group.matchId != id)
            continue;
        group.state = kRoom;
        group.matchId = 0;
        // Drops what an earlier battle left for this master, so an ordinary battle does not leave
        // him old invitations to hand out.
        _battleMates.erase(group.master);
        // Only a friendly group needs to invite its members back; any other is open to them.
        if (group.friendly && !group.rematch && group.members.size() > 1) {
            std::set<std::int32_t>& mates = _battleMates[group.master];
            for (const std::string& member : group.members)
                if (const auto playerId = PresenceBoard::PlayerIdOf(member); playerId && member != group.master)
                    mates.insert(*playerId);
        }
        for (const std::string& member : group.members) {
            engine::ValueDict push;
            push.Set("cmd", "StartGame");
            push.Set("roomId", room);
            push.Set("data", dataText);
            push.Set("server", _server.RelayHost());
            push.Set("expireAt", expireAt);
            push.Set("groupId", group.id);
            push.Set("encrypt", false);
            _push(member, std::move(push));
        }
    }
    _matches.erase(id);
}

// Periodic work in a fixed order: the lobby, then pairing, then starting battles whose preparation
// time is over. Players who never report ready therefore cannot hold a battle back for good.
void GroupHall::Tick() {
    RefreshLobby();
    const std::int64_t now = Now();
    // The modes with queued groups are gathered before any pairing, since TryMatch changes the
    // groups. Being a set, it holds each pair of modes once.
    std::set<std::pair<std::int32_t, std::int32_t>> waiting;
    for (const auto& [id, group] : _groups)
        if (group.state == kMatch && group.matchId == 0)
            waiting.emplace(group.gameMode, group.actMode);
    for (const auto& [gameMode, actMode] : waiting) {
        // Makes as many full battles as the queue allows. The loop ends because each success gives
        // at least one group a matchId and so takes it out of the queue.
        while (TryMatch(gameMode, actMode, false))
            ;
        // Looked at only after the full battles are made, so computer pilots go to groups that
        // found no people. One overdue group is enough, and at most one such battle is made for
        // each pair of modes in a tick.
        bool overdue = false;
        for (const auto& [id, group] : _groups)
            overdue |= group.state == kMatch && group.matchId == 0 && group.gameMode == gameMode &&
                       group.actMode == actMode && now - group.matchSince >= BotWaitMs;
        if (overdue)
            TryMatch(gameMode, actMode, true);
    }
    // Start erases from _matches, which would break a loop running over it, so the ids are
    // collected first and each is looked up again.
    std::vector<std::int64_t> due;
    for (const auto& [id, match] : _matches)
        if (now - match.preparedAt >= PrepareMs)
            due.push_back(id);
    for (std::int64_t id : due)
        if (auto match = _matches.find(id); match != _matches.end())
            Start(match->second);
}

} // namespace Zarn::Services
