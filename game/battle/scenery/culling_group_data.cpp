/*
 * Feeds the bounding spheres of a list of scenery kinds to the engine's culling group and routes
 * its reports back to those kinds. Add numbers the spheres, Init hands them over with the camera
 * and the distance bands, and from then on a state event updates the kinds and tells the instance
 * manager to regather. DistanceByColor has to be filled before Init, which reads it once.
 */
#include "game/battle/scenery/culling_group_data.h"

#include "engine/base/errors.h"
#include "engine/render/camera.h"
#include "engine/render/culling_group.h"
#include "engine/scene/transform.h"
#include "game/battle/scenery/instance_obj_mgr.h"
#include "game/battle/scenery/instance_objs.h"

#include <algorithm>

namespace Zarn {

CullingGroupData::~CullingGroupData() = default;

void CullingGroupData::Add(std::vector<std::shared_ptr<AbstractInstanceObjs>> kinds) {
    _abstractInstanceObjsArray = std::move(kinds);
    std::vector<SphereBoundingData*> seen;
    // Kinds may share one sphere set. Registering it again would duplicate the spheres and
    // overwrite its IndexRange, so repeats are skipped, as are kinds without sphere data.
    for (const auto& kind : _abstractInstanceObjsArray) {
        SphereBoundingData* data = kind ? kind->SphereBoundingData.get() : nullptr;
        if (data == nullptr || std::find(seen.begin(), seen.end(), data) != seen.end())
            continue;
        seen.push_back(data);
        data->IndexRange = AddSphere(data->Spheres);
    }
}

// The returned range is inclusive at both ends and counts from the group's first sphere: a set of
// 5 followed by a set of 3 gives {0, 4} and {5, 7}. An empty set has no such range, hence the
// throw.
IndexRange CullingGroupData::AddSphere(const std::vector<Sphere>& spheres) {
    if (spheres.empty())
        throw engine::ArgumentError("sphere is null or zero");
    const int from = _boundingSphereCount;
    for (const Sphere& sphere : spheres) {
        _spheres.push_back({sphere.Center, sphere.Radius});
        ++_boundingSphereCount;
    }
    return {from, _boundingSphereCount - 1};
}

void CullingGroupData::Init() {
    _group = std::make_shared<engine::CullingGroup>();
    _group->SetBoundingSpheres(_spheres);
    _group->SetBoundingSphereCount(_boundingSphereCount);
    if (Camera) {
        _group->SetDistanceReferencePoint(ReferencePoint.Get());
        _group->targetCamera = Camera;
    }
    std::vector<float> distances;
    for (const DistanceAndColor& band : DistanceByColor)
        distances.push_back(band.distance);
    _group->SetBoundingDistances(distances);
    _group->onStateChanged = [this](const engine::CullingGroupEvent& change) { OnStateChanged(change); };
}

void CullingGroupData::ChangeCamera(engine::Camera* camera, engine::Transform* referencePoint) {
    Camera = camera;
    ReferencePoint = referencePoint;
    // Before Init there is no group to update; Init reads the two stored values when it runs.
    if (!_group)
        return;
    _group->SetDistanceReferencePoint(referencePoint);
    _group->targetCamera = camera;
}

// One event can carry both a band change and a visibility change, so the two are tested
// independently.
void CullingGroupData::OnStateChanged(const engine::CullingGroupEvent& change) {
    if (change.currentDistance != change.previousDistance)
        SetDistanceBandIndex(change.index, change.currentDistance);
    if (change.HasBecomeVisible())
        SetVisible(change.index, true);
    else if (change.HasBecomeInvisible())
        SetVisible(change.index, false);
}

void CullingGroupData::SetDistanceBandIndex(int index, int band) {
    for (const auto& kind : _abstractInstanceObjsArray)
        if (kind && kind->ContainIndex(index))
            kind->SetDistanceBandIndex(index, band);
    ChangeState();
}

void CullingGroupData::SetVisible(int index, bool visible) {
    for (const auto& kind : _abstractInstanceObjsArray)
        if (kind && kind->ContainIndex(index))
            kind->SetVisible(index, visible);
    ChangeState();
}

void CullingGroupData::ChangeState() {
    if (Zarn::InstanceObjMgr* manager = InstanceObjMgr.Get())
        manager->ChangeState();
}

void CullingGroupData::OnObjectDestroyed() {
    if (_group) {
        // The handler captures this object, so it is detached before the group is disposed.
        _group->onStateChanged = nullptr;
        _group->Dispose();
        _group.reset();
    }
}

} // namespace Zarn
