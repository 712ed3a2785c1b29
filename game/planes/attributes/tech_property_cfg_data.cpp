/*
 * Builds one list of property rows per nature from "techProperty" and serves them by position.
 * Values and types stand in separate sections, and both loops reach their row through the same
 * find-or-create step, so the section read first makes the row and the other completes it. Lookups
 * use that step as well and can therefore add rows.
 */
#include "game/planes/attributes/tech_property_cfg_data.h"

#include "engine/base/errors.h"
#include "game/planes/attributes/tech_file_reading.h"

namespace Zarn {

using namespace TechFileReading;

void TechPropertyCfgData::LoadTechProperty(const std::optional<std::string>& text) {
    propertyDataDic.clear();
    const auto file = ParseObject(text, "techProperty");
    for (const auto& nature : *file) {
        const auto entries = Section(*file, nature.key);
        auto& list = GetTechOrNewPropertyList(NatureOf(nature.key));
        // Only the position of a "pos_level" key is read: each position's values come in the
        // order of the file, level 1 first.
        for (const auto& value : *Section(*entries, "propValue")) {
            // "3_2" gives "3". A key without '_' is taken whole, because the search then returns
            // npos and substr runs to the end.
            const std::string pos = value.key.substr(0, value.key.find('_'));
            FindOrNewTechProperty(list, engine::Value(pos).ToInt32()).Properties.push_back(FloatOf(value.value));
        }
        for (const auto& type : *Section(*entries, "propType")) {
            const auto parsed = ParseTechPropertyType(type.value.ToString());
            if (!parsed)
                throw engine::ArgumentError("techProperty: '" + type.value.ToString() + "' is no property type");
            // A position with a type but no values still gets a row, which yields 0 at every
            // level.
            FindOrNewTechProperty(list, engine::Value(type.key).ToInt32()).TpType = *parsed;
        }
    }
}

std::vector<TechProperty>& TechPropertyCfgData::GetTechOrNewPropertyList(PlaneNature nature) {
    return propertyDataDic[nature];
}

TechProperty& TechPropertyCfgData::FindOrNewTechProperty(std::vector<TechProperty>& list, std::int32_t pos) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->TechPos == pos)
            return *it;
    }
    // The new row may make the vector reallocate, which invalidates references to rows returned
    // earlier.
    TechProperty& made = list.emplace_back();
    made.TechPos = pos;
    return made;
}

const TechProperty& TechPropertyCfgData::GetTechProperty(PlaneNature nature, std::int32_t pos) {
    return FindOrNewTechProperty(GetTechOrNewPropertyList(nature), pos);
}

} // namespace Zarn
