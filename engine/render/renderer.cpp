#include "engine/render/renderer.h"

#include "engine/base/log.h"
#include "engine/render/material.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<Renderer*>& Renderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

} // namespace

Renderer::Renderer() {
    Renderers().push_back(this);
}

Renderer::~Renderer() {
    std::erase(Renderers(), this);
}

const std::vector<Renderer*>& Renderer::AllRenderers() {
    return Renderers();
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials.front() = std::move(material);
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
    const auto shared = SharedMaterial();
    if (!_instance || _instance != shared) {
        if (!shared)
            return _instance;
        _instance = std::make_shared<Material>(*shared);
        SetSharedMaterial(_instance);
    }
    return _instance;
}

void Renderer::SetVisible(bool visible) {
    if (visible == _visible)
        return;
    _visible = visible;
    // A callback that throws is the callback's mistake: log it and keep culling the rest.
    try {
        if (visible && onBecameVisible)
            onBecameVisible();
        else if (!visible && onBecameInvisible)
            onBecameInvisible();
    } catch (const std::exception&) {
        Log::CurrentException("visibility callback");
    }
}

BoundingSphere Renderer::TransformBounds(const BoundingSphere& local) const {
    const Vector3 centre = localToWorld.MultiplyPoint3x4(local.position);
    float scale = 0;
    for (int c = 0; c < 3; ++c)
        scale = std::max(scale, rmath::Length(localToWorld.MultiplyVector(
                                    {c == 0 ? 1.0f : 0.0f, c == 1 ? 1.0f : 0.0f, c == 2 ? 1.0f : 0.0f})));
    return {centre, local.radius * scale};
}

} // namespace engine
