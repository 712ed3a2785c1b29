#pragma once

#include "engine/base/event.h"
#include "engine/base/ordered_dict.h"
#include "engine/scene/task.h"
#include "game/core/base/component_singleton.h"
#include "game/realtime/command_result.h"
#include "game/realtime/groups/group_records.h"
#include "game/world/territory/battle/tb_group.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// The territory war's client of the realtime channel for the groups of the week's arranged
/// battles. It keeps the groups of the battles the player's team fights, filled by a
/// subscription after every realtime login and patched by replies and pushes; sends the group
/// commands (join with the player's loadout, leave, change the plane, remove a member); on login
/// finds out whether the player's battle is already running and takes him into its room; and turns
/// a battle the server settled without a fight ("QuickFinish_TB") into a local result.
///
/// The battle itself begins with the general group manager's "StartGame" push, which for a
/// territory group joins the room without touching the general group.
class TBGroupMgr : public ComponentSingleton<TBGroupMgr> {
public:
    static constexpr const char* kGroupPrefix = "TerritoryBattle_";
    static constexpr const char* kCountTimePage = "PopPage_TerritoryCountTime";

    static inline engine::Event<> OnGroupListUpdateEvent;
    static inline engine::Event<> OnDisconnectEvent;

    /// The groups by id, in the order they arrived.
    std::map<std::string, std::shared_ptr<TBGroup>> TBGroups;
    std::vector<std::string> TBGroupOrder;

    void GroupListUpdate() { OnGroupListUpdateEvent.Invoke(); }

    /// Subscribes to the groups of the team's battles this week; nothing outside a team or
    /// without a battle.
    void Subs();
    engine::Task<Realtime::CommandResult> LoginAndSubsGroups(std::vector<std::int32_t> regionIds);
    engine::Task<Realtime::CommandResult> SubsCityGroups(std::vector<std::int32_t> regionIds);
    void UpdateGroups(const engine::ValueDict& reply);
    void UpdateGroup(const engine::ValueDict& reply);
    void ProcessCmdInMainThread(engine::ValueDict map, std::string rawText);
    void Clear();

    std::shared_ptr<TBGroup> GetGroup(const std::string& groupId) const;
    bool InGroup() const { return GetMyGroup() != nullptr; }
    std::shared_ptr<TBGroup> GetMyGroup() const;
    static bool IsTBGroup(const std::optional<std::string>& groupId) {
        return groupId && groupId->starts_with(kGroupPrefix);
    }

    /// Joins with the plane chosen for the region's class and tells the result with a tip.
    static void JoinTerritoryBattleGroup(std::string groupId, bool invite);
    engine::Task<Realtime::CommandResult> LoginAndJoinGroup(std::string groupId, engine::ValueDict actorProperty,
                                                            bool invite);
    engine::Task<Realtime::CommandResult> JoinGroup(std::string groupId, engine::ValueDict actorProperty, bool invite);
    engine::Task<Realtime::CommandResult> LeaveGroup();
    engine::Task<Realtime::CommandResult> UpdateActorProperty(engine::ValueDict actorProperty);
    engine::Task<Realtime::CommandResult> RemovePlayer(std::string kickClientId);

    /// Whether the player is being taken into his territory battle that is running now: asks the
    /// server for his group and rejoins, or else joins, its room.
    static engine::Task<bool> CheckGroup();

    /// Seconds, rounded up, until a removed member may join again; none once the time is past.
    static std::optional<std::int64_t> KickoutSecondsLeft(const engine::ValueDict& reply);

protected:
    void Construct() override;
    void Release() override;

private:
    Realtime::GroupRecords<TBGroup> Records();
    void Store(std::shared_ptr<TBGroup> group);
    void Drop(const std::string& groupId);
    void ApplyGroupPush(const engine::ValueDict& push);
    void QuickFinish(const engine::ValueDict& push);
    void OnDisconnected();
    void OnReconnected();
    static engine::Task<Realtime::CommandResult> Send(std::string cmd, std::optional<engine::ValueDict> args);
    static engine::Task<std::optional<Realtime::CommandResult>> EnsureLogin();
};

} // namespace Zarn
