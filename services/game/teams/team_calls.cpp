/*
 * Holds the steps that the team calls share: finding the caller's team, checking who may join,
 * moving players in and out, and building the team record the client reads. A call first takes its
 * store from Store, which seeds the teams, then finds the caller's team with Mine or FindMine,
 * changes the store, tells the others with Changed and replies with Answer. Membership lives in
 * the team store, but each player's profile carries a copy of his team's id, name and avatar,
 * which has to be rewritten whenever these change. Other code adds fields to the record through
 * parts registered at program start.
 */
#include "services/game/teams/team_calls.h"

#include "services/game/player_exp.h"
#include "services/game/social/chat/chat_links.h"
#include "services/game/social/chat/chat_store.h"
#include "services/game/teams/team_seeds.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/data/tables/game_func_mgr.h"

#include <algorithm>
#include <memory>

namespace Zarn::Services {
namespace {

// The list is a local static because parts register from global objects in other source files,
// whose order of construction is not fixed. It is built at the first registration, whichever file
// comes first.
std::vector<TeamRecordPart::Part>& Parts() {
    static std::vector<TeamRecordPart::Part> parts;
    return parts;
}

// Reads the stored profile, so changes that a running call holds only in memory are not seen here.
// An unknown player or unreadable text gives an empty profile, and the readers then fall back to
// their defaults.
engine::ValueDict ProfileOf(ServerContext& server, std::int64_t playerId) {
    const auto text = server.Database().Text("SELECT profile FROM players WHERE player_id = ?1", {playerId});
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto profile = parsed ? parsed->AsDict() : nullptr;
    return profile ? *profile : engine::ValueDict();
}

// Some profile values are objects kept as JSON text inside the profile. Only such text is parsed;
// a missing key, another type or text that is no object gives an empty dictionary.
engine::ValueDict ObjectIn(const engine::ValueDict& profile, const char* key) {
    const engine::Value* text = profile.Find(key);
    const auto parsed =
        text != nullptr && text->Is<std::string>() ? engine::Json::TryParse(text->Get<std::string>()) : std::nullopt;
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    return dict ? *dict : engine::ValueDict();
}

std::string Write(engine::ValueDict dict) {
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(dict))));
}

// Only numbers, strings and booleans pass. A list or dictionary under the key is replaced by the
// fallback, so the client gets a plain value.
engine::Value Copied(const engine::ValueDict& profile, const char* key, engine::Value fallback) {
    const engine::Value* value = profile.Find(key);
    return value != nullptr && (value->IsNumber() || value->Is<std::string>() || value->Is<bool>()) ? *value : fallback;
}

/// The season record the client reads medals from; a pilot without one shows his plain count.
std::string MedalRecordText(const engine::ValueDict& profile) {
    // A stored record goes out unchanged. Otherwise one is built in the same shape: a pilot with a
    // VSPoint of 120 and no record gives {"cur":{"T":120}}.
    if (const engine::Value* record = profile.Find("MedalRecord"); record != nullptr && record->Is<std::string>())
        return record->Get<std::string>();
    engine::ValueDict season;
    season.Set("T", TeamCalls::Medals(profile));
    engine::ValueDict record;
    record.Set("cur", engine::Value(std::make_shared<engine::ValueDict>(std::move(season))));
    return Write(std::move(record));
}

engine::Value MemberObject(TeamStore& store, const MemberRow& member, const engine::ValueDict& profile, bool own) {
    auto entry = std::make_shared<engine::ValueDict>();
    entry->Set("id", member.playerId);
    entry->Set("UserAlias", Copied(profile, "UserAlias", std::string()));
    entry->Set("Exp", Copied(profile, "Exp", 0));
    entry->Set("MedalRecord", MedalRecordText(profile));
    entry->Set("TeamEtc", Copied(profile, "TeamEtc", std::string("{}")));
    entry->Set("T", member.title);
    entry->Set("Vip", Copied(profile, "Vip", 0));
    entry->Set("SMT", Copied(profile, "SMT", 0));
    // The waiting reward and the DR and DN texts go only to viewers who are members of this team.
    // A missing text leaves its key out.
    if (own) {
        entry->Set("R", member.reward);
        if (const auto request = store.PlayerText(member.playerId, "DR"))
            entry->Set("DR", *request);
        if (const auto donations = store.PlayerText(member.playerId, "DN"))
            entry->Set("DN", *donations);
    }
    return engine::Value(entry);
}

