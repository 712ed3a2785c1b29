/*
 * Loads the slot limits and the nature weights from the equipmentData_svr table and answers
 * lookups on them. Load handles the two sections one after the other, each in its own try, so a
 * failure in the limits is logged and the weights are still attempted. A limit lookup joins kind
 * code and rarity into the key that Load stored.
 */
#include "game/planes/equipment/equipment_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/planes/equipment/equipment_utils.h"

namespace Zarn {

namespace {

std::int32_t IntOf(const std::string& text) {
    const auto value = engine::NumberParse::TryParseInt32(text);
    if (!value)
        throw engine::FormatError("equipmentData_svr: '" + text + "' is no integer");
    return *value;
}

// Throws for a missing section, so the loops in Load can dereference the result without a test.
std::shared_ptr<engine::ValueDict> Section(const engine::ValueDict* root, std::string_view name) {
    const auto section = DataUtil::TryGetDictionary(root, name);
    if (!section)
        throw engine::FormatError("equipmentData_svr: no \"" + std::string(name) + "\"");
    return section;
}

} // namespace

void EquipmentCfgData::Load(const std::optional<std::string>& text) {
    std::shared_ptr<engine::ValueDict> root;
    if (text) {
        if (const auto parsed = engine::Json::TryParse(*text))
            root = parsed->AsDict();
    }
    _limitSlot.clear();
    try {
        for (const auto& kind : *Section(root.get(), "limitSlot")) {
            const auto levels = kind.value.AsDict();
            if (!levels)
                throw engine::FormatError("equipmentData_svr: \"limitSlot\" of " + kind.key + " is no object");
            // Level "2" under kind "X" becomes the key "X_2"; a level or limit that is no integer
            // ends the section.
            for (const auto& level : *levels)
                _limitSlot[kind.key + "_" + std::to_string(IntOf(level.key))] = IntOf(level.value.ToString());
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "equipmentData_svr");
        // Empties a partly read table, so lookups give 0 throughout instead of mixing real limits
        // with gaps.
        _limitSlot.clear();
    }
    _natureProb.clear();
    try {
        for (const auto& key : *Section(root.get(), "natureProb")) {
            const auto natures = key.value.AsDict();
            if (!natures)
                throw engine::FormatError("equipmentData_svr: \"natureProb\" of " + key.key + " is no object");
            NatureWeights weights;
            for (const auto& nature : *natures)
                weights[static_cast<EquipmentNature>(IntOf(nature.key))] = IntOf(nature.value.ToString());
            // Added once the whole group is read, so a failing group leaves no partial weights.
            _natureProb.emplace(key.key, std::move(weights));
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "equipmentData_svr");
    }
}

std::int32_t EquipmentCfgData::GetLimitSlotCnt(EquipmentType type, std::int32_t level) const {
    const auto found = _limitSlot.find(EquipmentUtils::GetEquipmentCode(type) + "_" + std::to_string(level));
    return found != _limitSlot.end() ? found->second : 0;
}

} // namespace Zarn
