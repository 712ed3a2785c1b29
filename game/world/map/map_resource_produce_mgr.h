#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/world/map/map_resources_produce_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// The production rows of the captured boss bases ("map_resourceProduce"): a JSON object, boss
/// level as decimal text → row. Every boss level the map can open has a row; the packer checks it.
class MapResourceProduceMgr : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "map_resourceProduce"; }

    /// The first row of the boss level, or null.
    const Map_ResourcesProduceData* GetResourcesProduceData(std::int32_t id) const;
    const std::vector<Map_ResourcesProduceData>& DataList() const { return _dataList; }

protected:
    /// A key that is not a number, a row that is not an object, a row without "resCat" or
    /// "resProb", or one whose two lists differ in length, ends the load with an error; the rows
    /// read before it stay.
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<Map_ResourcesProduceData> _dataList;
};

} // namespace Zarn
