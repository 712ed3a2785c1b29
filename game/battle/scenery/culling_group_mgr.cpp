/*
 * Keeps references to the culling groups and passes camera and reference point changes on to them.
 * Groups are added first, then Init gives them the camera and starts them; later changes go
 * through each group's ChangeCamera. References that no longer resolve are skipped.
 */
#include "game/battle/scenery/culling_group_mgr.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/battle/scenery/culling_group_data.h"

namespace Zarn {

void CullingGroupMgr::Construct() {
    GetGameObject().SetName("CullingGroupMgr");
}

void CullingGroupMgr::Add(CullingGroupData& data) {
    if (CullingGroupDatas.empty())
        CullingGroupDatas.reserve(3);
    CullingGroupDatas.emplace_back(&data);
    _cullingGroupDatasLenght = static_cast<int>(CullingGroupDatas.size());
}

void CullingGroupMgr::Init() {
    for (const auto& ref : CullingGroupDatas) {
        CullingGroupData* data = ref.Get();
        if (data == nullptr)
            continue;
        data->Camera = Camera;
        // Without a camera the group keeps the reference point it already has.
        if (engine::Camera* camera = Camera.Get())
            data->ReferencePoint = &camera->GetTransform();
        data->Init();
    }
}

void CullingGroupMgr::ChangeCamera(engine::Camera* camera, bool setReferencePointSame) {
    Camera = camera;
    for (const auto& ref : CullingGroupDatas) {
        CullingGroupData* data = ref.Get();
        if (data == nullptr)
            continue;
        // When the flag is off or the camera is null, distances go on being measured from the
        // stored reference point.
        if (setReferencePointSame && camera != nullptr)
            ReferencePoint = &camera->GetTransform();
        data->ChangeCamera(camera, ReferencePoint.Get());
    }
}

void CullingGroupMgr::ChangeReferencePoint(engine::Transform* referencePoint) {
    ReferencePoint = referencePoint;
    for (const auto& ref : CullingGroupDatas)
        if (CullingGroupData* data = ref.Get())
            data->ChangeCamera(Camera.Get(), referencePoint);
}

} // namespace Zarn
