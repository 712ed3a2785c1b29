#include "services/game/world/territory/battle/battle_groups.h"

#include "services/game/social/chat/chat_links.h"
#include "services/game/teams/team_store.h"
#include "services/game/world/territory/territory_calendar.h"
#include "services/game/world/territory/territory_war.h"
#include "services/server_context.h"

#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"

#include <map>
#include <mutex>

namespace Zarn::Services {
namespace {

/// The actor property that holds the member's team, which the server writes itself.
constexpr const char* kTeamKey = "69";
/// Actor-property keys are one byte written in decimal.
constexpr std::int32_t kLargestKey = 255;

/// Who sits in each group, and who was removed from it until when. Each server keeps to its own
/// thread, but one process may run several servers (tests do).
struct Seats {
    std::mutex lock;
    std::map<ServerContext*, std::map<std::string, engine::ValueDict>> members;
    std::map<ServerContext*, std::map<std::string, std::map<std::int64_t, std::int64_t>>> banned;
};

Seats& Shared() {
    static Seats seats;
    return seats;
}

engine::Value DictValue(engine::ValueDict dict) {
    return engine::Value(std::make_shared<engine::ValueDict>(std::move(dict)));
}

std::int64_t TeamOf(const engine::Value& member) {
    const auto props = member.AsDict();
    const engine::Value* team = props ? props->Find(kTeamKey) : nullptr;
    return team != nullptr && team->IsInteger() ? team->ToInt64() : 0;
}

/// Actor properties as a client may set them: keys of one byte, and never its team.
std::optional<engine::ValueDict> CleanActor(const engine::ValueDict& args) {
    const engine::Value* given = args.Find("actorProperty");
    const auto map = given != nullptr ? given->AsDict() : nullptr;
    if (!map)
        return std::nullopt;
    engine::ValueDict clean;
    for (const auto& entry : *map) {
        const auto key = engine::NumberParse::TryParseInt32(entry.key);
        if (!key || *key < 0 || *key > kLargestKey || std::to_string(*key) != entry.key)
            return std::nullopt;
        if (entry.key != kTeamKey)
            clean.Set(entry.key, entry.value);
    }
    return clean;
}

std::optional<std::string> TextArg(const engine::ValueDict& args, const char* key) {
    const engine::Value* value = args.Find(key);
    return value != nullptr && value->Is<std::string>() ? std::optional(value->Get<std::string>()) : std::nullopt;
}

} // namespace

BattleGroups::BattleGroups(TerritoryWar& war) : _war(war), _server(war.Server()) {}

std::string BattleGroups::GroupId(const TerritoryBattle& battle) {
    return std::string(kPrefix) + std::to_string(battle.seq) + "_" + std::to_string(battle.region);
}

std::optional<BattleGroups::Caller> BattleGroups::Identify(const std::string& clientId) {
    const auto player = ChatLinks::PlayerOf(clientId);
    if (!player || ChatLinks::ClientOf(_server, *player) != clientId)
        return std::nullopt;
    const auto member = TeamStore(_server.Database()).MemberOf(*player);
    if (!member)
        return std::nullopt;
    return Caller{*player, member->teamId, member->title};
}

std::optional<TerritoryBattle> BattleGroups::Open(const std::string& groupId) {
    if (!groupId.starts_with(kPrefix))
        return std::nullopt;
    const std::string rest = groupId.substr(std::string(kPrefix).size());
    const auto cut = rest.find('_');
    if (cut == std::string::npos)
        return std::nullopt;
    const auto seq = engine::NumberParse::TryParseInt32(rest.substr(0, cut));
    const auto region = engine::NumberParse::TryParseInt32(rest.substr(cut + 1));
    if (!seq || !region || *seq != _war.ThisWeek())
        return std::nullopt;
    auto battle = _war.Store().Battle(*region, *seq);
    if (!battle || battle->settled || GroupId(*battle) != groupId)
        return std::nullopt;
    return battle;
}

std::optional<std::string> BattleGroups::GroupOf(const std::string& clientId) {
    std::lock_guard guard(Shared().lock);
    for (const auto& [id, members] : Shared().members[&_server])
        if (members.Contains(clientId))
            return id;
    return std::nullopt;
}

engine::ValueDict BattleGroups::Describe(const TerritoryBattle& battle) {
    TeamStore teams(_server.Database());
    const auto attacker = teams.Find(battle.attacker);
    const auto defender = battle.defender > 0 ? teams.Find(battle.defender) : std::nullopt;
    engine::ValueDict group;
    const std::string id = GroupId(battle);
    group.Set("id", id);
    group.Set("state", _war.Now() >= battle.battleTime ? 1 : 0);
    group.Set("seq", battle.seq);
    group.Set("maxPlayerCount", kSeatsPerSide);
    group.Set("attackerId", battle.attacker);
    group.Set("ATN", attacker ? engine::Value(attacker->name) : engine::Value());
    group.Set("ATV", attacker ? engine::Value(attacker->avatar) : engine::Value());
    group.Set("defenderId", battle.defender);
    group.Set("DTN", defender ? engine::Value(defender->name) : engine::Value());
    group.Set("DTV", defender ? engine::Value(defender->avatar) : engine::Value());
    group.Set("territoryId", battle.region);
    group.Set("battleTime", battle.battleTime);
    std::lock_guard guard(Shared().lock);
    group.Set("aps", DictValue(Shared().members[&_server][id]));
    return group;
}

void BattleGroups::Changed(TerritoryBattle battle) {
    const std::string id = GroupId(battle);
    std::int32_t attackers = 0;
    std::int32_t defenders = 0;
    {
        std::lock_guard guard(Shared().lock);
        for (const auto& entry : Shared().members[&_server][id]) {
            const std::int64_t team = TeamOf(entry.value);
            attackers += team == battle.attacker ? 1 : 0;
            defenders += team == battle.defender && battle.defender > 0 ? 1 : 0;
        }
    }
    battle.attackersJoined = attackers;
    battle.defendersJoined = defenders;
    _war.Store().Save(battle);
    if (auto record = _war.Record(battle.region); record && record->btSeq == battle.seq) {
        record->bidCnt = defenders * 100 + attackers;
        _war.Save(*record);
    }
    engine::ValueDict push;
    push.Set("cmd", "UpdateGroup_TB");
    push.Set("group", DictValue(Describe(battle)));
    _war.TellTeam(battle.attacker, push);
    _war.TellTeam(battle.defender, push);
}

std::int32_t BattleGroups::Subscribe(const std::string& clientId, const engine::ValueDict& args,
                                     engine::ValueDict& reply) {
    const auto caller = Identify(clientId);
    if (!caller)
        return kNotInTeam;
    const engine::Value* cities = args.Find("cityIds");
    const auto list = cities != nullptr ? cities->AsList() : nullptr;
    if (!list)
        return kInputParamIncorrect;
    auto groups = std::make_shared<engine::ValueList>();
    for (const engine::Value& city : *list) {
        if (!city.IsInteger())
            return kInputParamIncorrect;
        const auto region = city.TryToInt32();
        const auto battle = region ? _war.Store().Battle(*region, _war.ThisWeek()) : std::nullopt;
        // Only the battles the caller's own team fights.
        if (battle && !battle->settled && (battle->attacker == caller->teamId || battle->defender == caller->teamId))
            groups->Add(DictValue(Describe(*battle)));
    }
    reply.Set("groups", engine::Value(groups));
    return kOk;
}

std::int32_t BattleGroups::Join(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply) {
    const auto caller = Identify(clientId);
    if (!caller)
        return kNotInTeam;
    const auto groupId = TextArg(args, "gid");
    auto actor = CleanActor(args);
    if (!groupId || !actor)
        return kInputParamIncorrect;
    const auto battle = Open(*groupId);
    if (!battle)
        return kGroupNotExist;
    if (caller->teamId != battle->attacker && (battle->defender <= 0 || caller->teamId != battle->defender))
        return kNoPermission;
    if (_war.Now() >= battle->battleTime)
        return kGroupIsMatching;
    {
        std::lock_guard guard(Shared().lock);
        auto& banned = Shared().banned[&_server][*groupId];
        if (const auto ban = banned.find(caller->playerId); ban != banned.end() && ban->second > _war.Now()) {
            reply.Set("endTime", ban->second);
            return kInBlackList;
        }
        auto& members = Shared().members[&_server][*groupId];
        std::int32_t side = 0;
        for (const auto& entry : members)
            side += TeamOf(entry.value) == caller->teamId && entry.key != clientId ? 1 : 0;
        if (side >= kSeatsPerSide)
            return kGroupIsFull;
    }
    // A member is in one group at a time: joining this one leaves any other.
    if (const auto before = GroupOf(clientId); before && *before != *groupId)
        Leave(clientId);
    actor->Set(kTeamKey, caller->teamId);
    {
        std::lock_guard guard(Shared().lock);
        Shared().members[&_server][*groupId].Set(clientId, DictValue(std::move(*actor)));
    }
    Changed(*battle);
    reply.Set("group", DictValue(Describe(*battle)));
    return kOk;
}

std::int32_t BattleGroups::Leave(const std::string& clientId) {
    const auto groupId = GroupOf(clientId);
    if (!groupId)
        return kNotInGroup;
    {
        std::lock_guard guard(Shared().lock);
        Shared().members[&_server][*groupId].Remove(clientId);
    }
    if (const auto battle = Open(*groupId))
        Changed(*battle);
    return kOk;
}

std::int32_t BattleGroups::UpdateActor(const std::string& clientId, const engine::ValueDict& args,
                                       engine::ValueDict& reply) {
    const auto change = CleanActor(args);
    if (!change)
        return kInputParamIncorrect;
    const auto groupId = GroupOf(clientId);
    const auto battle = groupId ? Open(*groupId) : std::nullopt;
    if (!battle)
        return kNotInGroup;
    {
        std::lock_guard guard(Shared().lock);
        auto& members = Shared().members[&_server][*groupId];
        auto props = std::make_shared<engine::ValueDict>(*members.At(clientId).AsDict());
        for (const auto& entry : *change)
            props->Set(entry.key, entry.value);
        members.Set(clientId, engine::Value(props));
    }
    Changed(*battle);
    reply.Set("group", DictValue(Describe(*battle)));
    return kOk;
}

std::int32_t BattleGroups::Kick(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply) {
    const auto caller = Identify(clientId);
    if (!caller)
        return kNotInTeam;
    const auto kicked = TextArg(args, "kid");
    const engine::Value* title = args.Find("tt");
    if (!kicked || title == nullptr || !title->IsInteger())
        return kInputParamIncorrect;
    const auto groupId = GroupOf(clientId);
    const auto battle = groupId ? Open(*groupId) : std::nullopt;
    if (!battle)
        return kNotInGroup;
    if (GroupOf(*kicked) != groupId)
        return kNotInGroup;
    // The titles the server holds decide, not the one the caller names.
    const auto target = ChatLinks::PlayerOf(*kicked);
    const auto targetMember = target ? TeamStore(_server.Database()).MemberOf(*target) : std::nullopt;
    if (!targetMember || targetMember->teamId != caller->teamId || caller->title <= TeamTitle::kMate ||
        targetMember->title >= caller->title)
        return kNoPermission;
    {
        std::lock_guard guard(Shared().lock);
        Shared().members[&_server][*groupId].Remove(*kicked);
        Shared().banned[&_server][*groupId][*target] = battle->battleTime + TerritoryCalendar::kBattleLength;
    }
    Changed(*battle);
    reply.Set("group", DictValue(Describe(*battle)));
    return kOk;
}

std::int32_t BattleGroups::Mine(const std::string& clientId, engine::ValueDict& reply) {
    if (const auto groupId = GroupOf(clientId))
        if (const auto battle = Open(*groupId))
            reply.Set("group", DictValue(Describe(*battle)));
    return kOk;
}

void BattleGroups::Sweep(ServerContext& server) {
    TerritoryWar war(server);
    std::lock_guard guard(Shared().lock);
    auto& members = Shared().members[&server];
    for (auto it = members.begin(); it != members.end();) {
        const std::string rest = it->first.substr(std::string(kPrefix).size());
        const auto cut = rest.find('_');
        const auto seq = engine::NumberParse::TryParseInt32(rest.substr(0, cut));
        const auto region = engine::NumberParse::TryParseInt32(rest.substr(cut + 1));
        const auto battle = seq && region ? war.Store().Battle(*region, *seq) : std::nullopt;
        if (!battle || battle->settled) {
            Shared().banned[&server].erase(it->first);
            it = members.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Zarn::Services
