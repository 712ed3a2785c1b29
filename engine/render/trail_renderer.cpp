#include "engine/render/trail_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

TrailRenderer::TrailRenderer() : _strip(std::make_unique<Mesh>()) {}

TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::Step(const Vector3& position, float now) {
    _now = now;
    _head = position;
    while (!_points.empty() && now - _points.front().born >= time)
        _points.pop_front();
    if (emitting && (_points.empty() || rmath::Distance(_points.back().position, position) >= minVertexDistance))
        _points.push_back({position, now});
}

void TrailRenderer::Clear() {
    _points.clear();
}

BoundingSphere TrailRenderer::WorldBounds() const {
    if (_points.empty())
        return {_head, 0};
    Vector3 lo = _head, hi = _head;
    for (const Point& p : _points) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y), std::min(lo.z, p.position.z)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y), std::max(hi.z, p.position.z)};
    }
    return {rmath::Mul(rmath::Add(lo, hi), 0.5f), rmath::Distance(lo, hi) * 0.5f + startWidth};
}

const Mesh* TrailRenderer::Geometry(const Camera& camera, Mat4& objectToWorld) {
    // Newest first: the head of the trail takes the start width and colour.
    std::vector<Vector3> points{_head};
    std::vector<float> ages{0};
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) {
        points.push_back(it->position);
        ages.push_back(std::clamp((_now - it->born) / std::max(time, 1e-6f), 0.0f, 1.0f));
    }
    if (points.size() < 2)
        return nullptr;
    std::vector<float> widths;
    std::vector<Color> colors;
    for (float t : ages) {
        widths.push_back(startWidth + (endWidth - startWidth) * t);
        colors.push_back(
            {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
             startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t});
    }
    LineRenderer::BuildStrip(*_strip, points, widths, colors, camera.Position());
    objectToWorld = Mat4::Identity();
    return _strip.get();
}

} // namespace engine
