#pragma once

#include "engine/audio/audio_source.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/plane_hierarchy_keeper.h"
#include "game/battle/units/unit_kinds.h"

#include <string>

namespace Zarn {

class AIControl;

/// The parts of a computer plane's object: its model "Fighter" with the wing-tip trail points
/// and the two missile mounts "ML" and "MR", the pilot's control on the same object, and the
/// engine sound that fades with the listener's distance. Its references are found when the
/// template loads.
class AIPlaneHierarchyKeeper : public PlaneHierarchyKeeper {
public:
    static constexpr float VolumeDistanceLimit = 640000.0f;

    engine::Ref<AIControl> Control;
    engine::Ref<engine::Transform> ML;
    engine::Ref<engine::Transform> MR;
    float BaseVolume = -1.0f;

    /// Called by unit creation right after the plane's template is placed.
    void SetUp(const std::string& planeCode, const std::string& planeName, const std::string& templateName,
               Zarn::SpecificType specificType, const std::string& cannon, const std::string& missile);
    void FillMissingReferences() override;
    void Die() override;
    engine::Vector3 GetMissileScale(const std::string& missileName) const override;
    /// The engine sound's volume for a listener at that squared distance.
    static float EngineVolume(float baseVolume, float sqrDistance);

protected:
    void OnObjectCreated() override;
    void OnLateFrame() override;
};

} // namespace Zarn
