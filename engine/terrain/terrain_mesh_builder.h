#pragma once

#include <memory>

namespace engine {

class Mesh;
class TerrainData;

/// Makes the meshes of the world around a battle: the terrain in square chunks at several levels
/// of detail, faceted (each triangle one colour and one normal, the low-poly look), and the sky
/// dome and sea plane that the world's shaders colour.
class TerrainMeshBuilder {
public:
    /// Cells along each side of a chunk at full detail.
    static constexpr int kChunkCells = 16;

    static int ChunksPerSide(const TerrainData& data);
    /// One chunk, taking every `step`-th sample (1, 2, 4, ...). Its triangles split each cell
    /// as the height field does, so at step 1 a ray meets the mesh where it meets the collider.
    /// A skirt hangs from its edges, so that no gap shows where it meets a coarser neighbour.
    static std::shared_ptr<Mesh> Chunk(const TerrainData& data, int chunkX, int chunkZ, int step);
    /// A dome of the given radius around the origin, reaching a little below the horizon.
    static std::shared_ptr<Mesh> SkyDome(float radius);
    /// A flat square of the given half size at height 0, in a grid of cells.
    static std::shared_ptr<Mesh> SeaPlane(float halfSize, int cells);
};

} // namespace engine
