#pragma once

#include "engine/math/vector.h"
#include "game/data/tables/scriptable_cfg_data.h"

#include <map>
#include <memory>
#include <string>

namespace Zarn {

/// Where the chase camera rests behind each plane, by plane code, from the data asset
/// "PlaneCameraPosData": a long plane is watched from farther back than a small one.
struct PlaneCameraPosData {
    std::map<std::string, engine::Vector3> Data;
    engine::Vector3 DefaultPosition{0.0f, 2.5f, -16.5f};
};

class PlaneCameraPosMgr : public IScriptableCfgData {
public:
    std::string ConfigFileName() const override { return "PlaneCameraPosData"; }
    /// Keeps the asset when it is a record of positions; anything else keeps nothing.
    void LoadConfig(const engine::Value& asset) override;

    /// The plane's camera position; the asset's default, with a warning, for a plane it lacks,
    /// and the built-in default when there is no asset at all.
    engine::Vector3 GetPlaneCameraPos(const std::string& planeCode) const;

private:
    std::shared_ptr<PlaneCameraPosData> _planeCameraPosData;
};

} // namespace Zarn
