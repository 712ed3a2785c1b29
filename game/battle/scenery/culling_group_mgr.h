#pragma once

#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"

#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Zarn {

class CullingGroupData;

/// Holds every culling group of the instanced scenery and points them all at the live camera,
/// measuring their distance bands from it (or from another point when asked).
class CullingGroupMgr : public ComponentSingleton<CullingGroupMgr> {
public:
    std::vector<engine::Ref<CullingGroupData>> CullingGroupDatas;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Transform> ReferencePoint;

    void Add(CullingGroupData& data);
    /// Initialises every registered group with the manager's camera.
    void Init();
    /// Re-targets every group; `setReferencePointSame` measures distances from the camera too.
    void ChangeCamera(engine::Camera* camera, bool setReferencePointSame);
    void ChangeReferencePoint(engine::Transform* referencePoint);
    int Count() const { return _cullingGroupDatasLenght; }

protected:
    void Construct() override;
    void Release() override {}

private:
    int _cullingGroupDatasLenght = 0;
};

} // namespace Zarn
