/*
 * Turns the position asset into a lookup table by plane code. Loading builds the table aside and
 * publishes it only at the end, so a lookup sees either a complete table or none, and with none it
 * answers with the built-in default.
 */
#include "game/battle/camera/plane_camera_pos_mgr.h"

#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"

namespace Zarn {

namespace {

// Accepts exactly three numeric elements; a wrong count or one non-number yields no vector rather
// than a partly filled one.
std::optional<engine::Vector3> VectorOf(const engine::Value& value) {
    const auto list = value.AsList();
    if (!list || list->Count() != 3)
        return std::nullopt;
    float v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> number = (*list)[i].TryToDouble();
        if (!number)
            return std::nullopt;
        v[i] = static_cast<float>(*number);
    }
    return engine::Vector3{v[0], v[1], v[2]};
}

} // namespace

void PlaneCameraPosMgr::LoadConfig(const engine::Value& asset) {
    // The old table is dropped first, so a failed reload does not leave the previous positions in
    // force.
    _planeCameraPosData.reset();
    const auto record = asset.AsDict();
    if (!record)
        return;
    auto data = std::make_shared<PlaneCameraPosData>();
    if (const engine::Value* fallback = record->Find("DefaultPosition")) {
        // An unreadable default is passed over and the built-in one stays, whereas one unreadable
        // plane entry below rejects the whole asset.
        if (const auto position = VectorOf(*fallback))
            data->DefaultPosition = *position;
    }
    if (const engine::Value* planes = record->Find("Data")) {
        const auto byCode = planes->AsDict();
        if (!byCode)
            return;
        for (const auto& [code, value] : *byCode) {
            const auto position = VectorOf(value);
            if (!position) {
                engine::Log::Error("PlaneCameraPosData: the position of " + code + " is no three numbers");
                return;
            }
            data->Data.emplace(code, *position);
        }
    }
    _planeCameraPosData = std::move(data);
}

engine::Vector3 PlaneCameraPosMgr::GetPlaneCameraPos(const std::string& planeCode) const {
    if (!_planeCameraPosData)
        return PlaneCameraPosData{}.DefaultPosition;
    const auto found = _planeCameraPosData->Data.find(planeCode);
    if (found != _planeCameraPosData->Data.end())
        return found->second;
    engine::Log::Warning(planeCode + " 飞机相机位置数据未配置");
    return _planeCameraPosData->DefaultPosition;
}

} // namespace Zarn
