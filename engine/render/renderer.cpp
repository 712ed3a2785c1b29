/*
 * Maintains the process-wide list of enabled renderers and implements material instances,
 * visibility changes and world bounds. The list holds raw pointers, so the destructor removes the
 * object as OnDisabled does; an entry left behind would dangle. OnDisabled leaves the list before
 * it reports the renderer invisible, so a callback that reads AllRenderers no longer finds it
 * there.
 */
#include "engine/render/renderer.h"

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Renderer*>& Renderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

} // namespace

// _instance is left null on purpose of ownership: were it copied, GetMaterial would find it equal
// to the first shared material and both renderers would edit one instance. _visible starts false,
// and the copy joins the list only through OnEnabled.
Renderer::Renderer(const Renderer& other)
    : Component(other), sortingLayer(other.sortingLayer), sortingOrder(other.sortingOrder),
      sharedMaterials(other.sharedMaterials), onWillRender(other.onWillRender), onBecameVisible(other.onBecameVisible),
      onBecameInvisible(other.onBecameInvisible), _block(other._block) {}

Renderer::~Renderer() {
    std::erase(Renderers(), this);
}

const std::vector<Renderer*>& Renderer::AllRenderers() {
    return Renderers();
}

void Renderer::OnEnabled() {
    if (std::find(Renderers().begin(), Renderers().end(), this) == Renderers().end())
        Renderers().push_back(this);
}

void Renderer::OnDisabled() {
    std::erase(Renderers(), this);
    SetVisible(false);
}

int Renderer::Layer() const {
    return GetGameObject().GetLayer();
}

Matrix4x4 Renderer::LocalToWorld() const {
    return GetTransform().LocalToWorldMatrix();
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
    // An instance counts only while it still sits in the first slot. Once another material is put
    // there, the next call copies that one.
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
    // Stored before the callback runs, so a callback that sets the same visibility again returns
    // at once instead of recursing.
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
    const Matrix4x4 toWorld = LocalToWorld();
    const Vector3 scale = toWorld.LossyScale();
    // The largest axis scale keeps the sphere big enough: radius 2 under scale (1, 3, 2) becomes
    // 6.
    return {toWorld.MultiplyPoint3x4(local.position), local.radius * std::max({scale.x, scale.y, scale.z})};
}

} // namespace engine
