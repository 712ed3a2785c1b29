/*
 * Swaps each terrain chunk's mesh according to its distance from the viewing camera. Chunks are
 * registered through AddChunk; after that OnLateFrame finds the camera and ShowFrom picks the
 * levels, and without a suitable camera the last choice stays.
 */
#include "engine/terrain/terrain_lod.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void TerrainLod::AddChunk(MeshRenderer& renderer, std::array<std::shared_ptr<Mesh>, kLevels> levels, Vector3 centre) {
    // Full detail shows first, matching the shown level of 0 stored below. This must come before
    // the array is moved from.
    renderer.mesh = levels[0];
    _chunks.push_back({&renderer, std::move(levels), centre, 0});
}

void TerrainLod::ShowFrom(Vector3 viewer) {
    for (Chunk& chunk : _chunks) {
        // The chunk does not own its renderer; one that no longer exists is passed over.
        MeshRenderer* renderer = chunk.renderer.Get();
        if (renderer == nullptr)
            continue;
        const float distance = (chunk.centre - viewer).Magnitude();
        int level = 0;
        // A distance of 2600 still shows level 0, 3000 shows level 1 and 6000 level 2, the
        // coarsest.
        while (level < kLevels - 1 && distance > kLevelDistances[static_cast<std::size_t>(level)])
            ++level;
        if (level != chunk.shown) {
            renderer->mesh = chunk.levels[static_cast<std::size_t>(level)];
            chunk.shown = level;
        }
    }
}

Camera* TerrainLod::ViewingCamera() {
    Camera* best = nullptr;
    for (Camera* camera : Camera::AllCameras()) {
        // An overlay that only clears depth draws over another camera's picture (weather, say):
        // the world is seen from that other camera.
        if (camera->orthographic || camera->targetTexture || camera->clearFlags == CameraClearFlags::Depth ||
            camera->clearFlags == CameraClearFlags::Nothing)
            continue;
        // Strictly greater, so the first camera listed wins among equal depths.
        if (best == nullptr || camera->depth > best->depth)
            best = camera;
    }
    return best;
}

void TerrainLod::OnLateFrame() {
    if (Camera* camera = ViewingCamera())
        ShowFrom(camera->Position());
}

} // namespace engine
