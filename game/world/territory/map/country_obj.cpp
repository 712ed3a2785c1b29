/*
 * Shows a region's owner colour and highlight by writing shader values into a property block and
 * handing it to the mesh renderer. Each switch updates the block and its own flag, then Apply
 * pushes both to the renderer. Switching before the renderer is known is allowed: the state is
 * kept, and OnObjectCreated applies it later.
 */
#include "game/world/territory/map/country_obj.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace Zarn {

namespace {

const int kGlowColorId = engine::ShaderValues::PropertyToID("_GlowColor");
const int kGlowId = engine::ShaderValues::PropertyToID("_Glow");
const int kOverlayId = engine::ShaderValues::PropertyToID("_Overlay");
const int kOverlayColorId = engine::ShaderValues::PropertyToID("_OverlayColor");

} // namespace

void CountryObj::OnObjectCreated() {
    if (MeshRenderer == nullptr)
        MeshRenderer = GetGameObject().GetComponent<engine::MeshRenderer>();
    if (MeshRenderer != nullptr)
        MeshRenderer->sortingOrder = 1;
    EnsureBlockNotNull();
    Apply();
}

// Sets up the block once with both effects off; later calls return early, so they do not wipe
// colours already set.
void CountryObj::EnsureBlockNotNull() {
    if (_hasBlock)
        return;
    _block = {};
    _block.SetFloat(kOverlayId, 0.0f);
    _block.SetFloat(kGlowId, 0.0f);
    _hasBlock = true;
}

void CountryObj::EnableOverlay() {
    EnsureBlockNotNull();
    // The colour is copied into the block only here, so a changed OverlayColor shows after the
    // next EnableOverlay call.
    _block.SetColor(kOverlayColorId, OverlayColor);
    _block.SetFloat(kOverlayId, 1.0f);
    _overlay = true;
    Apply();
}

void CountryObj::DisableOverlay() {
    EnsureBlockNotNull();
    _block.SetFloat(kOverlayId, 0.0f);
    _overlay = false;
    Apply();
}

void CountryObj::EnableGlow() {
    EnsureBlockNotNull();
    _block.SetColor(kGlowColorId, GlowColor);
    _block.SetFloat(kGlowId, 1.0f);
    _glow = true;
    Apply();
}

void CountryObj::DisableGlow() {
    EnsureBlockNotNull();
    _block.SetFloat(kGlowId, 0.0f);
    _glow = false;
    Apply();
}

void CountryObj::Apply() {
    if (MeshRenderer == nullptr)
        return;
    MeshRenderer->SetPropertyBlock(_block);
    // A region with neither colour draws nothing: no cost for the many unowned regions.
    MeshRenderer->SetEnabled(_overlay || _glow);
}

} // namespace Zarn
