#pragma once

#include "engine/render/bounding_sphere.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/scenery/sphere_bounding_data.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class CullingGroup;
struct CullingGroupEvent;
class Transform;
} // namespace engine

namespace Zarn {

class AbstractInstanceObjs;
class InstanceObjMgr;

/// One culling group for one list of instanced scenery: it registers the spheres of the list's
/// kinds (once for kinds that share them), and forwards each change the group reports, band
/// first, then visibility, to the kinds whose range holds the sphere.
class CullingGroupData : public engine::Component {
public:
    std::vector<DistanceAndColor> DistanceByColor;
    engine::Ref<Zarn::InstanceObjMgr> InstanceObjMgr;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Transform> ReferencePoint;
    bool ShowLog = false;

    /// Registers the spheres of these kinds.
    void Add(std::vector<std::shared_ptr<AbstractInstanceObjs>> kinds);
    /// Appends spheres; throws ArgumentError "sphere is null or zero" for none.
    IndexRange AddSphere(const std::vector<Sphere>& spheres);
    /// Creates the culling group over the registered spheres and starts listening.
    void Init();
    void ChangeCamera(engine::Camera* camera, engine::Transform* referencePoint);
    void SetDistanceBandIndex(int index, int band);
    void SetVisible(int index, bool visible);
    int BoundingSphereCount() const { return _boundingSphereCount; }
    engine::CullingGroup* Group() const { return _group.get(); }

    ~CullingGroupData() override;

protected:
    void OnObjectDestroyed() override;

private:
    void OnStateChanged(const engine::CullingGroupEvent& change);
    void ChangeState();

    std::shared_ptr<engine::CullingGroup> _group;
    std::vector<engine::BoundingSphere> _spheres;
    int _boundingSphereCount = 0;
    std::vector<std::shared_ptr<AbstractInstanceObjs>> _abstractInstanceObjsArray;
};

} // namespace Zarn
