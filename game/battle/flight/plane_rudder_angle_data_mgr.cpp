/*
 * Loads the table of rudder limits and looks up entries by plane template name.
 */
#include "game/battle/flight/plane_rudder_angle_data_mgr.h"

#include "engine/base/log.h"
#include "engine/base/value.h"

namespace Zarn {

void PlaneRudderAngleDataMgr::LoadConfig(const engine::Value& asset) {
    if (asset.IsNone())
        return;
    // Read into a fresh record and swapped in only on success, so a failed load leaves the earlier
    // table in use.
    auto data = std::make_shared<RudderAngleData>();
    try {
        data->Read(asset);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("RudderAngleData cannot be read: ") + error.what());
        return;
    }
    _rudderAngleData = std::move(data);
}

const RudderAngle* PlaneRudderAngleDataMgr::GetRudderAngle(const std::string& templateName) const {
    if (!_rudderAngleData || !_rudderAngleData->RudderAngles.ContainsKey(templateName))
        return nullptr;
    // Points into the current table, so it must not be kept across another successful LoadConfig.
    return &_rudderAngleData->RudderAngles.At(templateName);
}

} // namespace Zarn
