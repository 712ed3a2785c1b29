#pragma once

#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
}

namespace Zarn {

class AbstractInstanceObjs;
class CullingGroupMgr;
class IDynamicInstance;
class InstanceObjs;
class LightmapInstanceObjs;
struct AbstractInstanceObjsList;

/// Draws a terrain's repeated scenery (trees, rocks) with instanced calls, one per kind and level
/// of detail. Each list of kinds gets a culling group over its bounding spheres; the groups report
/// which spheres the camera sees and how far they are, and the manager regathers its lists of
/// matrices only on the frame after such a change, so a quiet frame just draws again.
class InstanceObjMgr : public ComponentSingleton<InstanceObjMgr> {
public:
    std::vector<std::shared_ptr<AbstractInstanceObjsList>> ObjsList;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<Zarn::CullingGroupMgr> CullingGroupMgr;
    bool DebugColor = false;
    bool Inited = false;

    /// Draws for this camera from now on, and measures the distance bands from it.
    void ChangeCamera(engine::Camera* camera);
    /// The culling groups call this after every change they report.
    void ChangeState() { _stateChange = true; }
    const InstanceObjs* FindObjs(std::string_view name) const;
    const LightmapInstanceObjs* FindLightmapObjs(std::string_view name) const;
    int DynamicInstanceCount() const { return _dynamicInstancesLength; }
    IDynamicInstance* DynamicInstanceAt(int index) const;
    bool StateChanged() const { return _stateChange; }
    /// The instances gathered for drawing, over every kind and level.
    int GatheredInstances() const;

    /// Starts up now rather than on the first frame (for a scene built in one go).
    void StartUp();
    /// The frame's instanced calls, normally made after the frame's ordinary work.
    void Draw();

protected:
    void Construct() override {}
    void Release() override {}
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    std::vector<std::shared_ptr<IDynamicInstance>> _dynamicInstances;
    int _dynamicInstancesLength = 0;
    bool _stateChange = true;
    bool _supportsInstancing = false;
};

} // namespace Zarn
