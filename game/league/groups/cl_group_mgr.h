#pragma once

#include "engine/base/event.h"
#include "engine/base/ordered_dict.h"
#include "engine/scene/task.h"
#include "game/core/base/component_singleton.h"
#include "game/league/groups/cl_group.h"
#include "game/realtime/command_result.h"
#include "game/realtime/groups/group.h"
#include "game/realtime/groups/group_records.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// The champions cup's client of the realtime channel. It keeps the player's view of the bracket:
/// the battle records the server fills on subscription and patches by push, the names, avatars
/// and teams of their players, and the bracket queries the cup's pages ask. And it carries the
/// player into a cup battle: a qualifying challenge creates a match group and matches it; a
/// scheduled group or finals battle is joined by its record; either way the server's "StartGame"
/// names the room, which the manager joins after leaving its group for the battle. After a
/// restart it takes the player back into the room of a cup battle still running.
class CLGroupMgr : public ComponentSingleton<CLGroupMgr> {
public:
    /// "ChampionsLeagueGroupType" of the versus page: the qualifying match group, or the record.
    static constexpr std::int32_t MatchGroupType = 1;
    static constexpr std::int32_t BattleGroupType = 2;
    static constexpr const char* LobbyName = "ChampionsLeague";
    static constexpr double kCancelFreezeSeconds = 2.0;
    static constexpr std::int32_t kQualifyingMode = 101;
    static constexpr std::int32_t kGroupMode = 102;

    static inline engine::Event<> OnGroupListUpdateEvent;
    static inline engine::Event<> OnGroupUpdateEvent;
    static inline engine::Event<> OnDisconnectEvent;
    static inline engine::Event<> OnLeaveGroupEvent;

    /// The qualifying match group the player is in.
    std::unique_ptr<Realtime::Group> CurrentGroup;
    /// The match group as it stood at its battle's start, for the versus page, which may come in
    /// after the player left the group for the battle. Dropped by the next group.
    std::unique_ptr<Realtime::Group> MatchedGroup;
    /// The record of the scheduled battle the player joined; the table's record of that id.
    std::shared_ptr<CLGroup> CurrentCLGroup;
    /// The records by id; `CLGroupOrder` keeps the order they entered the table.
    CLGroupTable CLGroups;
    std::vector<std::string> CLGroupOrder;
    bool EnableSyncChampionsLeagueCfgData = true;

    void GroupUpdate() { OnGroupUpdateEvent.Invoke(); }
    void GroupListUpdate() { OnGroupListUpdateEvent.Invoke(); }

    // Records.
    void Subs();
    engine::Task<Realtime::CommandResult> LoginAndSubsGroups(std::optional<std::vector<std::int32_t>> battleIds);
    engine::Task<Realtime::CommandResult> SubsBattleGroups(std::optional<std::vector<std::int32_t>> battleIds);
    void UnSubs();
    void UpdateGroups(const engine::ValueDict& reply);
    void UpdateGroup(const engine::ValueDict& reply);
    void ProcessCmdInMainThread(engine::ValueDict map, std::string rawText);
    void Clear();

    // Players seen in the records.
    void ClearUserNameAndAvatarCache();
    void AddUserNameAndAvatar2Cache(const CLGroup& record);
    std::string GetPlayerName(std::int32_t playerId) const;
    std::string GetPlayerAvatar(std::int32_t playerId) const;
    std::int32_t GetPlayerTeamId(std::int32_t playerId) const;

    // Bracket queries, in the table's order.
    std::shared_ptr<CLGroup> GetCurrentPrepareGroup() const;
    std::int32_t GetMeGroupCompetitionGroupId() const;
    std::shared_ptr<CLGroup> GetCLGroupByBattleId(std::int32_t battleId) const;
    std::shared_ptr<CLGroup> GetChampionshipsGroup() const;
    std::shared_ptr<CLGroup> GetThirdWinnerChampionshipsGroup() const;
    std::vector<std::int32_t> GetRankIn32Players() const;
    std::vector<std::int32_t> GetRankIn16Players() const;
    std::vector<std::shared_ptr<CLGroup>> GetRankIn8Groups() const;
    std::vector<std::shared_ptr<CLGroup>> GetRankIn8Players() const;
    std::vector<std::shared_ptr<CLGroup>> GetFinalsRankIn8Groups() const;
    std::vector<std::shared_ptr<CLGroup>> GetFinalsRankIn4Groups() const;
    std::vector<std::shared_ptr<CLGroup>> GetGroupCompetitionRankIn8Players(ChampionsLeague_StageType stageType,
                                                                            std::int32_t groupIndex,
                                                                            std::int32_t round) const;

