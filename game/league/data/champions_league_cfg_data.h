#pragma once

#include "engine/base/date_time.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Value;
}

namespace Zarn {

/// What the league is doing now, as the main page's scrolling notice tells it.
enum class ChampionsLeagueCompetitionType : std::int32_t {
    Null = 0,
    Finalization = 1,
    GroupCompetition = 2,
    FinalsCompetition = 3,
    EarlyTime2GroupCompetition = 4,
    EarlyTime2FinalsCompetition = 5,
};

/// One qualifying window of a day, as league-clock times or as seconds after midnight.
struct ChampionsLeagueWindow {
    engine::DateTime s;
    engine::DateTime e;
};

/// One stage of a season. Every time is a wall-clock time of the league clock (the server's zone).
struct ChampionsLeagueCfgTimeItem {
    engine::DateTime StartTime;
    engine::DateTime EndTime;
    /// Seconds the battle window stays open from the day's first battle; 0 for the qualifying stage.
    std::int32_t HeraldLastTime = 0;
    /// Seconds before the battle that its notice begins; 0 for the qualifying stage.
    std::int32_t HeraldEarlyTime = 0;
    /// Weekdays with battles, 1 = Monday to 7 = Sunday, ascending.
    std::vector<std::int32_t> StartdaysWeekly;
    /// Qualifying only: the daily windows as seconds after midnight of the league clock.
    std::vector<std::pair<std::int32_t, std::int32_t>> TimeOffsetsDaily;
    /// Group and finals only: the battle days, each with its battle times before the slot shift.
    std::vector<std::vector<engine::DateTime>> CompetitionBattleTime;
};

/// One league season: its three stages, the plane class it admits, and every derived calendar
/// answer. Operations without a clock read the league clock (`NowTime`) and the player's daily slot
/// from `ChampionsLeagueProfile`; the forms that take them serve the server and the tests.
class ChampionsLeagueCfgItem {
public:
    static constexpr std::int32_t kMaxFinalizationDays = 100;
    static constexpr std::int32_t kGroupSettleSeconds = 300;

    ChampionsLeagueCfgItem(std::int32_t id, const engine::Value& season);

    /// The league clock: the server time as a wall-clock time of the server's zone.
    static engine::DateTime NowTime();
    /// Decimal hours h.mm as seconds: the two decimals are minutes, capped at one hour.
    static std::int32_t floatHour2Second(double hour);
    /// 1 = Monday to 7 = Sunday.
    static std::int32_t Weekday(engine::DateTime at);
    static std::vector<std::vector<engine::DateTime>> CalcBattleTime(engine::DateTime startTime,
                                                                     const std::vector<std::int32_t>& startDaysWeekly,
                                                                     const std::vector<double>& battleTimes,
                                                                     engine::DateTime calcTime);

    std::int32_t SeasonId = 0;
    /// The highest plane class of the league this season: the top class of the season manual's
    /// trial planes, so that a season without them admits class C only (0).
    std::int32_t MaxUsePlaneCategory = 0;
    engine::DateTime StartTime;
    engine::DateTime EndTime;
    ChampionsLeagueCfgTimeItem Finalization;
    ChampionsLeagueCfgTimeItem GroupCompetition;
    ChampionsLeagueCfgTimeItem FinalsCompetition;

    const std::vector<std::vector<ChampionsLeagueWindow>>& AllFinalizationBattleTime() const {
        return allFinalizationBattleTime;
    }

    bool IsInFinalization() const { return IsIn(Finalization, NowTime()); }
    bool IsInGroupCompetition() const { return IsIn(GroupCompetition, NowTime()); }
    bool IsInFinalsCompetition() const { return IsIn(FinalsCompetition, NowTime()); }
    static bool IsIn(const ChampionsLeagueCfgTimeItem& stage, engine::DateTime now);

    /// Whether a qualifying window is open to a player who fought in window `curBattleIndex` today
    /// (0: none yet), with the seconds it stays open.
    bool IsInFinalizationBattleTime(std::int32_t& leftTime, std::int32_t curBattleIndex) const;
    bool IsInFinalizationBattleTimeAt(engine::DateTime now, std::int32_t& leftTime, std::int32_t curBattleIndex) const;
    /// The index (from 1) of the daily window open at that time, 0 when none.
    std::int32_t OpenFinalizationWindowAt(engine::DateTime now) const;

