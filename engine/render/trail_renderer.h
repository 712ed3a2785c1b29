#pragma once

#include "engine/render/renderer.h"

#include <deque>

namespace engine {

/// A ribbon left behind a moving object: a point is laid whenever the object has moved
/// `minVertexDistance` since the last, and each point fades out over `time` seconds. The owner
/// calls `Step` each frame with the object's position and the time.
class TrailRenderer : public Renderer {
public:
    TrailRenderer();
    ~TrailRenderer() override;

    float time = 1.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    bool emitting = true;

    void Step(const Vector3& position, float now);
    void Clear();
    int PositionCount() const { return static_cast<int>(_points.size()); }

    BoundingSphere WorldBounds() const override;
    const Mesh* Geometry(const Camera& camera, Mat4& objectToWorld) override;

private:
    struct Point {
        Vector3 position;
        float born = 0;
    };
    std::deque<Point> _points;
    Vector3 _head;
    float _now = 0;
    std::unique_ptr<Mesh> _strip;
};

} // namespace engine