// Unlike a member entry, the medals here are a plain number and not a record text.
engine::Value PendingObject(ServerContext& server, std::int64_t playerId, std::int64_t at) {
    const engine::ValueDict profile = ProfileOf(server, playerId);
    auto entry = std::make_shared<engine::ValueDict>();
    entry->Set("name", Copied(profile, "UserAlias", std::string()));
    entry->Set("time", at);
    entry->Set("medal", TeamCalls::Medals(profile));
    entry->Set("avatar", Copied(profile, "UserAvatar", std::string()));
    entry->Set("Vip", Copied(profile, "Vip", 0));
    entry->Set("SMT", Copied(profile, "SMT", 0));
    return engine::Value(entry);
}

std::int32_t TeamPoint(ServerContext& server, TeamStore& store, std::int64_t teamId) {
    // The sum runs in 64 bits and is capped at the end, so a very large total stays at the highest
    // 32-bit value instead of turning negative. Record caps its own total in the same way.
    std::int64_t total = 0;
    for (const MemberRow& member : store.Members(teamId))
        total += TeamCalls::Medals(ProfileOf(server, member.playerId));
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}

/// The player's team keys (and, for a join, his join times), stored and, for the caller, answered.
void WriteTeamKeys(GameCall& call, std::int64_t playerId, const TeamRow* team, bool joined) {
    const std::int64_t now = call.Server().Clock().NowSeconds();
    // A null team clears the keys: id 0 and an empty name and avatar. Remove uses this.
    const std::int64_t teamId = team != nullptr ? team->id : 0;
    const std::string name = team != nullptr ? team->name : std::string();
    const std::string avatar = team != nullptr ? team->avatar : std::string();
    // HasPlayer is asked first because a call may run without a player.
    const bool caller = call.HasPlayer() && call.Player().playerId == playerId;
    engine::ValueDict profile = caller ? call.Player().profile : ProfileOf(call.Server(), playerId);
    engine::ValueDict etc = ObjectIn(profile, "TeamEtc");
    // Only a join sets the two times; the other keys of TeamEtc are kept.
    if (joined) {
        etc.Set("jt", now);
        etc.Set("rjt", now);
    }
    const std::string etcText = Write(std::move(etc));
    // The caller's profile is held by the call and saved from there, as Record does. Writing his
    // row directly would leave the held copy old, and the next save would put the former team
    // back.
    if (caller) {
        call.SetProfile("TeamId", teamId);
        call.SetProfile("TeamName", name);
        call.SetProfile("TeamAvatar", avatar);
        if (joined)
            call.SetProfile("TeamEtc", etcText);
        return;
    }
    // For another player, json_set replaces just these four keys in the stored text and leaves the
    // rest of the profile alone. Without a join TeamEtc is written back with the content just
    // read, or as an empty object if there was none.
    call.Server().Database().Execute("UPDATE players SET profile = json_set(profile, '$.TeamId', ?1, '$.TeamName', ?2, "
                                     "'$.TeamAvatar', ?3, '$.TeamEtc', ?4) WHERE player_id = ?5",
                                     {teamId, name, avatar, etcText, playerId});
}

std::int32_t ConvOf(ServerContext& server, std::int64_t teamId) {
    return ChatStore(server.Database()).TeamConversation(teamId, server.Clock().NowSeconds());
}

} // namespace

// Parts run in the order of registration, which is not fixed between source files, so no part
// should count on another having run before it.
TeamRecordPart::TeamRecordPart(Part part) {
    Parts().push_back(part);
}

// Seeding comes before the store is handed out, so a call that starts here does not read the teams
// ahead of it.
TeamStore TeamCalls::Store(GameCall& call) {
    TeamStore store(call.Server().Database());
    TeamSeeds::EnsureSeeded(call, store);
    return store;
}

