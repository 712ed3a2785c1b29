/*
 * Keeps a group in step with the dictionaries the server sends and answers who is in it, who leads
 * it and who is ready. FromDictionary fixes the id, then UpdateFrom reads the rest and refuses
 * dictionaries of any other id. The member queries work on ActorProperties, which each accepted
 * update rebuilds, and read single properties through GroupExtensions. Questions about the local
 * player take the client id from RealtimeMgr and answer false when there is none.
 */
#include "game/realtime/groups/group.h"

#include "game/realtime/groups/group_extensions.h"
#include "game/realtime/realtime_mgr.h"

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace Zarn::Realtime {
namespace {

// Actor property keys; GroupExtensions looks them up as decimal text, so 7 is found under "7".
constexpr std::uint8_t kNickName = 7;
constexpr std::uint8_t kCamp = 37;
constexpr std::uint8_t kDisplayPosition = 41;
constexpr std::uint8_t kOpinion = 42;
constexpr std::uint8_t kPlayerId = 52;

template <typename T>
T Read(const engine::ValueDict& map, const char* key, T fallback) {
    const engine::Value* value = map.Find(key);
    if (value == nullptr)
        return fallback;
    // A whole number that cannot be turned into 32 bits gives the fallback here, where
    // GroupExtensions would throw.
    if constexpr (std::is_same_v<T, bool>)
        return value->Is<bool>() ? value->Get<bool>() : fallback;
    else
        return value->IsInteger() ? value->TryToInt32().value_or(fallback) : fallback;
}

std::optional<std::string> LocalClientId() {
    return RealtimeMgr::Exist() ? RealtimeMgr::Inst()->ClientId : std::nullopt;
}

std::string ModeName(std::int32_t mode) {
    static const char* const kNames[] = {"Tutorial", "PVP_1v1", "PVP_2v2", "PVP_4v4"};
    // Mode 2 gives "PVP_2v2"; a mode outside 0 to 3, such as 7, is written as its number.
    return mode >= 0 && mode < 4 ? kNames[mode] : std::to_string(mode);
}

} // namespace

std::unique_ptr<Group> Group::FromDictionary(const std::shared_ptr<engine::ValueDict>& map) {
    if (map == nullptr)
        return nullptr;
    auto group = std::make_unique<Group>();
    const engine::Value* id = map->Find("id");
    // The id must be set before UpdateFrom, which compares against it. A map without a string id
    // still yields a group, with an empty id and default fields, because UpdateFrom turns the map
    // away.
    group->Id = id != nullptr && id->Is<std::string>() ? id->Get<std::string>() : std::string();
    group->UpdateFrom(map);
    return group;
}

void Group::UpdateFrom(const std::shared_ptr<engine::ValueDict>& map) {
    if (map == nullptr)
        return;
    const engine::Value* id = map->Find("id");
    // Replies and pushes can arrive after the player has moved to another group; the id check
    // keeps them from overwriting the present one.
    if (id == nullptr || !id->Is<std::string>() || id->Get<std::string>() != Id) {
        engine::Log::Error("错误的群组更新信息 " +
                           engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(*map))));
        return;
    }
    // MatchSuccess, Cancelable and Camp are not read from the map, so what the client has set in
    // them outlives an update.
    RawDict = map;
    State = Read(*map, "state", 0);
    GameMode = Read(*map, "gameMode", 0);
    ActMode = Read(*map, "actMode", 0);
    IsFriendlyBattle = Read(*map, "friendlyBattle", false);
    Visible = Read(*map, "visible", false);
    const engine::Value* master = map->Find("mid");
    MasterCid =
        master != nullptr && master->Is<std::string>() ? std::optional(master->Get<std::string>()) : std::nullopt;
    MatchBegin = Read(*map, "matchBegin", false);
    MatchWillBegin = Read(*map, "matchWillBegin", false);
    IsRematch = Read(*map, "rematch", false);
    MaxPlayerCount = Read(*map, "maxPlayerCount", 0);
    // Members are rebuilt from nothing, so those missing from the new map are gone; a map without
    // "aps" leaves no members at all.
    ActorProperties.Clear();
    if (const engine::Value* aps = map->Find("aps"); aps != nullptr && aps->AsDict()) {
        for (const auto& entry : *aps->AsDict())
            ActorProperties.Set(entry.key, entry.value.AsDict() ? entry.value : engine::Value());
    }
    // The alias is looked up in ActorProperties and so has to come after the members are rebuilt.
    // It stays empty if the master is not among them or has no nickname.
    MasterAlias.reset();
    if (MasterCid) {
        if (const auto props = Member(*MasterCid); props && GroupExtensions::Find(*props, kNickName))
            MasterAlias = GroupExtensions::Get(*props, kNickName, std::string());
    }
}

std::shared_ptr<engine::ValueDict> Group::Member(const std::string& clientId) const {
    const engine::Value* entry = ActorProperties.Find(clientId);
    return entry != nullptr ? entry->AsDict() : nullptr;
}

bool Group::IsMaster() const {
    const auto local = LocalClientId();
    return local && IsMaster(*local);
}

bool Group::ContainPlayer(std::int32_t playerId) const {
    for (const auto& entry : ActorProperties) {
        const auto props = entry.value.AsDict();
        if (props && GroupExtensions::Get(*props, kPlayerId, std::int32_t{0}) == playerId)
            return true;
    }
    return false;
}

// The master has no ready state of its own and reads as not ready, even if the property is set.
bool Group::IsReady(const std::string& clientId) const {
    if (IsMaster(clientId))
        return false;
    const auto props = Member(clientId);
    return props && GroupExtensions::Get(*props, kOpinion, false);
}

bool Group::IsReady() const {
    const auto local = LocalClientId();
    return local && IsReady(*local);
}

// The master is skipped, so a group with the master alone is all ready. With two others, one ready
// and one without properties, the answer is false.
bool Group::IsAllReady() const {
    for (const auto& entry : ActorProperties) {
        if (IsMaster(entry.key))
            continue;
        const auto props = entry.value.AsDict();
        if (!props || !GroupExtensions::Get(*props, kOpinion, false))
            return false;
    }
    return true;
}

std::string Group::ToString() const {
    std::string members;
    for (const auto& entry : ActorProperties) {
        const auto props = entry.value.AsDict();
        const engine::ValueDict none;
        // A member without a map is printed from an empty one, which gives an empty name, position
        // 0 and no camp.
        const engine::ValueDict& map = props ? *props : none;
        const engine::Value* camp = GroupExtensions::Find(map, kCamp);
        members += "Name: " + GroupExtensions::Get(map, kNickName, std::string()) + " Cid :" + entry.key +
                   " Pos:" + std::to_string(GroupExtensions::Get(map, kDisplayPosition, std::int32_t{0})) +
                   " Camp:" + (camp ? camp->ToString() : std::string()) +
                   ", Ready:" + (IsReady(entry.key) ? "True" : "False") + "\n";
    }
    return "id:" + Id + "\nmid:" + MasterCid.value_or("") + "\nGameMode:" + ModeName(GameMode) +
           "\nActMode:" + std::to_string(ActMode) + "\nPlayerCount:" + std::to_string(PlayerCount()) +
           "\nMatchBegin:" + (MatchBegin ? "True" : "False") +
           "\nMatchWillBegin:" + (MatchWillBegin ? "True" : "False") + "\nGroupState:" + std::to_string(State) +
           "\nCamp:" + std::to_string(Camp) + "\n" + members;
}

} // namespace Zarn::Realtime
