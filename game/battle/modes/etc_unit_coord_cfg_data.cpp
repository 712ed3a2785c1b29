/*
 * Loads the places of ground units into one flat map and finds them by a key made of terrain, kind
 * and number. Load joins the file's two levels of keys, and GetUnitCoord must build the same text
 * from the enum names, so renaming an enum value breaks its lookups.
 */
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

// Absent text counts as an empty object, so it loads nothing without an error. Text that is not an
// object throws, and Load catches it.
std::shared_ptr<engine::ValueDict> FileObject(const std::optional<std::string>& text) {
    if (!text)
        return std::make_shared<engine::ValueDict>();
    auto object = engine::Json::Parse(*text).AsDict();
    if (!object)
        throw engine::FormatError("the file is not a JSON object");
    return object;
}

} // namespace

Coord EtcUnitCoordCfgData::GetUnitCoord(TerrainName terrain, SpecificType type, std::int32_t index) const {
    // If reflection has no name for a value, its number goes into the key instead.
    const std::string key = NameOf(terrain) + "_" + NameOf(type) + "_" + std::to_string(index);
    const auto found = coordDic.find(key);
    if (found != coordDic.end())
        return found->second;
    engine::Log::Error(key + "   未配置.");
    return {{0.0f, 1000.0f, 0.0f}, {}};
}

void EtcUnitCoordCfgData::Load(const std::optional<std::string>& text) {
    coordDic.clear();
    // A failure is logged and goes no further. Places stored before it stay in the map.
    try {
        const auto file = FileObject(text);
        for (const auto& [outer, inner] : *file) {
            const auto places = inner.AsDict();
            if (!places)
                continue;
            for (const auto& [key, value] : *places) {
                // The value is "position&angle"; without the second part the angle is parsed from
                // an empty string.
                const auto parts = DataUtil::ParseStringList(value.ToString(), '&');
                Coord coord;
                coord.Position = DataUtil::ParseVector3(parts[0]);
                coord.Angle = DataUtil::ParseVector3(parts.size() > 1 ? parts[1] : std::string());
                // An outer key "HL" with an inner key "AAGun_3" is stored as "HL_AAGun_3".
                coordDic[outer + "_" + key] = coord;
            }
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("etcUnitCoord : ") + error.what());
    }
}

} // namespace Zarn
