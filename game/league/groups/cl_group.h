#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Zarn {

enum class ChampionsLeague_GroupState : std::int32_t {
    Waiting = 0,
    InBattle = 6,
    BattleFinish = 7,
    QuickFinish = 8,
    /// Finished and void: it does not count in the series score.
    BattleInvalid = 9,
    /// Not yet settled; joined like a waiting battle.
    Indeterminacy = 99,
};

enum class ChampionsLeague_StageType : std::int32_t { Null = 0, GroupCompetition824 = 1, GroupCompetition422 = 2 };

enum class ChampionsLeague_GroupType : std::int32_t {
    Null = -1,
    GroupCompetition_A = 0,
    GroupCompetition_B = 1,
    GroupCompetition_C = 2,
    GroupCompetition_D = 3,
    FinalsCompetition_824 = 4,
    FinalsCompetition_422 = 5,
    FinalsCompetition_Championships = 6,
    FinalsCompetition_ThirdMatch = 7,
};

class CLGroup;
/// The league's records by record id, as the league's group manager holds them.
using CLGroupTable = std::map<std::string, std::shared_ptr<CLGroup>>;

/// One round of a best-of-three league series, as the realtime server describes it. Every update
/// replaces the whole record, a missing key resetting its field; the stage code inside the id
/// finds the series' other rounds in the table, so that a series' score, forfeits and joins are
/// read from its three records.
class CLGroup {
public:
    std::string Id;
    std::int32_t BattleId = 0;
    std::int32_t GroupId = 0;
    /// Its last decimal digit is the round of the series.
    std::int32_t Stage = 0;
    ChampionsLeague_StageType StageType = ChampionsLeague_StageType::Null;
    std::int32_t GameMode = 0;
    std::int32_t GroupState = 0;
    std::int32_t Attacker = 0;
    std::optional<std::string> AttackerName;
    std::optional<std::string> AttackerAvatar;
    std::int32_t AttackerTeamId = 0;
    /// Empty when the attacker did not come.
    std::optional<std::string> AttackerPlaneCode;
    std::int32_t Defender = 0;
    std::optional<std::string> DefenderName;
    std::optional<std::string> DefenderAvatar;
    std::int32_t DefenderTeamId = 0;
    std::optional<std::string> DefenderPlaneCode;
    std::int32_t Winner = 0;
    /// Who advances from the series; 0 until it is decided.
    std::int32_t Riser = 0;
    /// Unix seconds of the server clock.
    std::int64_t BattleTime = 0;
    /// Members by realtime client id, each its actor properties (null for one that is no map).
    engine::OrderedDict<std::string> ActorProperties;
    bool IsFriendlyBattle = false;
    bool IsBattleFinished = false;
    std::shared_ptr<engine::ValueDict> RawDict;

    /// A record of the dictionary's id, or null without one.
    static std::shared_ptr<CLGroup> FromDictionary(const std::shared_ptr<engine::ValueDict>& dict);
    /// Applies a dictionary of the same id; one of another id is logged and changes nothing.
    void UpdateFrom(const std::shared_ptr<engine::ValueDict>& dict);
    std::string ToString() const;

    std::optional<std::string> RoomAddress() const { return Raw("relayServer"); }
    std::optional<std::string> RoomId() const { return Raw("roomId"); }
    std::optional<std::string> RoomData() const { return Raw("roomData"); }

    std::int32_t GetPlayerCount() const { return static_cast<std::int32_t>(ActorProperties.Count()); }
    bool Contain(const std::string& clientId) const { return ActorProperties.Contains(clientId); }
    /// Whether the player (0: the local player) is one of the two sides.
    bool CanJoin(std::int32_t playerId) const;
    /// Whole seconds until the battle, rounded up; negative once it has begun.
    std::int32_t GetLeftTime(double serverNow) const;

    bool IsAttackerGiveUp() const;
    bool IsDefenderGiveUp() const;
    bool IsAttackerWin() const { return IsBattleFinished && Winner != 0 && Winner == Attacker; }
    bool IsDefenderWin() const { return IsBattleFinished && Winner != 0 && Winner == Defender; }
    bool IsAttackerRise() const { return IsBattleFinished && Winner != 0 && Riser != 0 && Riser == Attacker; }
    bool IsDefenderRise() const { return IsBattleFinished && Winner != 0 && Riser != 0 && Riser == Defender; }
    bool IsAttackerBeLose() const { return IsBattleFinished && (Winner == 0 || Winner != Attacker); }
    bool IsDefenderBeLose() const { return IsBattleFinished && (Winner == 0 || Winner != Defender); }
    bool IsGroupBattleJoined() const;

    // The series' rounds in a table of records: the group manager's (CLGroupMgr::CLGroups) or one
    // a page holds.
    std::shared_ptr<CLGroup> GetGroupBattleRound01Gid(const CLGroupTable& table) const { return Round(table, 1); }
    std::shared_ptr<CLGroup> GetGroupBattleRound02Gid(const CLGroupTable& table) const { return Round(table, 2); }
    std::shared_ptr<CLGroup> GetGroupBattleRound03Gid(const CLGroupTable& table) const { return Round(table, 3); }
    bool IsAttackerGiveUpAllGroup(const CLGroupTable& table) const;
    bool IsDefenderGiveUpAllGroup(const CLGroupTable& table) const;
    bool IsAnyGroupBattleJoined(const CLGroupTable& table) const;
    /// The series score so far, defender first, and whether one of its rounds is being fought.
    void GetDefenderScore2AttackerScoreIn3Group(const CLGroupTable& table, std::int32_t& defenderScore,
                                                std::int32_t& attackerScore, bool& inBattle) const;

private:
    std::optional<std::string> Raw(const char* key) const;
    std::shared_ptr<CLGroup> Round(const CLGroupTable& table, std::int32_t round) const;
};

} // namespace Zarn
