/*
 * Keeps a queue of world positions with their birth times, oldest at the front, and turns it into
 * a ribbon facing the camera. OnLateFrame records the object's position and the time, retires old
 * points and lays new ones; WorldBounds and Geometry then work from that record. The head is kept
 * apart from the queue, so the ribbon reaches the object even between two laid points.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace engine {

TrailRenderer::TrailRenderer() : _strip(std::make_unique<Mesh>()) {}

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other), time(other.time), minVertexDistance(other.minVertexDistance), startWidth(other.startWidth),
      endWidth(other.endWidth), startColor(other.startColor), endColor(other.endColor), emitting(other.emitting),
      _strip(std::make_unique<Mesh>()) {}

TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::OnLateFrame() {
    // Late, so that the point lies where this frame's movement left the object.
    const Vector3 position = GetTransform().GetPosition();
    _now = Time::GameTime();
    _head = position;
    // Points are laid in time order, so the loop can stop at the first one still young enough.
    while (!_points.empty() && _now - _points.front().born >= time)
        _points.pop_front();
    // Expiry runs first, so an emitting object at rest lays a fresh point once its last one has
    // gone.
    if (emitting && (_points.empty() || Vector3::Distance(_points.back().position, position) >= minVertexDistance))
        _points.push_back({position, _now});
}

void TrailRenderer::Clear() {
    _points.clear();
}

BoundingSphere TrailRenderer::WorldBounds() const {
    // Every camera's culling asks each frame, so the points are read where they lie, not copied.
    Vector3 lo = _head, hi = _head;
    for (const Point& p : _points) {
        lo = Vector3::Min(lo, p.position);
        hi = Vector3::Max(hi, p.position);
    }
    // Centred on the box around the points, with the radius then grown to the farthest one; the
    // head counts even when the queue is empty.
    BoundingSphere bounds{(lo + hi) * 0.5f, Vector3::Distance(_head, (lo + hi) * 0.5f)};
    for (const Point& p : _points)
        bounds.radius = std::max(bounds.radius, Vector3::Distance(p.position, bounds.position));
    if (!_points.empty())
        bounds.radius += startWidth;
    return bounds;
}

const Mesh* TrailRenderer::Geometry(const Camera& camera, Matrix4x4& objectToWorld) {
    // Newest first: the head of the trail takes the start width and colour.
    std::vector<Vector3> points{_head};
    std::vector<float> ages{0};
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) {
        points.push_back(it->position);
        // The age as a share of the lifetime: 0.5 seconds out of 2 gives 0.25. The lower limit on
        // time avoids dividing by zero.
        ages.push_back(std::clamp(static_cast<float>(_now - it->born) / std::max(time, 1e-6f), 0.0f, 1.0f));
    }
    // The head alone makes no ribbon.
    if (points.size() < 2)
        return nullptr;
    std::vector<float> widths;
    std::vector<Color> colors;
    for (float t : ages) {
        widths.push_back(startWidth + (endWidth - startWidth) * t);
        colors.push_back(Color::Lerp(startColor, endColor, t));
    }
    LineRenderer::BuildStrip(*_strip, points, widths, colors, camera.Position());
    // The points are already in world space; the object's own matrix would move them a second
    // time.
    objectToWorld = Matrix4x4::Identity();
    return _strip.get();
}

} // namespace engine
