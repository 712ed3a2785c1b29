/*
 * Sorts a plane model's mesh renderers by object name and gives the listed ones one shared
 * material. SetRenderers fills the list and the pilot and glass references when the object is
 * made, unless the list already has entries; Load and DisableAllRenderers then work on that list.
 * Load does nothing while the list is empty.
 */
#include "game/planes/appearance/plane_material_loader.h"

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/data/assets/loader.h"

#include <string_view>

namespace Zarn {

namespace {

bool EndsWith(std::string_view name, std::string_view end) {
    return name.ends_with(end);
}

void AddTailLights(engine::Transform& under, std::vector<engine::Ref<engine::MeshRenderer>>& list) {
    for (std::size_t i = 0; i < under.ChildCount(); ++i) {
        engine::Transform& child = under.GetChild(i);
        if (child.GetGameObject().GetName() == "DB") {
            if (auto* renderer = child.GetGameObject().GetComponent<engine::MeshRenderer>())
                list.emplace_back(renderer);
        }
        AddTailLights(child, list);
    }
}

} // namespace

void PlaneMaterialLoader::OnObjectCreated() {
    if (renderers.empty())
        SetRenderers();
}

void PlaneMaterialLoader::SetRenderers() {
    renderers.clear();
    for (engine::MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const std::string& name = renderer->GetGameObject().GetName();
        const bool apart = EndsWith(name, "_Cabin") || EndsWith(name, "_Glass") || EndsWith(name, "_HUD") ||
                           EndsWith(name, "_Pilot") || name == "JL";
        if (!apart) {
            renderers.emplace_back(renderer);
            continue;
        }
        // Cabin, head-up display and "JL" parts fall through both tests and are kept nowhere;
        // where several parts match, the last one found is kept.
        if (EndsWith(name, "_Pilot"))
            PilotRenderer = renderer;
        else if (EndsWith(name, "Glass"))
            GlassRenderer = renderer;
    }
    // The search starts at the parent and goes through its whole subtree, since a tail light may
    // be no child of this object.
    if (engine::Transform* parent = GetTransform().GetParent())
        AddTailLights(*parent, renderers);
}

void PlaneMaterialLoader::Load(const std::string& matName, bool showPilot) {
    if (renderers.empty())
        return;
    const std::shared_ptr<engine::Material> material = Loader::PlaneMaterialLoader(matName);
    // The pilot is switched before the material is checked, so showPilot takes effect even when
    // the paint is missing.
    if (PilotRenderer)
        PilotRenderer->SetEnabled(showPilot);
    if (!material) {
        engine::Log::Error(matName + " not exit");
        return;
    }
    for (const auto& renderer : renderers) {
        if (renderer)
            renderer->SetSharedMaterial(material);
    }
}

void PlaneMaterialLoader::DisableAllRenderers() {
    for (const auto& renderer : renderers) {
        if (renderer)
            renderer->SetEnabled(false);
    }
}

} // namespace Zarn