    bool IsInGroupCompetitionBattleTime(std::int32_t& leftTime, std::int32_t& leftTime2Battle) const;
    bool IsInFinalsCompetitionBattleTime(std::int32_t& leftTime, std::int32_t& leftTime2Battle) const;
    bool IsInCompetitionBattleTimeAt(const ChampionsLeagueCfgTimeItem& stage, engine::DateTime now,
                                     std::int32_t slotIndex, std::int32_t& leftTime,
                                     std::int32_t& leftTime2Battle) const;

    std::int32_t GetFinalizationLeftTime() const { return LeftTo(Finalization.EndTime); }
    std::int32_t GetGroupCompetitionLeftTime() const { return LeftTo(GroupCompetition.EndTime); }
    std::int32_t GetFinalsCompetitionLeftTime() const { return LeftTo(FinalsCompetition.EndTime); }
    std::int32_t GetNextFinalizationBattleLeftTime(std::int32_t curBattleIndex) const;
    std::int32_t GetNextFinalizationBattleLeftTimeAt(engine::DateTime now, std::int32_t curBattleIndex) const;
    bool IsAllFinalizationBattleTimeOver() const { return IsAllFinalizationBattleTimeOverAt(NowTime()); }
    bool IsAllFinalizationBattleTimeOverAt(engine::DateTime now) const;
    bool IsGroupCompetitionAllBattleCompleted() const;

    /// The battle days with every time shifted by the start of the player's daily slot.
    std::vector<std::vector<engine::DateTime>>
    GetCompetitionBattleArrangeTime(const std::vector<std::vector<engine::DateTime>>& battleTimes) const;
    std::vector<std::vector<engine::DateTime>>
    ArrangeForSlot(const std::vector<std::vector<engine::DateTime>>& battleTimes, std::int32_t slotIndex) const;
    engine::DateTime GetGroupCompetitionFirstBattleTime() const { return Arranged(GroupCompetition, 0, 0); }
    engine::DateTime GetGroupCompetitionFirstDayThirdBattleTime() const { return Arranged(GroupCompetition, 0, 2); }
    engine::DateTime GetGroupCompetitionFour2TwoBattleTime() const { return Arranged(GroupCompetition, 1, 0); }
    engine::DateTime GetFinalsCompetitionFirstBattleTime() const { return Arranged(FinalsCompetition, 0, 0); }
    engine::DateTime GetFinalsCompetitionFour2TwoBattleTime() const { return Arranged(FinalsCompetition, 1, 0); }
    engine::DateTime GetFinalsCompetitionEndBattleTime() const;
    /// Start of the daily window `slotIndex` in seconds after midnight; 0 for a slot that is none.
    std::int32_t SlotStart(std::int32_t slotIndex) const;

private:
    static std::int32_t LeftTo(engine::DateTime end);
    static std::int32_t SlotIndex();
    engine::DateTime Arranged(const ChampionsLeagueCfgTimeItem& stage, std::size_t day, std::size_t battle) const;
    void calcAllFinalizationBattleTime();

    std::vector<std::vector<ChampionsLeagueWindow>> allFinalizationBattleTime;
};

/// "championsLeague": the league's seasons in file order, keyed by season id. A text that does not
/// read as a whole season table is logged and leaves the seasons that were there, so a broken push
/// never takes the league's calendar away.
class ChampionsLeagueCfgData : public TextCfgData {
public:
    static constexpr float RoundStakeScale = 1.5f;
    static constexpr float StakeScale_1 = 2.0f;
    static constexpr float StakeScale_2 = 1.5f;
    static constexpr float StakeScale_3 = 1.2f;

    std::string ConfigFileName() const override { return "championsLeague"; }

    static engine::DateTime NowTime() { return ChampionsLeagueCfgItem::NowTime(); }
    const std::vector<std::shared_ptr<ChampionsLeagueCfgItem>>& dataArr() const { return _dataArr; }

    /// The first season in file order that holds now, ends included.
    std::shared_ptr<ChampionsLeagueCfgItem> CheckActiveSeason() const;
    std::shared_ptr<ChampionsLeagueCfgItem> ActiveSeasonAt(engine::DateTime now) const;
    std::int32_t CheckCurCompetitionBattleLeftTime(ChampionsLeagueCompetitionType& type, std::int32_t& id) const;
    /// Whether the league's entry shows on the main page and the campaign map: during a season up to
    /// the end of its finals, and after them while a season or stake reward waits.
    bool CheckChampionsEntryBtnVisable() const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<std::shared_ptr<ChampionsLeagueCfgItem>> _dataArr;
};

} // namespace Zarn
