/*
 * Takes an equipment id apart at its underscores, and logs an id it cannot read instead of
 * throwing.
 */
#include "game/planes/equipment/equipment_record_index_detail.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "game/core/data/data_util.h"
#include "game/planes/equipment/equipment_utils.h"

#include <stdexcept>
#include <vector>

namespace Zarn {

namespace {

std::int32_t Strict(const std::string& text) {
    const auto value = engine::NumberParse::TryParseInt32(text);
    if (!value)
        throw std::invalid_argument("\"" + text + "\" is no number");
    return *value;
}

// Used for `idxInLevel` and the nature, where an unreadable number counts as 0 and the id stays
// valid.
std::int32_t Lenient(const std::string& text) {
    return engine::NumberParse::TryParseInt32(text).value_or(0);
}

} // namespace

// "X_2_3_5_1" gives code X, level 2, idxInLevel 3, effectIdx 5 and nature 1. "X_2" can be valid
// too, but three or four parts cannot: once there is a third, all five are needed.
EquipmentRecordIndexDetail EquipmentRecordIndexDetail::DissectToDetail(std::string_view equipmentId) {
    EquipmentRecordIndexDetail detail;
    try {
        const std::vector<std::string> parts = DataUtil::ParseStringList(equipmentId, '_');
        detail.fullIdx = std::string(equipmentId);
        if (parts.size() < 2)
            throw std::invalid_argument("no level");
        detail.code = parts[0];
        detail.level = Strict(parts[1]);
        if (parts.size() > 2) {
            detail.idxInLevel = Lenient(parts[2]);
            if (parts.size() < 4)
                throw std::invalid_argument("no effect index");
            detail.effectIdx = Strict(parts[3]);
            if (parts.size() < 5)
                throw std::invalid_argument("no nature");
            detail.nature = static_cast<EquipmentNature>(Lenient(parts[4]));
        }
        detail.equipType = EquipmentUtils::GetEquipmentType(detail.code);
        // Set last: fields read before a failure stay filled, so this flag is what tells a whole
        // id.
        detail.isValid = true;
    } catch (const std::exception& error) {
        engine::Log::Error("错误的装备id : " + std::string(equipmentId));
        engine::Log::Exception(error, "DissectToDetail");
    }
    return detail;
}

} // namespace Zarn
