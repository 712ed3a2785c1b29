#include "game/battle/flight/ai/ai_plane_hierarchy_keeper.h"

#include "engine/base/log.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/battle/flight/ai/ai_control.h"

namespace Zarn {

void AIPlaneHierarchyKeeper::OnObjectCreated() {
    FillMissingReferences();
}

void AIPlaneHierarchyKeeper::FillMissingReferences() {
    engine::Transform& root = GetGameObject().GetTransform();
    if (!Model) {
        if (engine::Transform* fighter = root.Find("Fighter"))
            Model = fighter;
    }
    UnitHierarchyKeeper::FillMissingReferences();
    if (!Control)
        Control = GetGameObject().GetComponent<AIControl>();
    engine::Transform* model = Model.Get();
    if (model == nullptr)
        return;
    if (!TL)
        TL = model->Find("TL");
    if (!TR)
        TR = model->Find("TR");
    if (!ML)
        ML = model->Find("ML");
    if (!MR)
        MR = model->Find("MR");
    const auto warn = [](const engine::Transform* mount, const char* side) {
        if (mount == nullptr)
            return;
        if (mount->GetGameObject().GetComponent<engine::MeshRenderer>() != nullptr)
            engine::Log::Warning(std::string("MeshRenderer In ") + side);
    };
    warn(ML.Get(), "ML");
    warn(MR.Get(), "MR");
}

void AIPlaneHierarchyKeeper::SetUp(const std::string& planeCode, const std::string& planeName,
                                   const std::string& templateName, Zarn::SpecificType, const std::string&,
                                   const std::string&) {
    PlaneCode = planeCode;
    PlaneName = planeName;
    TemplateName = templateName;
    // PENDING(battle/flight): the trail, the model parameters of the kind, the missile model and the materials
    // PENDING(battle/effects): the engine sound source from "PlaneFlySound", faded by EngineVolume
}

void AIPlaneHierarchyKeeper::Die() {
    // PENDING(battle/pools): the big explosion at the model, along its forward direction
    DestroyOrHideSceneObject();
}

engine::Vector3 AIPlaneHierarchyKeeper::GetMissileScale(const std::string&) const {
    return engine::Vector3::One();
}

float AIPlaneHierarchyKeeper::EngineVolume(float baseVolume, float sqrDistance) {
    return engine::Mathf::Clamp(baseVolume * (VolumeDistanceLimit - sqrDistance) / VolumeDistanceLimit, 0.0f,
                                baseVolume);
}

} // namespace Zarn
