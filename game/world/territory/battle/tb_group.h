#pragma once

#include "game/realtime/groups/i_group.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// One arranged battle of the war week as the realtime server describes it: the region and its
/// hour, the attacking team (the region's highest bidder) and the defending one (its owner, or 0
/// for the region's computer guard), the members of both who have joined so far and, once the
/// battle has begun, its room. Every update rebuilds the member maps from the pushed "aps", so a
/// member left out of a push is gone and one whose team changed moves with it.
///
/// The record is also the realtime layer's group, so the shared member rows work on it; their
/// plane change and kick go out as the territory manager's own commands.
class TBGroup : public Realtime::IGroup {
public:
    static constexpr std::int32_t kGameMode = 51;
    static constexpr std::int32_t kDefaultSeats = 4;

    std::string Id;
    std::int32_t GroupState = 0;
    std::int32_t CurSeq = 0;
    std::int32_t SingleCampMaxCount = kDefaultSeats;
    std::int32_t Attacker = 0;
    std::optional<std::string> AttackerTeamName;
    std::optional<std::string> AttackerTeamAvatar;
    std::int32_t Defender = 0;
    std::optional<std::string> DefenderTeamName;
    std::optional<std::string> DefenderTeamAvatar;
    std::int32_t TerritoryId = 0;
    std::int64_t BattleTime = 0;
    /// Joined members by realtime client id.
    engine::OrderedDict<std::string> ActorProperties;
    std::shared_ptr<engine::ValueDict> RawDict;

    /// Null for null; a dictionary without a text "id" is malformed and throws.
    static std::shared_ptr<TBGroup> FromDictionary(const std::shared_ptr<engine::ValueDict>& map);
    /// Applies a dictionary of the same id; one of another id is logged and changes nothing.
    void UpdateFrom(const std::shared_ptr<engine::ValueDict>& map);

    /// The team's members' avatar ids in the order of "aps"; null when it has none joined.
    const std::vector<std::optional<std::string>>* GetAvatars(std::int32_t teamId) const;
    std::int32_t GetPlayerCount(std::int32_t teamId) const;
    /// The team's joined members by client id; null when it has none.
    const engine::OrderedDict<std::string>* GetActorProperties(std::int32_t teamId) const;
    bool IsFull(std::int32_t teamId) const { return GetPlayerCount(teamId) >= SingleCampMaxCount; }
    bool Contain(const std::string& clientId) const { return ActorProperties.Contains(clientId); }
    /// Whether the local realtime client has joined.
    bool Contain() const;
    /// Whole seconds from the server's now to the battle, rounded up; negative once it has begun.
    std::int64_t GetLeftTime() const;

    std::optional<std::string> RoomAddress() const { return RawText("relayServer"); }
    std::optional<std::string> RoomId() const { return RawText("roomId"); }
    std::optional<std::string> RoomData() const { return RawText("roomData"); }

    std::string ToString() const override;
    const std::string& GetId() const override { return Id; }
    std::int32_t GetGameMode() const override { return kGameMode; }
    std::int32_t GetActMode() const override { return 0; }
    const engine::OrderedDict<std::string>& GetActorProperties() const override { return ActorProperties; }
    bool GetIsFriendlyBattle() const override { return false; }
    engine::Task<Realtime::CommandResult> UpdateActorProperty(engine::ValueDict actorProperty) override;
    engine::Task<Realtime::CommandResult> RemovePlayer(std::string clientId) override;

private:
    std::optional<std::string> RawText(const char* key) const;

    std::map<std::int32_t, engine::OrderedDict<std::string>> campActorProperties;
    std::map<std::int32_t, std::vector<std::optional<std::string>>> campAvatars;
};

} // namespace Zarn
