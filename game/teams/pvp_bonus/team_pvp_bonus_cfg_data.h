#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn {

/// "teamPvpBonusLimit": the week's two windows of the team chest, counted from Monday 00:00 at
/// UTC+8 (kills count while it is open; chests are handed out while it closes), and the daily cap
/// of kills one member adds. The text is
/// `{"open": {"from": T, "to": T}, "close": {"from": T, "to": T}, "lpp": N}` with each T a weekly
/// offset `{"days", "hours", "minutes"}`; a text that does not read leaves both windows shut and
/// the cap at its default.
class TeamPvpBonusCfgData : public TextCfgData {
public:
    static constexpr std::int32_t kDefaultKillsLimitPerDay = 50;
    static constexpr std::int32_t State_None = 0;
    static constexpr std::int32_t State_Open = 1;
    static constexpr std::int32_t State_Close = 2;

    std::string ConfigFileName() const override { return "teamPvpBonusLimit"; }

    std::int32_t KillsLimitPerDay() const { return killsLimitPerDay; }
    /// Which window runs now, and the whole seconds until it ends (0 outside both); where the two
    /// overlap the open one counts.
    void CheckActivityState(std::int32_t& state, std::int32_t& secondsToFinish) const;
    bool IsOpening() const;
    bool IsClosing() const;

    // The chest levels, from "teamChestRewardData".
    std::int32_t MaxLevel() const;
    std::int32_t GetMinKills(std::int32_t level) const;
    std::int32_t GetLevelUpNeedKills(std::int32_t level) const;
    std::int32_t GetBonusLevel(std::int32_t kills) const;
    float CalcBonusLevelProgress(std::int32_t kills) const;
    std::int32_t GetNextLevelGold(std::int32_t level) const;
    std::int32_t GetNextLevelChip(std::int32_t level) const;

    /// The state at a moment: `weekSeconds` seconds after Monday 00:00 of its week.
    void StateAt(double weekSeconds, std::int32_t& state, std::int32_t& secondsToFinish) const;

    std::int32_t openFromTime = 0;
    std::int32_t openToTime = 0;
    std::int32_t closeFromTime = 0;
    std::int32_t closeToTime = 0;
    std::int32_t killsLimitPerDay = kDefaultKillsLimitPerDay;

protected:
    void Load(const std::optional<std::string>& text) override;
};

} // namespace Zarn
