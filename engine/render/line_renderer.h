#pragma once

#include "engine/render/renderer.h"

#include <cstdint>
#include <span>

namespace engine {

/// How a line's texture runs along it: once over the whole line, or once per world unit of its
/// length (a dashed line keeps its dashes however long it is; the material's texture scale sets
/// how many dashes a unit holds).
enum class LineTextureMode : std::uint8_t { Stretch, Tile };

/// A line through points, drawn as a strip that turns to face the camera, with its width and
/// colour running from start to end. Points are in world space unless `useWorldSpace` is off,
/// when they move with the object's transform.
class LineRenderer : public Renderer {
public:
    LineRenderer();
    LineRenderer(const LineRenderer& other);
    ~LineRenderer() override;

    bool useWorldSpace = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    /// Scales both widths: one design width read at another scale.
    float widthMultiplier = 1.0f;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    /// Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);

    BoundingSphere WorldBounds() const override;
    const Mesh* Geometry(const Camera& camera, Matrix4x4& objectToWorld) override;

    /// Fills `mesh` with a camera-facing strip along world-space points, with a width and a
    /// colour for each point. Trails use it too.
    static void BuildStrip(Mesh& mesh, std::span<const Vector3> points, std::span<const float> widths,
                           std::span<const Color> colors, const Vector3& cameraPosition,
                           LineTextureMode textureMode = LineTextureMode::Stretch);

private:
    std::vector<Vector3> WorldPoints() const;

    std::vector<Vector3> _positions;
    std::unique_ptr<Mesh> _strip;
};

} // namespace engine
