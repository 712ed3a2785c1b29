/*
 * Holds one player's battle counters as plain numbers that start at 0 and are replaced together by
 * Load. Callers read them through const getters that return copies, and no getter computes a value
 * or combines two counters. A new counter needs a field, a getter and a row in one of Load's key
 * tables; without the row it stays at 0.
 */
#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <cstdint>

namespace Zarn {

/// The player's lifetime battle statistics as the game server counts them ("BattleRecord"):
/// battles played and won per mode, kills, flight times, damage, and the counters that
/// achievements and academy tasks measure. The client only reads them.
class BattleRecordProfile : public JsonProfile, public IProfile {
public:
    // Times keep their fraction because they are floats, whereas a fractional value read into one
    // of the counts becomes 0.
    float TotalTime() const { return _totalTime; }
    // Nothing ties wins to battles here, and the count can be 0, so a caller working out a win
    // rate must check before dividing.
    std::int32_t PVP1Count() const { return _pvp1Count; }
    std::int32_t PVP1WinCount() const { return _pvp1WinCount; }
    std::int32_t PVP1KillCnt() const { return _pvp1KillCnt; }
    float PVP1TotalTime() const { return _pvp1TotalTime; }
    std::int32_t PVP2Count() const { return _pvp2Count; }
    std::int32_t PVP2WinCount() const { return _pvp2WinCount; }
    std::int32_t PVP2KillCnt() const { return _pvp2KillCnt; }
    float PVP2TotalTime() const { return _pvp2TotalTime; }
    std::int32_t PVP4Count() const { return _pvp4Count; }
    std::int32_t PVP4WinCount() const { return _pvp4WinCount; }
    std::int32_t PVP4KillCnt() const { return _pvp4KillCnt; }
    float PVP4TotalTime() const { return _pvp4TotalTime; }
    // Read from its own key and not summed from the per-mode kill counts, so the figures need not
    // agree.
    std::int32_t GenKillCnt() const { return _genKillCnt; }
    std::int32_t FreeBonusPkgCnt() const { return _freeBonusPkgCnt; }
    std::int32_t PvpBonusPkgCnt() const { return _pvpBonusPkgCnt; }
    std::int32_t CritCnt() const { return _critCnt; }
    std::int32_t ReclEpicCnt() const { return _reclEpicCnt; }
    std::int32_t SpendAXCnt() const { return _spendAXCnt; }
    std::int32_t SpendPxCnt() const { return _spendPxCnt; }
    std::int32_t TeamBattleCnt() const { return _teamBattleCnt; }
    std::int32_t NormalLevWinCnt() const { return _normalLevWinCnt; }
    // Nothing in this class resets the value by day; it stays as the last loaded record gave it.
    std::int32_t DailyWinPvpCnt() const { return _dailyWinPvpCnt; }
    std::int32_t TZCnt() const { return _tzCnt; }
    std::int32_t TZGotBp() const { return _tzGotBp; }
    std::int32_t TZWinCnt() const { return _tzWinCnt; }
    std::int32_t HDCnt() const { return _hdCnt; }
    std::int32_t HDGotBp() const { return _hdGotBp; }
    std::int32_t HDWinCnt() const { return _hdWinCnt; }
    std::int32_t TZSucCnt() const { return _tzSucCnt; }
    // Held in 32 bits, so the largest total it can give is 2,147,483,647.
    std::int32_t TotalDamage() const { return _totalDamage; }
    std::int32_t TerritoryBattleCnt() const { return _territoryBattleCnt; }
    std::int32_t TerritoryBattleWinCnt() const { return _territoryBattleWinCnt; }
    std::int32_t TeamworkWinCnt() const { return _teamworkWinCnt; }

protected:
    /// Every counter from its key; an absent or mistyped one is 0. A text that is no object
    /// leaves them all as they were.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    // Getters return these zeros until the first successful load, so a 0 does not tell whether the
    // record lacked the key, held 0 or has not arrived.
    float _totalTime = 0;
    // Load writes through a std::int32_t pointer to each count, so changing a field's type means
    // moving its row to a table of that type.
    std::int32_t _pvp1Count = 0;
    std::int32_t _pvp1WinCount = 0;
    std::int32_t _pvp1KillCnt = 0;
    float _pvp1TotalTime = 0;
    std::int32_t _pvp2Count = 0;
    std::int32_t _pvp2WinCount = 0;
    std::int32_t _pvp2KillCnt = 0;
    float _pvp2TotalTime = 0;
    std::int32_t _pvp4Count = 0;
    std::int32_t _pvp4WinCount = 0;
    std::int32_t _pvp4KillCnt = 0;
    float _pvp4TotalTime = 0;
    std::int32_t _genKillCnt = 0;
    std::int32_t _freeBonusPkgCnt = 0;
    std::int32_t _pvpBonusPkgCnt = 0;
    std::int32_t _critCnt = 0;
    std::int32_t _reclEpicCnt = 0;
    std::int32_t _spendAXCnt = 0;
    std::int32_t _spendPxCnt = 0;
    std::int32_t _teamBattleCnt = 0;
    std::int32_t _normalLevWinCnt = 0;
    std::int32_t _dailyWinPvpCnt = 0;
    std::int32_t _tzCnt = 0;
    std::int32_t _tzGotBp = 0;
    std::int32_t _tzWinCnt = 0;
    std::int32_t _hdCnt = 0;
    std::int32_t _hdGotBp = 0;
    std::int32_t _hdWinCnt = 0;
    std::int32_t _tzSucCnt = 0;
    std::int32_t _totalDamage = 0;
    std::int32_t _territoryBattleCnt = 0;
    std::int32_t _territoryBattleWinCnt = 0;
    std::int32_t _teamworkWinCnt = 0;
};

} // namespace Zarn
