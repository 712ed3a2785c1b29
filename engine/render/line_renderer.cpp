/*
 * Turns a list of points into a ribbon of triangles facing the camera. Geometry brings the points
 * into world space, spreads width and colour along them and has BuildStrip refill the line's one
 * mesh. That mesh depends on the camera's position, so it is rebuilt on every call and holds the
 * strip of the latest camera only. WorldBounds works from the points alone and needs no mesh.
 */
#include "engine/render/line_renderer.h"

#include "engine/base/errors.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

#include <algorithm>

namespace engine {

LineRenderer::LineRenderer() : _strip(std::make_unique<Mesh>()) {}

// The copy gets an empty mesh of its own, since two lines sharing one would overwrite each other's
// strip.
LineRenderer::LineRenderer(const LineRenderer& other)
    : Renderer(other), useWorldSpace(other.useWorldSpace), startWidth(other.startWidth), endWidth(other.endWidth),
      startColor(other.startColor), endColor(other.endColor), _positions(other._positions),
      _strip(std::make_unique<Mesh>()) {}

LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPositionCount(int count) {
    if (count < 0)
        throw ArgumentError("a line cannot have fewer than no points");
    _positions.resize(count);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount())
        throw IndexError("line point index outside the line");
    _positions[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw IndexError("line point index outside the line");
    return _positions[index];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    _positions.assign(positions.begin(), positions.end());
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (useWorldSpace)
        return _positions;
    const Matrix4x4 toWorld = LocalToWorld();
    std::vector<Vector3> world;
    world.reserve(_positions.size());
    for (const Vector3& p : _positions)
        world.push_back(toWorld.MultiplyPoint3x4(p));
    return world;
}

// Finds the box round the points, then takes its centre and the distance to the farthest point.
// The second pass is needed because the centre is known only after the first.
BoundingSphere LineRenderer::WorldBounds() const {
    if (_positions.empty())
        return {};
    // Asked for by every camera's culling each frame: the points are transformed in place rather
    // than copied out, twice, which is cheaper than an allocation for the few points a line has.
    const Matrix4x4 toWorld = useWorldSpace ? Matrix4x4::Identity() : LocalToWorld();
    Vector3 lo = toWorld.MultiplyPoint3x4(_positions.front()), hi = lo;
    for (const Vector3& p : _positions) {
        const Vector3 w = toWorld.MultiplyPoint3x4(p);
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
    }
    BoundingSphere bounds{(lo + hi) * 0.5f, 0.0f};
    for (const Vector3& p : _positions)
        bounds.radius = std::max(bounds.radius, Vector3::Distance(toWorld.MultiplyPoint3x4(p), bounds.position));
    // Leaves room for half the widest part of the strip; the absolute value keeps a negative
    // multiplier from shrinking the sphere. Points (0, 0, 0) and (4, 0, 0) with width 1 give
    // radius 2 + 0.5 = 2.5.
    bounds.radius += std::max(startWidth, endWidth) * std::abs(widthMultiplier) * 0.5f;
    return bounds;
}

const Mesh* LineRenderer::Geometry(const Camera& camera, Matrix4x4& objectToWorld) {
    const auto points = WorldPoints();
    // One point has no direction to draw along, and the division by size minus one below needs at
    // least two.
    if (points.size() < 2)
        return nullptr;
    std::vector<float> widths(points.size());
    std::vector<Color> colors(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Runs from 0 to 1 by point index, not by distance. Three points with widths from 1 to 3
        // get 1, 2 and 3 at a multiplier of 1, however unevenly they are spaced.
        const float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        widths[i] = (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
        colors[i] = Color::Lerp(startColor, endColor, t);
    }
    BuildStrip(*_strip, points, widths, colors, camera.Position(), textureMode);
    // The vertices are already in world space; the object's own matrix would move them a second
    // time.
    objectToWorld = Matrix4x4::Identity();
    return _strip.get();
}

// `widths` and `colors` are read at every point's index, so they must be at least as long as
// `points`. The tangent runs from the previous point to the next one, with the end points standing
// in for their missing neighbours.
void LineRenderer::BuildStrip(Mesh& mesh, std::span<const Vector3> points, std::span<const float> widths,
                              std::span<const Color> colors, const Vector3& cameraPosition,
                              LineTextureMode textureMode) {
    const std::size_t n = points.size();
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<Color> vertexColors;
    std::vector<std::uint32_t> indices;
    vertices.reserve(n * 2);
    float travelled = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        // The strip's side is across both the line and the view, so it shows its full width.
        const Vector3 tangent = (points[std::min(i + 1, n - 1)] - points[i ? i - 1 : 0]).Normalized();
        const Vector3 toCamera = (cameraPosition - points[i]).Normalized();
        const Vector3 side = Vector3::Cross(tangent, toCamera).Normalized() * (widths[i] * 0.5f);
        vertices.push_back(points[i] - side);
        vertices.push_back(points[i] + side);
        if (i > 0)
            travelled += Vector3::Distance(points[i], points[i - 1]);
        // For points at x = 0, 1 and 4, Tile gives 0, 1 and 4, while Stretch gives 0, 0.5 and 1. A
        // single point gets 0 in both modes.
        const float u = textureMode == LineTextureMode::Tile ? travelled
                        : n > 1                              ? static_cast<float>(i) / static_cast<float>(n - 1)
                                                             : 0.0f;
        uvs.push_back({u, 0});
        uvs.push_back({u, 1});
        vertexColors.push_back(colors[i]);
        vertexColors.push_back(colors[i]);
        if (i + 1 < n) {
            // Each point owns two vertices, so segment i joins vertices 2i and 2i + 1 to the next
            // pair. The first segment gives the triangles 0, 1, 3 and 0, 3, 2.
            const auto a = static_cast<std::uint32_t>(i * 2);
            indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetUvs(std::move(uvs));
    mesh.SetColors(std::move(vertexColors));
    mesh.SetIndices(std::move(indices));
}

} // namespace engine
