#pragma once

#include "game/battle/modes/map_level_data.h"
#include "game/data/tables/text_cfg_data.h"

#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// The level tables of the nine campaign modes. Each holds one record per level in file order and
/// answers a lookup with the first record of that level, or none. Defence, blitz, duel, spy and
/// boss are JSON objects keyed by level; survival, sweep, pilotless and air raid are rows of
/// '|'-separated fields under any key but the header "id".
///
/// Air raid, blitz and defence log a fault of their file and keep the records read before it; the
/// other six let it fail the table's load.
template <typename Record>
class MapLevelTable : public TextCfgData {
public:
    const Record* Find(std::int32_t level) const {
        for (const Record& record : _records)
            if (record.level == level)
                return &record;
        return nullptr;
    }
    const std::vector<Record>& Records() const { return _records; }

protected:
    std::vector<Record> _records;
};

class MapDefenceDataMgr : public MapLevelTable<Map_DefenceData> {
public:
    std::string ConfigFileName() const override { return "map_defence"; }
    const Map_DefenceData* GetDefenceData(std::int32_t level) const { return Find(level); }

protected:
    void Load(const std::optional<std::string>& text) override;
};

class MapBlitzDataMgr : public MapLevelTable<Map_BlitzData> {
public:
    std::string ConfigFileName() const override { return "map_blitz"; }
    const Map_BlitzData* GetBlitzData(std::int32_t level) const { return Find(level); }

protected:
    void Load(const std::optional<std::string>& text) override;
};

class MapDuelDataMgr : public MapLevelTable<Map_DuelData> {
public:
    std::string ConfigFileName() const override { return "map_duel"; }
    const Map_DuelData* GetDuelData(std::int32_t level) const { return Find(level); }

protected:
    void Load(const std::optional<std::string>& text) override;
};

class MapSpyDataMgr : public MapLevelTable<Map_SpyData> {
public:
    std::string ConfigFileName() const override { return "map_spy"; }
    const Map_SpyData* GetSpyData(std::int32_t level) const { return Find(level); }

protected:
    void Load(const std::optional<std::string>& text) override;
};

class MapBossDataMgr : public MapLevelTable<Map_BossData> {
public:
    std::string ConfigFileName() const override { return "map_boss"; }
    const Map_BossData* GetBossData(std::int32_t level) const { return Find(level); }

protected:
    void Load(const std::optional<std::string>& text) override;
};

class MapSurvivalDataMgr : public MapLevelTable<Map_SurvivalData> {
public:
    std::string ConfigFileName() const override { return "map_survival"; }
    const Map_SurvivalData* GetSurvivalData(std::int32_t level) const { return Find(level); }

protected:
    void Load(const std::optional<std::string>& text) override;
};

class MapSweepDataMgr : public MapLevelTable<Map_SweepData> {
public:
    std::string ConfigFileName() const override { return "map_sweep"; }
    const Map_SweepData* GetSweepData(std::int32_t level) const { return Find(level); }

protected:
    void Load(const std::optional<std::string>& text) override;
};

class MapPilotlessDataMgr : public MapLevelTable<Map_PilotlessData> {
public:
    std::string ConfigFileName() const override { return "map_pilotless"; }
    const Map_PilotlessData* GetPilotlessData(std::int32_t level) const { return Find(level); }

protected:
    void Load(const std::optional<std::string>& text) override;
};

class MapAirRaidDataMgr : public MapLevelTable<Map_AirRaidData> {
public:
    std::string ConfigFileName() const override { return "map_airRaid"; }
    const Map_AirRaidData* GetAirRaidData(std::int32_t level) const { return Find(level); }

    /// The targets by type; lists of different lengths give none, a repeated type keeps its first
    /// amount. Both faults are logged.
    static std::map<SpecificType, std::int32_t> CombineListToDic(const std::vector<SpecificType>& types,
                                                                 const std::vector<std::int32_t>& amounts);

protected:
    void Load(const std::optional<std::string>& text) override;
};

} // namespace Zarn
