/*
 * Turns the realtime server's dictionaries into a battle record and answers questions about sides,
 * members and time from it. A record starts in FromDictionary, which fixes the id and hands the
 * rest to UpdateFrom; later dictionaries go through UpdateFrom alone. That step files each member
 * both in one overall map and under a team, and the per-team getters read those tables without
 * touching the raw dictionary. Room details are looked up in the kept raw dictionary on demand,
 * while member commands are passed on to TBGroupMgr.
 */
#include "game/world/territory/battle/tb_group.h"

#include "game/core/time/time_manager.h"
#include "game/realtime/groups/group_extensions.h"
#include "game/realtime/realtime_mgr.h"
#include "game/world/territory/battle/tb_group_mgr.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

#include <cmath>

namespace Zarn {
namespace {

/// The actor properties a member's side and face are read from.
constexpr std::uint8_t kTeamId = 69;
constexpr std::uint8_t kAvatar = 177;

// A missing key, a value of another type and an integer with no 32-bit form all give the fallback,
// so malformed input never throws here. A "maxPlayerCount" sent as the text "8", for instance,
// leaves the seats at 4.
std::int32_t IntOf(const engine::ValueDict& map, const char* key, std::int32_t fallback) {
    const engine::Value* value = map.Find(key);
    return value != nullptr && value->IsInteger() ? value->TryToInt32().value_or(fallback) : fallback;
}

std::optional<std::string> TextOf(const engine::ValueDict& map, const char* key) {
    const engine::Value* value = map.Find(key);
    return value != nullptr && value->Is<std::string>() ? std::optional(value->Get<std::string>()) : std::nullopt;
}

} // namespace

std::shared_ptr<TBGroup> TBGroup::FromDictionary(const std::shared_ptr<engine::ValueDict>& map) {
    if (map == nullptr)
        return nullptr;
    const auto id = TextOf(*map, "id");
    if (!id)
        throw engine::InvalidCastError("a territory-battle group without a text id");
    auto group = std::make_shared<TBGroup>();
    // The id must be set before UpdateFrom, which refuses a dictionary whose id differs from the
    // record's.
    group->Id = *id;
    group->UpdateFrom(map);
    return group;
}

void TBGroup::UpdateFrom(const std::shared_ptr<engine::ValueDict>& map) {
    if (map == nullptr)
        return;
    // A missing or non-text id is an empty optional, which compares unequal to any string, so such
    // a dictionary is refused too.
    if (TextOf(*map, "id") != Id) {
        engine::Log::Error("错误的群组更新信息 " +
                           engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(*map))));
        return;
    }
    // The dictionary is shared, not copied: RawText later reads from this same object, while the
    // fields below are snapshots. A key absent from this update resets its field to the fallback
    // instead of keeping the earlier value.
    RawDict = map;
    GroupState = IntOf(*map, "state", 0);
    TerritoryId = IntOf(*map, "territoryId", 0);
    BattleTime = IntOf(*map, "battleTime", 0);
    CurSeq = IntOf(*map, "seq", 0);
    Defender = IntOf(*map, "defenderId", 0);
    DefenderTeamAvatar = TextOf(*map, "DTV");
    DefenderTeamName = TextOf(*map, "DTN");
    Attacker = IntOf(*map, "attackerId", 0);
    AttackerTeamAvatar = TextOf(*map, "ATV");
    AttackerTeamName = TextOf(*map, "ATN");
    SingleCampMaxCount = IntOf(*map, "maxPlayerCount", kDefaultSeats);

    // Cleared before "aps" is examined, so an update without usable members leaves the record
    // empty rather than with the previous members.
    campActorProperties.clear();
    campAvatars.clear();
    ActorProperties.Clear();
    // An empty JSON array is what a server sends for no members: it is no map, so nobody.
    const engine::Value* aps = map->Find("aps");
    const auto members = aps != nullptr ? aps->AsDict() : nullptr;
    if (members == nullptr)
        return;
    for (const auto& entry : *members) {
        const auto member = entry.value.AsDict();
        // An entry that is no dictionary, or has no team property, is still counted, under team 0.
        const std::int32_t team = member ? GroupExtensions::Get(*member, kTeamId, std::int32_t{0}) : 0;
        std::optional<std::string> avatar;
        if (member && GroupExtensions::Find(*member, kAvatar))
            avatar = GroupExtensions::Get(*member, kAvatar, std::string());
        ActorProperties.Set(entry.key, entry.value);
        campActorProperties[team].Set(entry.key, entry.value);
        auto& avatars = campAvatars[team];
        if (avatars.empty())
            avatars.reserve(kDefaultSeats);
        // A member without an avatar adds an empty optional, which keeps the avatar list as long
        // as the team's member list.
        avatars.push_back(std::move(avatar));
    }
}

const std::vector<std::optional<std::string>>* TBGroup::GetAvatars(std::int32_t teamId) const {
    const auto found = campAvatars.find(teamId);
    // The pointer leads into the record's own map and dangles after the next UpdateFrom, so
    // callers should not keep it.
    return found != campAvatars.end() ? &found->second : nullptr;
}

std::int32_t TBGroup::GetPlayerCount(std::int32_t teamId) const {
    const auto found = campActorProperties.find(teamId);
    return found != campActorProperties.end() ? static_cast<std::int32_t>(found->second.Count()) : 0;
}

const engine::OrderedDict<std::string>* TBGroup::GetActorProperties(std::int32_t teamId) const {
    const auto found = campActorProperties.find(teamId);
    return found != campActorProperties.end() ? &found->second : nullptr;
}

bool TBGroup::Contain() const {
    if (!Realtime::RealtimeMgr::Exist() || !Realtime::RealtimeMgr::Inst()->ClientId)
        return false;
    return Contain(*Realtime::RealtimeMgr::Inst()->ClientId);
}

std::int64_t TBGroup::GetLeftTime() const {
    // Milliseconds, so that a battle 0.2 s away is still a second off.
    const double now = TimeManager::InstAC()->ServerTimestamp_MS() / 1000.0;
    // With BattleTime 1000, a now of 998.3 gives 2 and 1000.4 gives 0; the result first turns
    // negative at 1001.
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(BattleTime) - now));
}

std::string TBGroup::ToString() const {
    return "id:" + Id + "\nnPlayerCount:" + std::to_string(ActorProperties.Count());
}

engine::Task<Realtime::CommandResult> TBGroup::UpdateActorProperty(engine::ValueDict actorProperty) {
    return TBGroupMgr::InstAC()->UpdateActorProperty(std::move(actorProperty));
}

engine::Task<Realtime::CommandResult> TBGroup::RemovePlayer(std::string clientId) {
    return TBGroupMgr::InstAC()->RemovePlayer(std::move(clientId));
}

std::optional<std::string> TBGroup::RawText(const char* key) const {
    return RawDict ? TextOf(*RawDict, key) : std::nullopt;
}

} // namespace Zarn
