/*
 * Parses the production config into a list of rows and finds one by its id with a linear scan.
 * Load builds and checks each row completely before appending it, so lookups never meet a
 * half-filled row.
 */
#include "game/world/map/map_resource_produce_mgr.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_utils.h"

namespace Zarn {

namespace {

// A missing field and an explicit null are treated alike and give the fallback; another value is
// converted.
std::int32_t IntOr(const engine::ValueDict& row, std::string_view key, std::int32_t fallback) {
    const engine::Value* value = row.Find(key);
    return value != nullptr && !value->IsNone() ? value->ToInt32() : fallback;
}

std::string RequiredText(const engine::ValueDict& row, std::string_view key, const std::string& rowId) {
    const engine::Value* value = row.Find(key);
    if (value == nullptr || value->IsNone())
        throw engine::ArgumentError("map_resourceProduce " + rowId + " has no " + std::string(key));
    return value->ToString();
}

} // namespace

// The pointer leads into `_dataList`, so it must not be kept across a Load, which clears that
// list.
const Map_ResourcesProduceData* MapResourceProduceMgr::GetResourcesProduceData(std::int32_t id) const {
    for (const auto& row : _dataList) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

void MapResourceProduceMgr::Load(const std::optional<std::string>& text) {
    _dataList.clear();
    if (!text)
        return;
    const auto rows = engine::Json::Parse(*text).AsDict();
    if (rows == nullptr)
        throw engine::InvalidCastError("map_resourceProduce is not an object");
    for (const auto& [key, value] : *rows) {
        const auto fields = value.AsDict();
        if (fields == nullptr)
            throw engine::InvalidCastError("map_resourceProduce " + key + " is not an object");
        Map_ResourcesProduceData row;
        row.id = engine::Value(key).ToInt32();
        // Without "itv" the row keeps the struct's default, the largest int, so a missing interval
        // can't become zero seconds.
        row.interval = IntOr(*fields, "itv", row.interval);
        row.amount = IntOr(*fields, "amt", 0);
        row.capacity = IntOr(*fields, "cap", 0);
        row.vcapacity = IntOr(*fields, "vcap", 0);
        row.resource = CfgDataUtils::ParseCostTypeList(RequiredText(*fields, "resCat", key), ',');
        // Weights pair with resources by position: "gold,diamond" with "70,30" gives gold 70 draws
        // in 100 and diamond 30.
        for (const std::string& weight : DataUtil::ParseStringList(RequiredText(*fields, "resProb", key), ','))
            row.resourceProb.push_back(engine::Value(weight).ToInt32());
        // A weight without a resource could pick an entry the row lacks.
        if (row.resource.size() != row.resourceProb.size())
            throw engine::ArgumentError("map_resourceProduce " + key + ": resCat and resProb differ in length");
        _dataList.push_back(std::move(row));
    }
}

} // namespace Zarn
