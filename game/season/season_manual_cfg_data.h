#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// One season of the season manual: when it runs and which planes it lends out on trial.
struct SeasonManualCfgSeason {
    std::int32_t id = 0;
    /// The theme number ("nb"); kept with the season for the pages that may one day show it.
    std::int32_t theme = 0;
    double startTimestamp = 0.0;
    double closeTimestamp = 0.0;
    std::vector<std::string> planeList;

    bool IsExperiencePlane(const std::string& planeCode) const;
};

/// One kind of treasure and what one of its batches holds.
struct SznManTreItem {
    std::int32_t id = 0;
    std::string treType;
    std::int32_t amount = 0;
};

/// The seasons of the season manual ("seasonManualMisc") with their theme planes, the price of a
/// bought level and the privilege's head start, and the treasure batches ("sznManTre"). Season
/// times in the file are wall-clock times of UTC+8, the zone the seasons are planned in.
class SeasonManualCfgData : public TextCfgData {
public:
    static constexpr const char* kMiscFile = "seasonManualMisc";
    static constexpr const char* kTreasureFile = "sznManTre";

    std::string ConfigFileName() const override { return {}; }
    bool IsRelativeToFile(std::string_view fileName) const override;

    /// The first season, in file order, that the time lies strictly inside.
    const SeasonManualCfgSeason* GetSeasonAtGivenTime(double timestamp) const;
    const SeasonManualCfgSeason* GetSeasonById(std::int32_t id) const;
    /// The season running at the server's time now; 0 when none does.
    std::int32_t GetActiveSeasonId() const;
    /// Today's day of the season, 1 on its first day, counted in the player's day zone; 0 for none.
    std::int32_t GetDayIdxAtSeason(const SeasonManualCfgSeason* season) const;
    std::int32_t GetDayIdxAtGivenTime(double timestamp) const;
    std::int32_t GetTreasureBatchAmount(const std::string& treasureType) const;
    bool IsSeasonThemePlane(const std::string& planeCode) const;
    std::vector<std::string> GetThemePlaneList() const;

    std::int32_t DiamondPerLev() const { return _diamondPerLev; }
    std::int32_t AdvanceLev() const { return _advanceLev; }
    std::int32_t ExpPlaneDuration() const { return _expPlaneDuration; }
    std::int32_t ExpPlaneDay() const { return _expPlaneDuration / 86400; }
    const std::vector<SeasonManualCfgSeason>& SeasonList() const { return _seasonList; }
    const std::vector<SznManTreItem>& TreasureList() const { return _treasureList; }

    /// A season file's "s": a wall-clock time of UTC+8 as Unix seconds. Throws on a text that is
    /// not a date-time; the overview table shares the rule.
    static double ParsePlanTime(const std::string& text);

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    void LoadMisc(const std::optional<std::string>& text);
    void LoadTreasure(const std::optional<std::string>& text);
    const SeasonManualCfgSeason* RunningSeason() const;

    std::vector<SeasonManualCfgSeason> _seasonList;
    std::vector<SznManTreItem> _treasureList;
    std::int32_t _diamondPerLev = 0;
    std::int32_t _advanceLev = 0;
    std::int32_t _expPlaneDuration = 0;
};

/// The server's time now in Unix seconds, 0 before the clock exists: season queries then find
/// no season rather than fail.
double SeasonServerNow();

} // namespace Zarn
