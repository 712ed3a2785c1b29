#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zarn {

/// Another player's summary as the player-information pages show it. The pool of such summaries
/// writes each key of a "GetPlayerInfo" reply that names a property (`Set<Key>`, as for the user
/// profile) and stamps the record with the server time; a few properties spread a JSON text over
/// the statistics below.
class PlayerProfile {
public:
    std::int32_t id() const { return _id; }
    void SetId(std::int32_t value) { _id = value; }
    const std::string& UserAlias() const { return _userAlias; }
    void SetUserAlias(std::string value);
    const std::string& UserAvatar() const { return _userAvatar; }
    void SetUserAvatar(std::string value);
    std::string PlayerTag() const;
    double Vip() const { return _vip; }
    void SetVip(double value) { _vip = value; }
    std::int32_t Exp() const { return _exp; }
    /// Also sets the level and progress from the experience table, without the user profile's
    /// full bar at the top level.
    void SetExp(std::int32_t value);
    float ExpProgress() const { return _expProgress; }
    void SetExpProgress(float value) { _expProgress = value; }
    std::int32_t Level() const { return _level; }
    const std::string& ChampionsLeaguehRwd() const { return _championsLeaguehRwd; }
    void SetChampionsLeaguehRwd(std::string value);
    /// A text that is not an object leaves every statistic as it was.
    void SetBattleRecord(const std::string& json);
    /// A list counts the planes; anything else changes nothing.
    void SetOwnerPlanes(const std::string& json);
    /// Throws for a medal member that is no integer.
    void SetMedalRecord(const std::string& json);
    bool HasSeasonManualPrivilege() const { return _hasSeasonManualPrivilege; }
    void SetHasSeasonManualPrivilege(bool value) { _hasSeasonManualPrivilege = value; }
    void SetSznMan(const std::string& json);
    std::int32_t TeamId() const { return _teamId; }
    void SetTeamId(std::int32_t value) { _teamId = value; }
    const std::string& TeamAvatar() const { return _teamAvatar; }
    void SetTeamAvatar(std::string value);
    const std::string& TeamName() const { return _teamName; }
    void SetTeamName(std::string value);

    // Statistics spread from the JSON properties.
    std::int32_t RankLevel = 0;
    std::int32_t CurrentSeasonMedal = 0;
    std::int32_t CurrentSeasonMaxMedal = 0;
    std::int32_t GeneralMedal = 0;
    std::int32_t BestSeasonMedal = 0;
    std::int32_t BestSeasonRank = 0;
    std::string BestSeasonTime;
    std::int32_t LastSeasonMedal = 0;
    std::int32_t LastSeasonRank = 0;
    std::string LastSeasonTime;
    bool IsGeneralMedalOpen = false;
    float TotalTime = 0.0f;
    float PVP1TotalTime = 0.0f;
    float PVP2TotalTime = 0.0f;
    float PVP4TotalTime = 0.0f;
    std::int32_t PVP1Count = 0;
    std::int32_t PVP1WinCount = 0;
    std::int32_t PVP2Count = 0;
    std::int32_t PVP2WinCount = 0;
    std::int32_t PVP4Count = 0;
    std::int32_t PVP4WinCount = 0;
    std::int32_t PVP4KillCnt = 0;
    std::int32_t TerritoryBattleCnt = 0;
    std::int32_t TerritoryBattleWinCnt = 0;
    std::int32_t TZCnt = 0;
    std::int32_t TZGotBp = 0;
    std::int32_t TZWinCnt = 0;
    std::int32_t HDCnt = 0;
    std::int32_t HDGotBp = 0;
    std::int32_t HDWinCnt = 0;
    std::int32_t OwnedPlaneCount = 0;
    /// Server time at which the pool last filled the record.
    double UpdateTime = 0.0;

private:
    std::int32_t _id = 0;
    std::string _userAlias;
    std::string _userAvatar;
    double _vip = 0.0;
    std::int32_t _exp = 0;
    float _expProgress = 0.0f;
    std::int32_t _level = 0;
    std::string _championsLeaguehRwd;
    bool _hasSeasonManualPrivilege = false;
    std::int32_t _teamId = 0;
    std::string _teamAvatar;
    std::string _teamName;
};

} // namespace Zarn
