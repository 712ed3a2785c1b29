#pragma once

#include "game/battle/flight/rudder_angle.h"
#include "game/data/tables/scriptable_cfg_data.h"

#include <memory>

namespace Zarn {

/// The surface deflection table, from the data asset "RudderAngleData". Without the asset (or
/// with one that cannot be read) no plane has an entry, so every surface keeps the limits its
/// model part carries, and spoilers open as by default.
class PlaneRudderAngleDataMgr : public IScriptableCfgData {
public:
    std::string ConfigFileName() const override { return "RudderAngleData"; }
    /// Keeps the asset when it is a rudder angle record; logs and keeps nothing otherwise.
    void LoadConfig(const engine::Value& asset) override;

    /// The limits of a plane template, or null when the table has none.
    const RudderAngle* GetRudderAngle(const std::string& templateName) const;
    bool speedDownEffect() const { return _rudderAngleData ? _rudderAngleData->EnableSpeedDownEffect : true; }

private:
    std::shared_ptr<RudderAngleData> _rudderAngleData;
};

} // namespace Zarn
