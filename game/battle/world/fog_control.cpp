/*
 * Fades the underwater fog in while the camera is at or below the water height and out while it is
 * above. It switches the fog component off once the fog is nearly clear and on again when the
 * camera goes under.
 */
#include "game/battle/world/fog_control.h"

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/world/under_water_fog.h"

#include <algorithm>

namespace Zarn {

namespace {

// Below this alpha the fog no longer shows and its pass is dropped.
constexpr float kClearAlpha = 0.01f;

} // namespace

void FogControl::OnEnabled() {
    init();
}

void FogControl::OnFirstFrame() {
    init();
}

void FogControl::init() {
    if (!cam)
        cam = GetGameObject().GetComponent<engine::Camera>();
    if (!fog)
        fog = GetGameObject().GetComponent<UnderWaterFog>();
    UnderWaterFog* water = fog.Get();
    const engine::Camera* eye = cam.Get();
    // Starting above the water clears the fog at once, so it does not have to fade out first.
    if (water != nullptr && eye != nullptr && eye->Position().y >= water->height)
        water->fogColor.a = 0.0f;
}

void FogControl::OnFrame() {
    Rate = std::clamp(Rate + static_cast<float>(engine::Time::DeltaTime()) / FadeSpeed, 0.0f, FadeSpeed);
    UnderWaterFog* water = fog.Get();
    const engine::Camera* eye = cam.Get();
    if (water == nullptr || eye == nullptr)
        return;
    if (eye->Position().y <= water->height) {
        // The fog may have been switched off by an earlier fade-out, so it has to be enabled again
        // before its alpha matters.
        if (!water->IsEnabled())
            water->SetEnabled(true);
        water->fogColor.a = engine::Mathf::Lerp(water->fogColor.a, 1.0f, Rate);
        return;
    }
    // Each step starts from the current alpha, and the doubled rate clears faster than it fills:
    // at Rate 0.25, an alpha of 0.8 falls to 0.4, while under water it would rise only to 0.85.
    water->fogColor.a = engine::Mathf::Lerp(water->fogColor.a, 0.0f, 2.0f * Rate);
    if (water->fogColor.a <= kClearAlpha)
        water->SetEnabled(false);
}

} // namespace Zarn
