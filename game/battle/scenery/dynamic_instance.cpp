/*
 * Turns the visibility and distance bands of a kind's spheres into packed matrix lists, one per
 * level of detail, and issues an instanced draw for each list that has entries and a mesh. The
 * arrays are allocated once at construction; a gather only rewrites their front and the counts, so
 * entries past a level's count are stale and must not be read. The lightmapped variant keeps
 * offsets in step with the matrices.
 */
#include "game/battle/scenery/dynamic_instance.h"

#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "game/battle/scenery/instance_objs.h"

#include <algorithm>
#include <span>

namespace Zarn {

namespace {

const std::shared_ptr<engine::Mesh>& MeshAt(const AbstractInstanceObjs& kind, int level) {
    return level == 0 ? kind.LOD0 : level == 1 ? kind.LOD1 : kind.LOD2;
}

} // namespace

DynamicInstance::DynamicInstance(std::shared_ptr<AbstractInstanceObjs> obj) : _obj(std::move(obj)) {
    MakeLevels(std::min(_obj->Count(), MaxLenght));
}

void DynamicInstance::MakeLevels(int size) {
    const AbstractInstanceObjs& kind = *_obj;
    // Level 0 is always made. The others need both a mesh and the band limit that leads to them:
    // with LOD0BandIndex at -1, LevelOfDetail never leaves level 0, so an array for level 1 would
    // stay unused.
    _made = {true, kind.LOD1 && kind.LOD0BandIndex >= 0, kind.LOD2 && kind.LOD1BandIndex >= 0};
    const std::array<std::shared_ptr<engine::Material>, 3> materials{kind.Material_LOD0, kind.Material_LOD1,
                                                                     kind.Material_LOD2};
    for (std::size_t level = 0; level < 3; ++level) {
        if (!_made[level])
            continue;
        // Each level gets the full size, since all instances may fall into the same level at once.
        _matrices[level].assign(static_cast<std::size_t>(size), engine::Matrix4x4::Identity());
        _materials[level] = materials[level] ? materials[level] : kind.Material_LOD0;
    }
    _inited = true;
}

// Only computes how many items fit; the caller copies them and advances _counts. With 1022 slots,
// 1000 of them filled, a request for 50 yields 22. A level that was not made yields 0, so its
// empty array is never written.
int DynamicInstance::Room(int level, int count) const {
    const auto l = static_cast<std::size_t>(level);
    if (!_made[l])
        return 0;
    return std::clamp(static_cast<int>(_matrices[l].size()) - _counts[l], 0, count);
}

void DynamicInstance::Gather() {
    _counts = {};
    const AbstractInstanceObjs& kind = *_obj;
    for (int sphere = 0; sphere < kind.SphereCount(); ++sphere) {
        if (!kind.IsVisible(sphere))
            continue;
        const int level = kind.LevelOfDetail(sphere);
        const auto& from = kind.DataAt(sphere).Matrix4X4s;
        const int taken = Room(level, static_cast<int>(from.size()));
        auto& to = _matrices[static_cast<std::size_t>(level)];
        // The count doubles as the write position, so it may advance only after the copy. Spheres
        // are taken in index order; once a level is full, later ones add nothing to it.
        std::copy_n(from.begin(), taken, to.begin() + _counts[static_cast<std::size_t>(level)]);
        _counts[static_cast<std::size_t>(level)] += taken;
    }
}

void DynamicInstance::OnUpdate(bool stateChange, const engine::Camera& camera, bool debugColor) {
    if (!_inited || !_obj)
        return;
    // The manager clears its change flag after this pass, so gathering has to come before the
    // early return below, or the change would be lost on a frame that does not draw.
    if (stateChange) {
        Gather();
        AfterGather();
    }
    // The draws are queued for the frame's cameras; a frame that is only culled needs none (and
    // would copy every matrix for nothing), though the gathering above still follows the camera.
    if (const engine::FrameRenderer* frame = engine::FrameRenderer::Current(); frame && !frame->DrawsThisFrame())
        return;
    const AbstractInstanceObjs& kind = *_obj;
    for (int level = 0; level < 3; ++level) {
        const int count = _counts[static_cast<std::size_t>(level)];
        const std::shared_ptr<engine::Mesh>& mesh = MeshAt(kind, level);
        if (count <= 0 || !mesh)
            continue;
        engine::Graphics::DrawMeshInstanced(
            mesh, 0, _materials[static_cast<std::size_t>(level)],
            std::span<const engine::Matrix4x4>(_matrices[static_cast<std::size_t>(level)].data(), count),
            BlockAt(level), kind.Layer, &camera);
    }
}

// Clearing _inited makes later OnUpdate calls return at once. The matrices and counts stay as they
// were.
void DynamicInstance::Unload() {
    _obj.reset();
    _materials = {};
    _inited = false;
}

LightmapDynamicInstance::LightmapDynamicInstance(std::shared_ptr<LightmapInstanceObjs> obj) : DynamicInstance(obj) {
    // A lightmapped kind's arrays are sized by its data.
    MakeLevels(obj->Count());
    for (std::size_t level = 0; level < 3; ++level) {
        if (!_made[level])
            continue;
        // Same length as the matrices, so one count and one write position serve both arrays.
        _offsets[level].assign(_matrices[level].size(), engine::Vector4{1.0f, 1.0f, 0.0f, 0.0f});
        _blocks[level].SetTexture("_Lightmap", obj->LightmapTex);
    }
}

void LightmapDynamicInstance::Gather() {
    _counts = {};
    // The cast holds because the constructor accepts only a LightmapInstanceObjs. ObjDatas is read
    // directly because DataAt returns the base type, which has no offsets.
    const auto& kind = static_cast<const LightmapInstanceObjs&>(*_obj);
    for (int sphere = 0; sphere < kind.SphereCount(); ++sphere) {
        if (!kind.IsVisible(sphere))
            continue;
        const int level = kind.LevelOfDetail(sphere);
        const LightmapInstanceObjData& data = kind.ObjDatas.at(static_cast<std::size_t>(sphere));
        const int taken = Room(level, data.TotalLength());
        const auto l = static_cast<std::size_t>(level);
        std::copy_n(data.Matrix4X4s.begin(), taken, _matrices[l].begin() + _counts[l]);
        std::copy_n(data.LightmapOffsets.begin(), std::min<int>(taken, static_cast<int>(data.LightmapOffsets.size())),
                    _offsets[l].begin() + _counts[l]);
        _counts[l] += taken;
    }
}

void LightmapDynamicInstance::AfterGather() {
    static const int arrayId = engine::ShaderValues::PropertyToID("_LightmapSTs");
    static const int firstId = engine::ShaderValues::PropertyToID("_LightmapST");
    for (std::size_t level = 0; level < 3; ++level) {
        // An empty level keeps its old block values, which do no harm since OnUpdate skips it.
        if (_counts[level] <= 0)
            continue;
        _blocks[level].SetVectorArray(
            arrayId, std::vector<engine::Vector4>(_offsets[level].begin(), _offsets[level].begin() + _counts[level]));
        // The battle's lightmaps lie over the ground from above, so every instance of a terrain
        // shares one scale-offset, and the draw takes the first.
        _blocks[level].SetVector(firstId, _offsets[level].front());
    }
}

const engine::MaterialPropertyBlock* LightmapDynamicInstance::BlockAt(int level) const {
    return &_blocks[static_cast<std::size_t>(level)];
}

void LightmapDynamicInstance::Unload() {
    DynamicInstance::Unload();
    _blocks = {};
}

} // namespace Zarn
