#include "game/battle/modes/etc_unit_coord_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/reflect/type_info.h"
#include "game/core/data/data_util.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

template <typename E>
std::string NameOf(E value) {
    if (const engine::TypeInfo* type = engine::Reflection::Of<E>())
        if (auto name = type->EnumName(static_cast<std::int64_t>(value)))
            return *name;
    return std::to_string(static_cast<std::int64_t>(value));
}

template <typename E>
E Parse(std::string_view name) {
    if (const engine::TypeInfo* type = engine::Reflection::Of<E>())
        if (const auto value = type->EnumValue(name))
            return static_cast<E>(*value);
    throw engine::ArgumentError(fmt::format("'{}' is no member", name));
}

std::shared_ptr<engine::ValueDict> FileObject(const std::optional<std::string>& text) {
    if (!text)
        return std::make_shared<engine::ValueDict>();
    auto object = engine::Json::Parse(*text).AsDict();
    if (!object)
        throw engine::FormatError("the file is not a JSON object");
    return object;
}

std::int32_t StrictInt(const std::string& text) {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used != text.size())
        throw engine::FormatError(fmt::format("'{}' is not an integer", text));
    return value;
}

} // namespace

Coord EtcUnitCoordCfgData::GetUnitCoord(TerrainName terrain, SpecificType type, std::int32_t index) const {
    const std::string key = NameOf(terrain) + "_" + NameOf(type) + "_" + std::to_string(index);
    const auto found = coordDic.find(key);
    if (found != coordDic.end())
        return found->second;
    engine::Log::Error(key + "   未配置.");
    return {{0.0f, 1000.0f, 0.0f}, {}};
}

void EtcUnitCoordCfgData::Load(const std::optional<std::string>& text) {
    coordDic.clear();
    try {
        const auto file = FileObject(text);
        for (const auto& [outer, inner] : *file) {
            const auto places = inner.AsDict();
            if (!places)
                continue;
            for (const auto& [key, value] : *places) {
                const auto parts = DataUtil::ParseStringList(value.ToString(), '&');
                Coord coord;
                coord.Position = DataUtil::ParseVector3(parts[0]);
                coord.Angle = DataUtil::ParseVector3(parts.size() > 1 ? parts[1] : std::string());
                coordDic[outer + "_" + key] = coord;
            }
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("etcUnitCoord : ") + error.what());
    }
}

std::vector<std::int32_t> MapAirRaidUnitCoordMgr::EtcUnitPack::GetCoordIdxList(TerrainName terrain) const {
    const auto found = coordDic.find(terrain);
    return found != coordDic.end() ? found->second : std::vector<std::int32_t>{};
}

std::vector<MapAirRaidUnitCoordMgr::EtcUnitPack> MapAirRaidUnitCoordMgr::GetEtcUnitPackList(std::int32_t level) const {
    std::vector<EtcUnitPack> packs;
    for (const EtcUnitPack& pack : unitPackList)
        if (pack.mactchLevel == level)
            packs.push_back(pack);
    return packs;
}

void MapAirRaidUnitCoordMgr::Load(const std::optional<std::string>& text) {
    unitPackList.clear();
    try {
        const auto file = FileObject(text);
        for (const auto& [key, value] : *file) {
            const auto object = value.AsDict();
            if (!object)
                continue;
            const auto parts = DataUtil::ParseStringList(key, '_');
            EtcUnitPack pack;
            pack.mactchLevel = StrictInt(parts.at(0));
            pack.packIdx = StrictInt(parts.at(1));
            pack.unitType = Parse<SpecificType>(object->At("ut").ToString());
            pack.unitLev = object->At("ul").ToInt32();
            for (const std::string& entry : DataUtil::ParseStringList(object->At("p").ToString(), '#')) {
                const auto named = DataUtil::ParseStringList(entry, ':');
                pack.coordDic[Parse<TerrainName>(named.at(0))] =
                    DataUtil::ParseIntList(named.size() > 1 ? named[1] : std::string(), ',');
            }
            unitPackList.push_back(std::move(pack));
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("map_airRaidCoord : ") + error.what());
    }
}

std::int32_t EtcUnitAttrUtils::GetKillEtcUnitRewardGold(SpecificType type, std::int32_t level) {
    switch (type) {
    case SpecificType::BalloonBomb:
    case SpecificType::AAGun:
    case SpecificType::AAMissile:
    case SpecificType::RadarUnit:
        // PENDING(battle/flight): "gold" of the level's row of the kind's attribute table
        // ("etcUnit_balloonBomb", "etcUnit_AAGunAttr", "etcUnit_AAMissileAttr", "etcUnit_RadarAttr"),
        // which come with the ground units; a level without a row pays 0.
        (void)level;
        return 0;
    default:
        engine::Log::Error(NameOf(type) + " 未配置.");
        return 0;
    }
}

} // namespace Zarn
