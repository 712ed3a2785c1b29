/*
 * Keeps material amounts by id, rebuilt from the record's JSON text on each load and read by id.
 */
#include "game/planes/equipment/raw_mat_profile.h"

#include "engine/base/errors.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {

std::int32_t RawMatProfile::GetRawMatNum(std::string_view id) {
    // try_emplace leaves a known amount alone and inserts 0 for an unknown id, so even a lookup
    // can change the map.
    return _dataDic.try_emplace(std::string(id), 0).first->second;
}

void RawMatProfile::Load(const std::optional<std::string>& jsonContent) {
    _dataDic.clear();
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (!object)
        return;
    for (const auto& [id, amount] : *object) {
        const std::string text = amount.ToString();
        const auto parsed = engine::NumberParse::TryParseInt32(text);
        if (!parsed)
            throw engine::FormatError("RawMat: the amount of " + id + " ('" + text + "') is no integer");
        _dataDic[id] = *parsed;
    }
}

} // namespace Zarn
