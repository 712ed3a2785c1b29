/*
 * Reads the position table into a map from position id to terrain index and answers lookups from
 * it. Each load starts by emptying the map, so a missing text leaves every lookup on the fallback
 * of 0.
 */
#include "game/world/map/map_building_cfg_mgr.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"

#include <exception>

namespace Zarn {

namespace {

// The terrain indexes of the battle's `TerrainName`: HL to PY.
constexpr int kTerrainCount = 7;

} // namespace

std::uint8_t MapBuildingCfgMgr::GetScene(std::string_view posId) const {
    const auto found = _sceneDic.find(std::string(posId));
    if (found != _sceneDic.end())
        return found->second;
    engine::Log::Error("位置为定义场景: " + std::string(posId));
    return 0;
}

void MapBuildingCfgMgr::Load(const std::optional<std::string>& text) {
    _sceneDic.clear();
    if (!text)
        return;
    try {
        const auto object = engine::Json::Parse(*text).AsDict();
        if (object == nullptr)
            throw std::runtime_error("mapPosCfg is not an object");
        for (const auto& [posId, value] : *object) {
            const std::string entry = value.ToString();
            const std::size_t comma = entry.find(',');
            if (comma == std::string::npos)
                throw std::runtime_error("mapPosCfg " + posId + " has no comma");
            const int terrain = engine::Value(entry.substr(0, comma)).ToInt32();
            // Indexes 0 to 6 are kept: "3,x" stores 3, while "7,x" is skipped without ending the
            // load, and GetScene then treats that position as absent. The range check also keeps
            // the cast to one byte lossless.
            if (terrain >= 0 && terrain < kTerrainCount)
                _sceneDic[posId] = static_cast<std::uint8_t>(terrain);
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("mapPosCfg 解析错误: ") + error.what());
    }
}

} // namespace Zarn
