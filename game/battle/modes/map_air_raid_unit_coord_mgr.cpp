/*
 * Reads the pack file into one flat list and answers lookups from it. Load takes the level and
 * pack index from each entry's key and the unit and its places from the value; GetEtcUnitPackList
 * then copies out a level's packs, and each pack finds its own places by terrain.
 */
#include "game/battle/modes/map_air_raid_unit_coord_mgr.h"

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
E Parse(std::string_view name) {
    // An unregistered enum and an unknown name both end in the exception, which Load catches.
    if (const engine::TypeInfo* type = engine::Reflection::Of<E>())
        if (const auto value = type->EnumValue(name))
            return static_cast<E>(*value);
    throw engine::ArgumentError(fmt::format("'{}' is no member", name));
}

std::shared_ptr<engine::ValueDict> FileObject(const std::optional<std::string>& text) {
    // No text counts as an empty file and leaves the list empty without an error.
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
    // std::stoi stops at the first character that is no digit, so "12a" would pass as 12;
    // comparing the 2 characters used with the length of 3 rejects it.
    if (used != text.size())
        throw engine::FormatError(fmt::format("'{}' is not an integer", text));
    return value;
}

} // namespace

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
    // Clearing first keeps a second load from adding to the packs of the first.
    unitPackList.clear();
    // The try surrounds the whole loop: a bad entry ends the loading, and the packs read before it
    // stay in the list.
    try {
        const auto file = FileObject(text);
        for (const auto& [key, value] : *file) {
            const auto object = value.AsDict();
            if (!object)
                continue;
            // The key "3_2" gives level 3 and pack 2. A key with fewer than two parts makes at()
            // throw.
            const auto parts = DataUtil::ParseStringList(key, '_');
            EtcUnitPack pack;
            pack.mactchLevel = StrictInt(parts.at(0));
            pack.packIdx = StrictInt(parts.at(1));
            pack.unitType = Parse<SpecificType>(object->At("ut").ToString());
            pack.unitLev = object->At("ul").ToInt32();
            // A "p" of the form "X:1,2#Y:3" gives terrain X the places 1 and 2 and terrain Y the
            // place 3. A terrain listed twice keeps its last places.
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

} // namespace Zarn
