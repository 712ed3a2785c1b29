#pragma once

#include "engine/base/event.h"
#include "engine/base/ordered_dict.h"
#include "engine/scene/task.h"
#include "game/core/base/component_singleton.h"
#include "game/realtime/command_result.h"
#include "game/realtime/groups/display_group.h"
#include "game/realtime/groups/group.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn::Realtime {

/// The client's one manager of pre-battle groups: keeps the group the player is in, sends every
/// group command of the one-, two- and four-a-side battles, applies the group dictionaries of
/// replies and pushes, and hands a found battle to the room layer. Once matchmaking announces a
/// battle ("PrepareToStartGame") cancelling is frozen for `kCancelFreezeSeconds`; "StartGame"
/// marks the match a success, leaves the group for the battle and joins the room it names.
class GroupMgr : public ComponentSingleton<GroupMgr> {
public:
    static constexpr const char* LobbyName = "lobby";
    static constexpr double kCancelFreezeSeconds = 2.0;
    /// The local failure of creating or joining while in a group.
    static constexpr std::int32_t kAlreadyInGroup = -1;

    static inline engine::Event<> OnGroupUpdateEvent;
    static inline engine::Event<> OnDisconnectEvent;
    static inline engine::Event<std::optional<std::string>, std::string> OnChatEvent;
    static inline engine::Event<> OnLeaveGroupEvent;
    static inline engine::Event<> OnGroupListUpdateEvent;

    std::unique_ptr<Group> CurrentGroup;
    /// The group as it stood when its battle was announced: the player leaves it for the battle at
    /// once, but the versus page, which may come in only then, still shows who was matched.
    /// Dropped when the player creates or joins the next group.
    std::unique_ptr<Group> MatchedGroup;
    /// The lobby's open groups while a page follows them, the oldest first.
    std::vector<std::shared_ptr<DisplayGroup>> DisplayGroups;

    // The lobby list.
    engine::Task<CommandResult> SubsGroup();
    engine::Task<CommandResult> LoginAndSubs();
    void UnSubs();
    /// Posts the player's group to the lobby with an invitation message.
    engine::Task<CommandResult> SendToChannel(std::string msg);
    /// Applies a "groups" value: a map updates entries by id (null removes one), a list replaces
    /// them all; anything else changes nothing. The list event is raised in every case.
    void UpdateDisplayGroups(const engine::Value& groups);
    bool Subscribed() const { return _subscribed; }

    engine::Task<CommandResult> CreateGroup(std::string groupId, std::int32_t gameMode, std::int32_t actMode,
                                            engine::ValueDict actorProperty, engine::ValueDict extra);
    engine::Task<CommandResult> LoginAndCreateGroup(std::string groupId, std::int32_t gameMode, std::int32_t actMode,
                                                    engine::ValueDict actorProperty, engine::ValueDict extra);
    engine::Task<CommandResult> LoginAndCreateGroupAndStart(std::string groupId, std::int32_t gameMode,
                                                            std::int32_t actMode, engine::ValueDict actorProperty,
                                                            engine::ValueDict extra);
    engine::Task<CommandResult> JoinGroup(std::string groupId, engine::ValueDict actorProperty, std::uint8_t camp,
                                          bool invite);
    engine::Task<CommandResult> LoginAndJoinGroup(std::string groupId, engine::ValueDict actorProperty,
                                                  std::uint8_t camp, bool invite);
    engine::Task<CommandResult> UpdateActorProperty(engine::ValueDict actorProperty);
    engine::Task<CommandResult> Ready(bool ready);
    engine::Task<CommandResult> ChangeOpinion(bool agree) { return Ready(agree); }
    engine::Task<CommandResult> StartMatch();
    engine::Task<CommandResult> RemovePlayer(std::string kickClientId);
    engine::Task<CommandResult> LeaveGroup(bool forBattle);
    engine::Task<CommandResult> CloseGroup();
    void ChatInGroup(const std::string& text);

    /// Creates a group for matchmaking (with a fresh id when none is given) and, with
    /// `autoStart`, starts matching at once.
    static engine::Task<CommandResult> GroupAutoMatch(std::int32_t gameMode, std::int32_t actMode, std::int32_t stage,
                                                      bool isFriendlyBattle, bool autoStart, std::string groupId,
                                                      std::string plane, engine::ValueDict extra = {});
    /// Joins an existing group with the player's loadout for that battle; in the hangar the
    /// result is told with a tip.
    static engine::Task<CommandResult> JoinGroupMatch(std::string groupId, std::int32_t actMode, std::int32_t stage,
                                                      std::uint8_t camp, bool invite, std::string plane);
    /// Creates or joins the rematch group of the last battle: every player of it sends the same
    /// group id, so they end up in one group whoever comes first.
    static engine::Task<CommandResult> Rematch(std::string groupId, std::int32_t gameMode, std::int32_t actMode,
                                               std::string plane, std::int32_t stage, std::uint8_t camp,
                                               bool isFriendlyBattle, std::int32_t rematchLeftTime);
    void CancelMatch();
    void ReayToStart(const std::string& gid);
    void PrepareStartGame(const std::string& server, const std::string& roomName, const std::string& roomData,
                          std::int64_t expireAt, const std::optional<std::string>& groupId, bool encrypt,
                          bool needLogout);

    bool IsMasterUser() const;
    void Clear();
    static std::string NewGroupId();

    /// The last battle that "StartGame" named, for the room layer.
    struct StartedRoom {
        std::string server;
        std::string roomName;
        std::string roomData;
        std::int64_t expireAt = 0;
        bool encrypt = false;
    };
    const std::optional<StartedRoom>& LastStartedRoom() const { return _started; }

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    engine::Task<CommandResult> Send(std::string cmd, std::optional<engine::ValueDict> args);
    engine::Task<std::optional<CommandResult>> EnsureLogin();
    void ApplyGroup(const CommandResult& result);
    void AfterLeave(const CommandResult& result);
    void OnCommand(engine::ValueDict map, std::string rawText);
    void OnDisconnected();
    void OnReconnected();

    double _unfreezeAt = -1.0;
    std::optional<StartedRoom> _started;
    std::map<std::string, std::shared_ptr<DisplayGroup>> _groups;
    bool _subscribed = false;
};

} // namespace Zarn::Realtime