std::optional<MyTeam> TeamCalls::FindMine(GameCall& call, TeamStore& store) {
    const auto member = store.MemberOf(call.Player().playerId);
    if (!member)
        return std::nullopt;
    // A membership whose team cannot be found counts as being in no team.
    const auto team = store.Find(member->teamId);
    if (!team)
        return std::nullopt;
    return MyTeam{*team, *member};
}

// For calls that make sense only inside a team; it ends the call otherwise. FindMine is for those
// that must also work without one.
MyTeam TeamCalls::Mine(GameCall& call, TeamStore& store) {
    auto mine = FindMine(call, store);
    if (!mine)
        Fail(kNotInTeam, "the caller is in no team");
    return *mine;
}

// The level is tested before the membership, so a pilot below the limit gets the level code in
// either case.
void TeamCalls::RequireFree(GameCall& call, TeamStore& store) {
    const PlayerRecord& me = call.Player();
    if (PlayerExp::Level(me) < GameFuncMgr::TeamLimit())
        Fail(GameCode::kFuncUnlock, "teams open at level " + std::to_string(GameFuncMgr::TeamLimit()));
    if (store.MemberOf(me.playerId))
        Fail(kAlreadyInTeam, "the caller is in a team already");
}

void TeamCalls::RequireTitle(const MyTeam& mine, std::int32_t title, std::int32_t code, const std::string& why) {
    // Titles are compared as numbers, a higher number standing for a higher rank, and the given
    // title itself is enough.
    if (mine.me.title < title)
        Fail(code, why);
}

std::string TeamCalls::Alias(const PlayerRecord& player) {
    const engine::Value* alias = player.profile.Find("UserAlias");
    return alias != nullptr ? alias->ToString() : std::string();
}

// Reads the stored profile and so works for any player, while Alias reads the record at hand, with
// changes not yet saved.
std::string TeamCalls::AliasOf(ServerContext& server, std::int64_t playerId) {
    return Copied(ProfileOf(server, playerId), "UserAlias", std::string()).ToString();
}

std::int32_t TeamCalls::Medals(const engine::ValueDict& profile) {
    const engine::ValueDict record = ObjectIn(profile, "MedalRecord");
    // Once the record has a "cur" object, that alone decides. If its T is missing or no number the
    // result is 0, and VSPoint is not consulted; VSPoint counts only for a profile without such an
    // object.
    if (const engine::Value* season = record.Find("cur"); season != nullptr && season->AsDict()) {
        const engine::Value* medals = season->AsDict()->Find("T");
        return medals != nullptr && medals->IsNumber() ? medals->TryToInt32().value_or(0) : 0;
    }
    const engine::Value* plain = profile.Find("VSPoint");
    return plain != nullptr && plain->IsNumber() ? plain->TryToInt32().value_or(0) : 0;
}

void TeamCalls::Log(GameCall& call, TeamStore& store, std::int64_t teamId, const std::string& event,
                    std::vector<engine::Value> arguments) {
    auto list = std::make_shared<engine::ValueList>();
    for (engine::Value& argument : arguments)
        list->Add(std::move(argument));
    // An entry is an object with the event as its only key and the arguments as a list, for
    // example {"TRANSFER":["A","B"]}.
    engine::ValueDict content;
    content.Set(event, engine::Value(list));
    store.AddLog(teamId, Write(std::move(content)), call.Server().Clock().NowSeconds());
}

