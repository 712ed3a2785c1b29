#include "game/planes/equipment/equipment_record_index_detail.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "game/core/data/data_util.h"

#include <stdexcept>
#include <vector>

namespace Zarn {

EquipmentType EquipmentRecordIndexDetail::TypeOfCode(std::string_view code) {
    if (code == "A")
        return EquipmentType::armor;
    if (code == "E")
        return EquipmentType::engine;
    if (code == "C")
        return EquipmentType::crane;
    if (code == "R")
        return EquipmentType::radar;
    engine::Log::Error("无效装备代号:" + std::string(code));
    return EquipmentType::armor;
}

EquipmentRecordIndexDetail EquipmentRecordIndexDetail::DissectToDetail(std::string_view equipmentId) {
    EquipmentRecordIndexDetail detail;
    const auto number = [&](const std::string& text) {
        const auto value = engine::NumberParse::TryParseInt32(text);
        if (!value)
            throw std::invalid_argument("\"" + text + "\" is no number");
        return *value;
    };
    try {
        const std::vector<std::string> parts = DataUtil::ParseStringList(equipmentId, '_');
        if (parts.size() < 2)
            throw std::invalid_argument("no level");
        detail.code = parts[0];
        detail.level = number(parts[1]);
        if (parts.size() > 2) {
            if (parts.size() < 5)
                throw std::invalid_argument("too few parts");
            detail.indexInLevel = number(parts[2]);
            detail.effectIdx = number(parts[3]);
            detail.nature = parts[4];
        }
        detail.equipType = TypeOfCode(detail.code);
        detail.valid = true;
    } catch (const std::exception& error) {
        engine::Log::Error("错误的装备id : " + std::string(equipmentId) + " " + error.what());
    }
    return detail;
}

} // namespace Zarn
