/*
 * PlayTwinkle lends the meshes of the wanted regions to pooled flash objects and sets a shared
 * clock back to zero. OnFrame then moves that clock on and writes one alpha to the materials in
 * use, until kDuration is reached. The renderer and material lists grow together, so one index
 * names both halves of a flash, and _playing counts the leading entries in use.
 */
#include "game/world/territory/map/twinkle_region_mgr.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/world/territory/map/country_obj.h"
#include "game/world/territory/map/map_mgr.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

constexpr int kTwinkleOrder = 29;

void SetAlpha(engine::Material& material, float alpha) {
    material.SetMainColor({1.0f, 1.0f, 1.0f, alpha});
}

} // namespace

// Five keys stand 0.25 apart with a smoothstep between neighbours. At t = 0.375, k is 1 and u is
// 0.5, so s is 0.5 and the result 0.5. Capping k at 3 keeps t = 1 in the last span, with u = 1,
// instead of reading past the keys.
float TwinkleRegionMgr::Ease(float t) {
    static constexpr float kKeys[] = {1.0f, 0.0f, 1.0f, 0.0f, 1.0f};
    t = std::clamp(t, 0.0f, 1.0f);
    const int k = std::min(static_cast<int>(t / 0.25f), 3);
    const float u = (t - 0.25f * static_cast<float>(k)) / 0.25f;
    const float s = u * u * (3.0f - 2.0f * u);
    return kKeys[k] + (kKeys[k + 1] - kKeys[k]) * s;
}

void TwinkleRegionMgr::PlayTwinkle(const std::vector<std::int32_t>& regions) {
    if (!MapMgr::Exist())
        return;
    std::size_t used = 0;
    for (const std::int32_t id : regions) {
        CountryObj* country = MapMgr::Inst()->GetMapCountryObj(id);
        if (country == nullptr || country->MeshRenderer == nullptr)
            continue;
        if (used >= twinkleRegionRenderers.size()) {
            engine::GameObject& flash =
                engine::GameObject::Create("Twinkle" + std::to_string(used), &GetGameObject().GetTransform());
            flash.SetLayer(GetGameObject().GetLayer());
            auto& renderer = flash.AddComponent<engine::MeshRenderer>();
            auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
            material->MakeTransparent(engine::BlendMode::AlphaBlend);
            SetAlpha(*material, 0.0f);
            renderer.SetSharedMaterial(material);
            renderer.sortingOrder = kTwinkleOrder;
            twinkleRegionRenderers.push_back(&renderer);
            _materials.push_back(material);
        }
        engine::MeshRenderer& renderer = *twinkleRegionRenderers[used];
        renderer.mesh = country->MeshRenderer->mesh;
        renderer.GetGameObject().SetActive(true);
        ++used;
    }
    for (std::size_t i = used; i < twinkleRegionRenderers.size(); ++i)
        twinkleRegionRenderers[i]->GetGameObject().SetActive(false);
    _playing = used;
    _time = 0.0f;
}

void TwinkleRegionMgr::OnFrame() {
    if (_time >= kDuration)
        return;
    // Capped so that the last step lands on kDuration exactly and writes alpha 0; the flashes then
    // stay active but clear.
    _time = std::min(_time + engine::Time::DeltaTime(), kDuration);
    const float alpha = AlphaAt(_time / kDuration);
    for (std::size_t i = 0; i < _playing && i < _materials.size(); ++i)
        SetAlpha(*_materials[i], alpha);
}

} // namespace Zarn
