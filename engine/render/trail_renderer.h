#pragma once

#include "engine/render/renderer.h"

#include <deque>

namespace engine {

/// A ribbon left behind its moving object: after every frame's late hooks it lays a point
/// wherever the object has moved `minVertexDistance` since the last, and each point fades out
/// over `time` seconds of game time. A copy starts with no points.
class TrailRenderer : public Renderer {
public:
    TrailRenderer();
    TrailRenderer(const TrailRenderer& other);
    ~TrailRenderer() override;

    float time = 1.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    bool emitting = true;

    void Clear();
    int PositionCount() const { return static_cast<int>(_points.size()); }

    BoundingSphere WorldBounds() const override;
    const Mesh* Geometry(const Camera& camera, Matrix4x4& objectToWorld) override;

protected:
    void OnLateFrame() override;

private:
    struct Point {
        Vector3 position;
        double born = 0;
    };
    std::deque<Point> _points;
    Vector3 _head;
    double _now = 0;
    std::unique_ptr<Mesh> _strip;
};

} // namespace engine
