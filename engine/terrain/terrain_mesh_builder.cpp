/*
 * Generates the geometry of terrain chunks, the sky dome and the sea. Chunk collects separate
 * flat-shaded triangles in a Faceted, first the ground and then the skirts round its four edges,
 * and turns them into a mesh at the end. The dome and the sea are instead grids of shared vertices
 * joined by indices. All three are built from scratch on each call, with no state kept between
 * calls.
 */
#include "engine/terrain/terrain_mesh_builder.h"

#include "engine/render/mesh.h"
#include "engine/terrain/terrain_data.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {

// How far a skirt hangs, in world units. A height gap between neighbouring levels that is deeper
// than this would show below it.
constexpr float kSkirtDepth = 60.0f;

struct Faceted {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colours;
    std::vector<std::uint32_t> indices;

    // Adds three vertices of its own for each triangle, since a shared vertex would need a single
    // normal and colour for all the faces round it. Turning the normal up leaves the order of a, b
    // and c, and so the facing, as given.
    void Triangle(Vector3 a, Vector3 b, Vector3 c, Color colour) {
        Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
        // Skirts may face any way; the ground's own triangles always face up.
        if (normal.y < 0)
            normal = normal * -1.0f;
        for (const Vector3& v : {a, b, c}) {
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(v);
            normals.push_back(normal);
            colours.push_back(colour);
        }
    }

    // Moves the lists into the mesh, so a Faceted is spent after one call.
    std::shared_ptr<Mesh> Make() {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetColors(std::move(colours));
        mesh->SetIndices(std::move(indices));
        return mesh;
    }
};

Color Average(Color a, Color b, Color c) {
    return {(a.r + b.r + c.r) / 3.0f, (a.g + b.g + c.g) / 3.0f, (a.b + b.b + c.b) / 3.0f, 1.0f};
}

} // namespace

// Rounds up so that leftover cells get a chunk: 129 samples are 128 cells and 8 chunks, 130
// samples are 129 cells and 9 chunks.
int TerrainMeshBuilder::ChunksPerSide(const TerrainData& data) {
    return (data.Samples() - 1 + kChunkCells - 1) / kChunkCells;
}

std::shared_ptr<Mesh> TerrainMeshBuilder::Chunk(const TerrainData& data, int chunkX, int chunkZ, int step) {
    const int last = data.Samples() - 1;
    const int firstColumn = chunkX * kChunkCells, firstRow = chunkZ * kChunkCells;
    // The last chunk may be smaller than the rest. The end sample is inclusive and is also the
    // next chunk's first, so neighbours share their border.
    const int endColumn = std::min(firstColumn + kChunkCells, last), endRow = std::min(firstRow + kChunkCells, last);
    const Vector3 origin = data.Origin();
    const float cell = data.CellSize();
    auto point = [&](int column, int row) {
        return Vector3{origin.x + column * cell, data.HeightAt(column, row), origin.z + row * cell};
    };
    Faceted mesh;
    for (int row = firstRow; row < endRow; row += step) {
        for (int column = firstColumn; column < endColumn; column += step) {
            // A step that does not divide the chunk is cut short at its edge: with 10 cells and
            // step 4, the columns go 0, 4, 8, 10. The coarse mesh thus still covers the whole
            // chunk.
            const int c1 = std::min(column + step, endColumn), r1 = std::min(row + step, endRow);
            const Vector3 p00 = point(column, row), p10 = point(c1, row), p01 = point(column, r1), p11 = point(c1, r1);
            const Color k00 = data.ColourAt(column, row), k10 = data.ColourAt(c1, row), k01 = data.ColourAt(column, r1),
                        k11 = data.ColourAt(c1, r1);
            // Clockwise seen from above, which is the front; split from the low corner to the high one.
            mesh.Triangle(p00, p01, p11, Average(k00, k01, k11));
            mesh.Triangle(p00, p11, p10, Average(k00, k11, k10));
        }
    }
    // A wall of two triangles below one edge segment. The segments use the same step as the
    // ground, so the skirt's top follows this level's own edge.
    auto skirt = [&](int c0, int r0, int c1, int r1) {
        const Vector3 a = point(c0, r0), b = point(c1, r1);
        const Vector3 down{0.0f, -kSkirtDepth, 0.0f};
        // Average takes three colours, so the second end counts twice: one third of the first, two
        // thirds of the second.
        const Color colour = Average(data.ColourAt(c0, r0), data.ColourAt(c1, r1), data.ColourAt(c1, r1));
        mesh.Triangle(a, b, b + down, colour);
        mesh.Triangle(a, b + down, a + down, colour);
    };
    for (int column = firstColumn; column < endColumn; column += step) {
        const int next = std::min(column + step, endColumn);
        skirt(column, firstRow, next, firstRow);
        skirt(column, endRow, next, endRow);
    }
    for (int row = firstRow; row < endRow; row += step) {
        const int next = std::min(row + step, endRow);
        skirt(firstColumn, row, firstColumn, next);
        skirt(endColumn, row, endColumn, next);
    }
    return mesh.Make();
}

std::shared_ptr<Mesh> TerrainMeshBuilder::SkyDome(float radius) {
    constexpr int kAround = 32, kUp = 12;
    // From a little below the horizon (where the fog hides the seam with the sea) to the top.
    constexpr float kLowest = -0.25f;
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    for (int j = 0; j <= kUp; ++j) {
        const float t = static_cast<float>(j) / kUp;
        // Runs evenly from -0.25 to a quarter turn, in radians; the middle ring, j = 6, lies at
        // about 0.66.
        const float elevation = kLowest + (1.5707963f - kLowest) * t;
        // One vertex more than there are segments: the last repeats the first one's place, which
        // lets the index loop close the circle without wrapping.
        for (int i = 0; i <= kAround; ++i) {
            const float azimuth = 6.2831853f * static_cast<float>(i) / kAround;
            vertices.push_back({radius * std::cos(elevation) * std::cos(azimuth), radius * std::sin(elevation),
                                radius * std::cos(elevation) * std::sin(azimuth)});
        }
    }
    for (int j = 0; j < kUp; ++j) {
        for (int i = 0; i < kAround; ++i) {
            // Each ring holds 33 vertices, so c and d lie 33 after a and b, one ring up. At the
            // top the ring shrinks to a point and one triangle of each pair has no area.
            const auto a = static_cast<std::uint32_t>(j * (kAround + 1) + i);
            const auto b = a + 1, c = a + kAround + 1, d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

// Needs at least one cell, as the side is divided by their number. With halfSize 1000 and 4 cells,
// each is 500 wide and there are 5 x 5 vertices.
std::shared_ptr<Mesh> TerrainMeshBuilder::SeaPlane(float halfSize, int cells) {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> indices;
    const float cell = 2.0f * halfSize / static_cast<float>(cells);
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            vertices.push_back({-halfSize + i * cell, 0.0f, -halfSize + j * cell});
            normals.push_back(Vector3::Up());
        }
    }
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const auto a = static_cast<std::uint32_t>(j * (cells + 1) + i);
            const auto b = a + 1, c = a + cells + 1, d = c + 1;
            // Same winding and same diagonal as the ground's triangles: a to d, the low corner to
            // the high one, with the front facing up.
            indices.insert(indices.end(), {a, c, d, a, d, b});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

} // namespace engine
