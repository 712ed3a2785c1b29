/*
 * Builds the culling groups and the drawing objects for the scenery lists, then draws them late in
 * the frame. StartUp wires both directions: spheres go to the groups, and their reports set the
 * state flag through ChangeState. Draw passes that flag to the drawing objects, which regather
 * when it is set, and then clears it. The flag starts out true, so the first effective draw
 * gathers.
 */
#include "game/battle/scenery/instance_obj_mgr.h"

#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/scene/game_object.h"
#include "game/battle/scenery/culling_group_data.h"
#include "game/battle/scenery/culling_group_mgr.h"
#include "game/battle/scenery/dynamic_instance.h"
#include "game/battle/scenery/instance_objs.h"
#include "game/battle/world/world_camera.h"

namespace Zarn {

void InstanceObjMgr::OnFirstFrame() {
    // StartUp may already have been called directly. It does not test Inited itself, and a second
    // run would append another set of groups and drawing objects.
    if (!Inited)
        StartUp();
}

void InstanceObjMgr::StartUp() {
    // The scene's camera until the camera manager switches to its own.
    if (!Camera)
        Camera = WorldCamera::Current();
    const engine::RenderContext* context = engine::RenderContext::Current();
    _supportsInstancing = context != nullptr && context->SupportsInstancing();
    std::size_t kinds = 0;
    for (const auto& list : ObjsList)
        kinds += list ? list->Objs.size() : 0;
    // With nothing to draw, no culling manager is looked up or created.
    if (kinds == 0) {
        Inited = true;
        return;
    }
    Zarn::CullingGroupMgr* groups = CullingGroupMgr.Get();
    // An assigned manager comes first, then the existing singleton; a new object is created only
    // when neither is there.
    if (groups == nullptr) {
        groups = CullingGroupMgr::Exist()
                     ? CullingGroupMgr::Inst()
                     : &engine::GameObject::Create("CullingGroupMgr").AddComponent<Zarn::CullingGroupMgr>();
        CullingGroupMgr = groups;
    }
    _dynamicInstances.reserve(kinds);
    for (const auto& list : ObjsList) {
        if (!list)
            continue;
        auto& group = groups->GetGameObject().AddComponent<CullingGroupData>();
        group.InstanceObjMgr = this;
        // Registration must precede groups->Init below, which hands the collected spheres and
        // bands to the engine.
        group.Add(list->Objs);
        group.DistanceByColor = list->DistanceAndColor;
        groups->Add(group);
        for (const auto& kind : list->Objs) {
            kind->Init();
            // Sizes the visibility and band arrays. It has to happen before the groups start
            // listening, because a report for an unsized array would throw, and a later call would
            // wipe what was reported.
            kind->OnEnable();
            if (auto lightmapped = std::dynamic_pointer_cast<LightmapInstanceObjs>(kind))
                _dynamicInstances.push_back(std::make_shared<LightmapDynamicInstance>(lightmapped));
            else
                _dynamicInstances.push_back(std::make_shared<DynamicInstance>(kind));
        }
    }
    _dynamicInstancesLength = static_cast<int>(_dynamicInstances.size());
    // A camera already set on the culling manager takes precedence over this one.
    if (!groups->Camera && Camera)
        groups->Camera = Camera;
    groups->Init();
    Inited = true;
}

void InstanceObjMgr::ChangeCamera(engine::Camera* camera) {
    Camera = camera;
    // Before StartUp there may be no culling manager; the stored camera is then used when StartUp
    // runs.
    if (Zarn::CullingGroupMgr* groups = CullingGroupMgr.Get())
        groups->ChangeCamera(camera, true);
}

void InstanceObjMgr::OnLateFrame() {
    Draw();
}

void InstanceObjMgr::Draw() {
    const engine::Camera* camera = Camera.Get();
    // Returning here leaves the state flag set, so a change reported while the camera is disabled
    // is gathered once drawing resumes.
    if (!_supportsInstancing || camera == nullptr || !camera->IsEnabled() || _dynamicInstancesLength == 0)
        return;
    for (const auto& instance : _dynamicInstances)
        instance->OnUpdate(_stateChange, *camera, DebugColor);
    // Cleared only after the whole loop, so every drawing object sees the same change.
    _stateChange = false;
}

int InstanceObjMgr::GatheredInstances() const {
    int total = 0;
    for (const auto& instance : _dynamicInstances)
        if (const auto* drawing = dynamic_cast<const DynamicInstance*>(instance.get()))
            total += drawing->CountAt(0) + drawing->CountAt(1) + drawing->CountAt(2);
    return total;
}

IDynamicInstance* InstanceObjMgr::DynamicInstanceAt(int index) const {
    return _dynamicInstances.at(static_cast<std::size_t>(index)).get();
}

const InstanceObjs* InstanceObjMgr::FindObjs(std::string_view name) const {
    // An unloaded drawing object returns a null kind, which the cast passes on as null, so it is
    // skipped. The first match in start-up order wins.
    for (const auto& instance : _dynamicInstances)
        if (const auto* kind = dynamic_cast<const InstanceObjs*>(instance->Obj()); kind && kind->Name == name)
            return kind;
    return nullptr;
}

const LightmapInstanceObjs* InstanceObjMgr::FindLightmapObjs(std::string_view name) const {
    for (const auto& instance : _dynamicInstances)
        if (const auto* kind = dynamic_cast<const LightmapInstanceObjs*>(instance->Obj()); kind && kind->Name == name)
            return kind;
    return nullptr;
}

} // namespace Zarn
