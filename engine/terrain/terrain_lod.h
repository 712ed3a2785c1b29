#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class Mesh;
class MeshRenderer;

/// Keeps a terrain within the triangle budget: each chunk shows its full detail near the
/// viewer and coarser meshes farther away, where the fog thins what is seen anyway.
class TerrainLod : public Component {
public:
    static constexpr int kLevels = 3;
    /// Distances from the viewer to a chunk's centre beyond which the next coarser level shows.
    static constexpr std::array<float, kLevels - 1> kLevelDistances{2600.0f, 5600.0f};

    struct Chunk {
        Ref<MeshRenderer> renderer;
        std::array<std::shared_ptr<Mesh>, kLevels> levels;
        Vector3 centre;
        int shown = -1;
    };

    void AddChunk(MeshRenderer& renderer, std::array<std::shared_ptr<Mesh>, kLevels> levels, Vector3 centre);
    /// Picks each chunk's level for a viewer at that point.
    void ShowFrom(Vector3 viewer);
    int ShownLevel(int chunk) const { return _chunks.at(static_cast<std::size_t>(chunk)).shown; }
    int ChunkCount() const { return static_cast<int>(_chunks.size()); }

    /// The camera the world is seen through: the on-screen perspective camera drawn last, of
    /// those that draw a picture of their own (not an overlay that only clears depth).
    static Camera* ViewingCamera();

protected:
    void OnLateFrame() override;

private:
    std::vector<Chunk> _chunks;
};

} // namespace engine