engine::ValueDict TeamCalls::Record(ServerContext& server, TeamStore& store, std::int64_t teamId,
                                    std::int64_t viewerId) {
    engine::ValueDict record;
    const auto team = store.Find(teamId);
    if (!team) {
        // An id of 0 is how the client is told that there is no team; Answer uses the same form.
        record.Set("id", 0);
        return record;
    }
    const std::int64_t now = server.Clock().NowSeconds();
    const auto members = store.Members(teamId);
    // Being on the member list is what makes the viewer an insider. It opens the reward and
    // donation fields, the full lists of requests and bars, and whatever the parts reserve for the
    // own team.
    const bool own = std::any_of(members.begin(), members.end(),
                                 [&](const MemberRow& member) { return member.playerId == viewerId; });
    auto list = std::make_shared<engine::ValueList>();
    std::int64_t point = 0;
    for (const MemberRow& member : members) {
        const engine::ValueDict profile = ProfileOf(server, member.playerId);
        point += Medals(profile);
        list->Add(MemberObject(store, member, profile, own));
    }
    engine::ValueDict pending;
    // An outsider sees at most his own request, and below his own bar, so he can tell where he
    // stands without learning about others. The keys are player ids as text.
    for (const auto& [playerId, at] : store.Pending(teamId))
        if (own || playerId == viewerId)
            pending.Set(std::to_string(playerId), PendingObject(server, playerId, at));
    engine::ValueDict barred;
    for (const auto& [playerId, until] : store.Barred(teamId, now))
        if (own || playerId == viewerId)
            barred.Set(std::to_string(playerId), until);

    record.Set("id", team->id);
    record.Set("TeamName", team->name);
    record.Set("TeamAvatar", team->avatar);
    record.Set("TeamType", team->type);
    record.Set("TeamPoint", static_cast<std::int32_t>(std::min<std::int64_t>(point, INT32_MAX)));
    record.Set("TeamRequire", team->require);
    record.Set("TeamCount", team->capacity);
    record.Set("TeamMemberCount", static_cast<std::int64_t>(members.size()));
    record.Set("TeamDesc", team->desc);
    record.Set("Status", team->status);
    record.Set("TeamMembers", engine::Value(list));
    // These two lists travel as JSON text, while TeamMembers is a nested list.
    record.Set("PendingList", Write(std::move(pending)));
    record.Set("BlackList", Write(std::move(barred)));
    record.Set("ConvId", ConvOf(server, teamId));
    record.Set("PvpBonus", store.Text(teamId, "PvpBonus").value_or("{}"));
    // The view gives the parts this very record to write into. They run last, so a part that sets
    // a key used above replaces its value.
    TeamRecordView view{server, store, teamId, viewerId, own, record};
    for (TeamRecordPart::Part part : Parts())
        part(view);
    return record;
}

engine::ValueDict TeamCalls::Record(GameCall& call, TeamStore& store, std::int64_t teamId) {
    // The record reads the members' stored profiles, the caller's among them.
    call.Server().Players().Save(call.Player());
    return Record(call.Server(), store, teamId, call.Player().playerId);
}

// The position is the meaning here, as the list has no keys. The leaderboard sorts by the points
// at 0 and reads the team id at 4, so a value added or moved in between would break it as well as
// the client.
engine::Value TeamCalls::Summary(ServerContext& server, TeamStore& store, const TeamRow& team) {
    auto list = std::make_shared<engine::ValueList>();
    list->Add(TeamPoint(server, store, team.id));
    list->Add(team.status);
    list->Add(team.avatar);
    list->Add(team.capacity);
    list->Add(team.id);
    list->Add(store.MemberCount(team.id));
    list->Add(team.name);
    list->Add(team.require);
    list->Add(team.type);
    return engine::Value(list);
}

// Returns the code of the first reason that applies, or 0 if the player may join. It only reports,
// so the caller chooses whether to fail or to pass over the team.
std::int32_t TeamCalls::JoinRefusal(ServerContext& server, TeamStore& store, const TeamRow& team, std::int64_t playerId,
                                    std::int32_t medals) {
    if (team.status == 0 || team.type == TeamType::kClosed)
        return kTeamClosed;
    if (store.MemberCount(team.id) >= team.capacity)
        return kTeamFull;
    // A bar ends at its own second: one until 5000 still refuses at 4999 and no longer at 5000.
    if (store.BarredUntil(team.id, playerId) > server.Clock().NowSeconds())
        return kBarred;
    if (medals < team.require)
        return kTooFewMedals;
    return 0;
}

