#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/battle/units/unit_hierarchy_keeper.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class AudioSource;
} // namespace engine

namespace Zarn {

class PlaneMaterialLoader;

/// The part keeper every plane shares, whoever flies it: the plane's names, its missile mounts
/// with the missile models hung on them, the wing-tip anchors, the model's paint and the engine
/// sound. The missile models are replaced only when the fitted missile changes.
class PlaneHierarchyKeeper : public UnitHierarchyKeeper {
public:
    std::string PlaneCode;
    std::string PlaneName;
    std::string TemplateName;
    std::string MissileName;
    std::string CannonName;
    std::array<engine::Ref<engine::Transform>, 2> LeftMissiles;
    std::array<engine::Ref<engine::Transform>, 2> RightMissiles;
    std::array<engine::Ref<engine::GameObject>, 2> LeftMissileModes;
    std::array<engine::Ref<engine::GameObject>, 2> RightMissileModes;
    engine::Ref<engine::Transform> TL;
    engine::Ref<engine::Transform> TR;
    engine::Ref<engine::AudioSource> FlyAudioSource;
    /// Paints the model by the plane's name.
    engine::Ref<Zarn::PlaneMaterialLoader> PlaneMaterialLoader;

    void FillMissingReferences() override;
    void Born(bool isRevive) override;
    void Die() override;
    /// Fits the missile's models to the first mount of each side.
    void AssemblyMissile(const std::string& missileName);
    /// The missile models' scale on this plane's model; their own size by default.
    virtual engine::Vector3 GetMissileScale(const std::string& missileName) const;

    /// The missile model `templateName` under `parent`, at rest on it and named `missileName`.
    static engine::GameObject* CreatMissileMode(const std::string& missileName, const std::string& templateName,
                                                engine::Transform& parent, engine::Vector3 scale);

protected:
    /// A template's keeper finds what it was not given as soon as it is made.
    void OnObjectCreated() override { FillMissingReferences(); }
};

} // namespace Zarn
