#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zarn {

/// Which battle terrain each campaign map position fights over ("mapPosCfg"): a JSON object,
/// position id → a text whose part before the first comma is the terrain index. The rest of the
/// text belongs to the map's designers and is not read.
class MapBuildingCfgMgr : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "mapPosCfg"; }

    /// The terrain of the position (a `TerrainName` index); `HL` (0), with an error line, for a
    /// position the table lacks.
    std::uint8_t GetScene(std::string_view posId) const;
    const std::unordered_map<std::string, std::uint8_t>& SceneDic() const { return _sceneDic; }

protected:
    /// A malformed entry ends the load with an error line; the entries read before it stay.
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<std::string, std::uint8_t> _sceneDic;
};

} // namespace Zarn