    // Group commands.
    engine::Task<Realtime::CommandResult> CreateGroup(std::string groupId, std::int32_t gameMode, std::int32_t actMode,
                                                      engine::ValueDict actorProperty,
                                                      std::optional<engine::ValueDict> extra);
    engine::Task<Realtime::CommandResult> LoginAndCreateGroup(std::string groupId, std::int32_t gameMode,
                                                              std::int32_t actMode, engine::ValueDict actorProperty,
                                                              std::optional<engine::ValueDict> extra);
    /// Creates the group and starts matching; a start that fails leaves the group again, so that
    /// the next challenge is not refused as made from inside a group.
    engine::Task<Realtime::CommandResult> LoginAndCreateGroupAndStart(std::string groupId, std::int32_t gameMode,
                                                                      std::int32_t actMode,
                                                                      engine::ValueDict actorProperty,
                                                                      std::optional<engine::ValueDict> extra);
    engine::Task<Realtime::CommandResult> StartMatch();
    void CancelMatch();
    engine::Task<Realtime::CommandResult> JoinGroup(std::string recordId, engine::ValueDict actorProperty);
    engine::Task<Realtime::CommandResult> LoginAndJoinGroup(std::string recordId, engine::ValueDict actorProperty);
    engine::Task<Realtime::CommandResult> LeaveGroup(bool forBattle);
    engine::Task<Realtime::CommandResult> UpdateActorProperty(engine::ValueDict actorProperty);
    engine::Task<Realtime::CommandResult> UpdateGroupProperty(engine::ValueDict groupProperty);
    engine::Task<Realtime::CommandResult> ChangePlane(std::string planeCode);
    void ReayToStart(const std::string& groupId);

    // The road into the battle.
    static engine::Task<Realtime::CommandResult> GroupAutoMatch(std::int32_t gameMode, std::optional<std::string> plane,
                                                                std::optional<std::string> cannon,
                                                                std::optional<std::string> missile);
    /// A qualifying challenge as the challenge page makes it: matches with the plane chosen for the
    /// mode (empty: the one stored for it, else the current plane), then shows the versus page on
    /// the match group, or says why the challenge failed: the league's refusal in its own words,
    /// any other failure as a broken connection.
    static void Challenge(std::int32_t gameMode, std::string plane);
    static void JoinChampionsLeagueBattleGroup(std::string recordId, std::int32_t gameMode);
    void PrepareStartGame(const std::string& server, const std::string& roomName, const std::string& roomData,
                          std::int64_t expireAt, bool encrypt, bool needLogout);
    void UnfreezeCancelable();
    /// Asks the server for the player's running cup battle and takes him back into its room; true
    /// only when that failed and the disconnect page now stands.
    static engine::Task<bool> CheckGroup();
    bool CheckInChampionsLeagueFinalizationAndOutOfBattleTime() const;

    bool InMatchGroup() const { return CurrentGroup != nullptr; }
    /// Whether a cancel freeze runs (between a prepare push and its end or the start).
    bool FreezePending() const { return _unfreezeAt >= 0.0; }

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    Realtime::GroupRecords<CLGroup> Records();
    void Store(std::shared_ptr<CLGroup> record);
    void Drop(const std::string& recordId);
    void PatchGroups(const engine::ValueDict& push);
    void UpdateMatchGroup(const engine::ValueDict& push);
    void PrepareToStart(const engine::ValueDict& push);
    void StartGame(const engine::ValueDict& push);
    void QuickFinish(const engine::ValueDict& push);
    void RewardCanReceive(const engine::ValueDict& push);
    void SyncCfgData(const engine::ValueDict& push);
    void AfterLeave(const Realtime::CommandResult& result);
    void RefreshMatchGroup(const Realtime::CommandResult& result);
    void OnDisconnected();
    void OnReconnected();
    template <typename Pred>
    std::vector<std::shared_ptr<CLGroup>> Where(Pred pred) const;
    static engine::Task<Realtime::CommandResult> Send(std::string cmd, std::optional<engine::ValueDict> args);
    static engine::Task<std::optional<Realtime::CommandResult>> EnsureLogin(bool full);

    std::map<std::int32_t, std::string> _userAvatars;
    std::map<std::int32_t, std::string> _userNames;
    std::map<std::int32_t, std::int32_t> _userTeamIds;
    /// Real time at which a running cancel freeze ends; negative while none runs.
    double _unfreezeAt = -1.0;
};

} // namespace Zarn