// Call this after the changes are stored. It looks the team up again, so a player who has just
// left or whose team is gone gets id 0.
void TeamCalls::Answer(GameCall& call, TeamStore& store) {
    const auto mine = FindMine(call, store);
    const std::int64_t teamId = mine ? mine->team.id : 0;
    engine::ValueDict record = mine ? Record(call, store, teamId) : engine::ValueDict();
    if (!mine)
        record.Set("id", 0);
    call.Reply().Set("Team", engine::Value(std::make_shared<engine::ValueDict>(std::move(record))));
    call.Reply().Set("TeamId", teamId);
    call.Reply().Set("_sn", store.Serial());
}

void TeamCalls::Changed(GameCall& call, TeamStore& store, std::int64_t teamId,
                        const std::vector<std::int64_t>& alsoTell) {
    ServerContext& server = call.Server();
    // One serial is drawn for the whole change, and every push below carries it.
    const std::int64_t serial = store.NextSerial();
    const auto push = [&] {
        engine::ValueDict message;
        message.Set("cmd", "SyncTeam");
        message.Set("_sn", serial);
        message.Set("params", teamId);
        return message;
    };
    // This list is a copy, so followers can be dropped from the store during the loop.
    const auto followers = store.Followers(teamId);
    for (const std::string& clientId : followers) {
        // A link that is gone follows nothing; its client sends "joinTeam" again when it comes back.
        if (!ChatLinks::Push(server, clientId, push()))
            store.Unfollow(clientId);
    }
    for (std::int64_t playerId : alsoTell) {
        const auto clientId = ChatLinks::ClientOf(server, playerId);
        // A player whose client is among the followers was already served above and is not told
        // twice.
        if (clientId && std::find(followers.begin(), followers.end(), *clientId) == followers.end())
            ChatLinks::Push(server, *clientId, push());
    }
}

void TeamCalls::Join(GameCall& call, TeamStore& store, const TeamRow& team, std::int64_t playerId, std::int32_t title) {
    // Membership is the only thing tested here. Level, room, bars and medals have to be checked
    // before, with RequireFree and JoinRefusal.
    if (store.MemberOf(playerId))
        Fail(kAlreadyInTeam, "the player is in a team already");
    store.AddMember(team.id, playerId, title, call.Server().Clock().NowSeconds());
    ChatStore(call.Server().Database()).AddMember(ConvOf(call.Server(), team.id), playerId);
    WriteTeamKeys(call, playerId, &team, true);
    // Joining withdraws all his requests, so the other teams he had asked are told that their
    // pending lists changed. The joined team is left out, and telling it is up to the caller.
    for (std::int64_t asked : store.DropAllPendingOf(playerId))
        if (asked != team.id)
            Changed(call, store, asked);
}

bool TeamCalls::Remove(GameCall& call, TeamStore& store, const TeamRow& team, std::int64_t playerId) {
    const auto member = store.MemberOf(playerId);
    // False means that nothing was changed: the player is in no team, is in another one, or the
    // store removed no row.
    if (!member || member->teamId != team.id || !store.RemoveMember(team.id, playerId))
        return false;
    ServerContext& server = call.Server();
    ChatStore(server.Database()).RemoveMember(ConvOf(server, team.id), playerId);
    store.UnfollowPlayer(playerId);
    // Clears his team keys but leaves his join times as they are.
    WriteTeamKeys(call, playerId, nullptr, false);
    const auto rest = store.Members(team.id);
    // The members are read again after the removal, so an empty list means the last one has left.
    // The team is dissolved then, and no successor is looked for.
    if (rest.empty()) {
        store.Dissolve(team.id);
        return true;
    }
    // The member row was copied before the removal, so the title he held can still be read.
    if (member->title == TeamTitle::kCommander) {
        // The highest in rank who joined first takes command.
        const MemberRow& next = rest.front();
        store.SetTitle(team.id, next.playerId, TeamTitle::kCommander);
        Log(call, store, team.id, "TRANSFER", {AliasOf(server, playerId), AliasOf(server, next.playerId)});
    }
    return true;
}

// Needed after a change of the team's name or avatar, because every member's profile holds a copy
// of them. It passes no join, so the join times stay.
void TeamCalls::StampMembers(GameCall& call, TeamStore& store, const TeamRow& team) {
    for (const MemberRow& member : store.Members(team.id))
        WriteTeamKeys(call, member.playerId, &team, false);
}

} // namespace Zarn::Services
