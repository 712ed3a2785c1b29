#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zarn {

enum class PlaneCategory : std::int32_t;

/// One region of the world map: its war area and level, its neighbours, what holding it pays each
/// week and the territory score its battles bring.
struct TerritoryCfgItem {
    std::int32_t id = 0;
    std::int32_t tag = 0;
    std::int32_t level = 0;
    std::vector<std::int32_t> linkOthers;
    std::string rwd;
    std::int32_t score_DefenceSucces = 0;
    std::int32_t score_DefenceFailure = 0;
    std::int32_t score_OffensiveSuccess = 0;
    std::int32_t score_OffensiveFailure = 0;
    std::int32_t score_Occupy = 0;
    /// Carried for the server's sake; no client rule reads it.
    std::int32_t score_Output = 0;
    /// The computer guards of the region; carried, not read.
    std::vector<std::int32_t> robotId;
    /// An outer region, on which an elite squadron may not declare war.
    bool isPeriphery = false;

    std::string ToString() const;
};

/// The regions of the world map. A season of the new map reads "territory", an old one
/// "territoryOld": the choice is made at each load, from the season the server announced.
///
/// The file is one object: "id" holds the column names joined by '/', every other key is a region
/// id whose value holds that region's fields in the header's order. Columns are found by name, so
/// their order is free; "type" (1 for an outer region) may be left out. A missing column, a
/// non-integer where an integer belongs, or a text that is no object fails the load, with the
/// table left empty; the collection's caller logs it.
class RealTerritoryCfgData : public TextCfgData {
public:
    static constexpr const char* kNewMapFile = "territory";
    static constexpr const char* kOldMapFile = "territoryOld";

    std::string ConfigFileName() const override { return kNewMapFile; }

    /// The region file of the current territory season.
    static std::string SeasonFileName();
    /// Replaces every region with those of the text; the world map's rebuild calls it with the
    /// text of the season's file.
    void LoadRegions(const std::optional<std::string>& text);

    /// The row, or null for an unknown id.
    std::shared_ptr<const TerritoryCfgItem> GetTerritoryCfgItem(std::int32_t id) const;
    /// Every row, in table order.
    const std::vector<std::shared_ptr<const TerritoryCfgItem>>& GetAllTerritoryCfg() const { return _rows; }
    std::vector<std::int32_t> GetAllTerritoryId() const;
    std::vector<std::int32_t> GetAllTerritoryIdByLev(std::int32_t level) const;
    /// The regions next to any of `ids`, each once in order of first mention, without `ids`.
    std::vector<std::int32_t> GetAllAdjacentId(const std::vector<std::int32_t>& ids) const;
    /// The class of plane that fights for the region: C, B, A and S for levels 1 to 4, S for the
    /// capital; None for an unknown region or level.
    PlaneCategory GetTerritoryPlaneCategory(std::int32_t regionId) const;
    std::map<std::int32_t, std::int32_t> GetAllTerritoryLev() const;
    /// The war areas, in order of first appearance.
    const std::vector<std::int32_t>& AllArea() const { return _allArea; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<std::shared_ptr<const TerritoryCfgItem>> _rows;
    std::unordered_map<std::int32_t, std::size_t> _index;
    std::vector<std::int32_t> _allArea;
};

} // namespace Zarn
