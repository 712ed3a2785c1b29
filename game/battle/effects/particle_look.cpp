/*
 * Turns the flat fields of an effect template into the modules of the engine particle system on
 * the same object, and gives its renderer a material. Creating the object triggers the write, and
 * a later call to Apply repeats it from the fields as they then stand. The material draws a
 * picture from the effect bundle when that can be had, and otherwise a puff computed here, pixel
 * by pixel.
 */
#include "game/battle/effects/particle_look.h"

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "game/data/assets/ab_manager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zarn {

namespace {

constexpr int kPuffSize = 64;
constexpr const char* kEffectBundle = "gameetc.ab";

// A soft round puff, bright at the centre and clear at the rim, so that particles read as
// flame and smoke rather than as squares. Made once and shared while any effect uses it.
std::shared_ptr<engine::Texture2D> Puff() {
    static std::weak_ptr<engine::Texture2D> shared;
    if (auto texture = shared.lock())
        return texture;
    auto texture = std::make_shared<engine::Texture2D>(kPuffSize, kPuffSize);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kPuffSize * kPuffSize * 4));
    // The centre falls between pixels, at 31.5, so the 64 columns spread evenly over -1 to 1: x =
    // 0 gives -1 and x = 63 gives 1.
    const float half = (kPuffSize - 1) * 0.5f;
    for (int y = 0; y < kPuffSize; ++y) {
        for (int x = 0; x < kPuffSize; ++x) {
            const float dx = (x - half) / half;
            const float dy = (y - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float falloff = std::clamp(1.0f - r, 0.0f, 1.0f);
            // The factor 1.6 gives the puff a solid core: alpha holds at 255 until r passes 0.375.
            // At r = 0.5 it is 0.8 of 255, or 204, and in the corners, where r is over 1, the
            // clamp makes it 0.
            const auto alpha = static_cast<std::uint8_t>(255.0f * std::min(falloff * 1.6f, 1.0f));
            const std::size_t at = static_cast<std::size_t>((y * kPuffSize + x) * 4);
            pixels[at] = pixels[at + 1] = pixels[at + 2] = 255;
            pixels[at + 3] = alpha;
        }
    }
    texture->SetPixels(pixels);
    texture->Apply();
    shared = texture;
    return texture;
}

// Unlit and transparent; flames that tint themselves change only their own copy.
std::shared_ptr<engine::Material> SharedMaterial(bool additive, const std::string& texture) {
    std::shared_ptr<engine::Texture> picture;
    // An empty name, a bundle that is not loaded and a picture that comes back null all lead to
    // the puff.
    if (!texture.empty() && ABManager::IsAssetbundleLoaded(kEffectBundle))
        picture = ABManager::LoadAsset<engine::Texture>(kEffectBundle, texture);
    return engine::ParticleSystemRenderer::MakeMaterial(
        additive ? engine::BlendMode::Additive : engine::BlendMode::AlphaBlend, picture ? picture : Puff());
}

} // namespace

void ParticleLook::OnObjectCreated() {
    Apply();
}

void ParticleLook::Apply() {
    auto* system = GetComponent<engine::ParticleSystem>();
    if (system == nullptr)
        return;
    engine::ParticleMain& main = system->main;
    main.duration = duration;
    main.looping = looping;
    main.startLifetime = engine::ParticleCurve::Range(lifetimeMin, lifetimeMax);
    main.startSpeed = engine::ParticleCurve::Range(speedMin, speedMax);
    main.startSize = engine::ParticleCurve::Range(sizeMin, sizeMax);
    main.startRotation = engine::ParticleCurve::Range(0.0f, 360.0f);
    main.gravityModifier = gravity;
    main.simulationSpace = worldSpace ? engine::SimulationSpace::World : engine::SimulationSpace::Local;
    main.maxParticles = maxParticles;
    system->emission.rateOverTime = rate;
    // Apply can run more than once on one system, so the old bursts go first; otherwise each run
    // would add another.
    system->emission.bursts.clear();
    if (burst > 0)
        system->emission.bursts.push_back({0.0f, burst, burst, 1, 0.01f});
    system->shape.shape = shape;
    system->shape.radius = radius;
    system->shape.angle = angle;
    system->shape.radiusThickness = thickness;
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color.keys = {{0.0f, startColor}, {1.0f, endColor}};
    // At a factor of 1 the size would not change over a particle's life, so the module stays off.
    system->sizeOverLifetime.enabled = sizeEnd != 1.0f;
    system->sizeOverLifetime.size =
        engine::ParticleCurve::Over(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, sizeEnd));
    system->rotationOverLifetime.enabled = spin != 0.0f;
    system->rotationOverLifetime.angularVelocity = engine::ParticleCurve::Range(-spin, spin);
    if (velocityZ != 0.0f) {
        system->velocityOverLifetime.enabled = true;
        system->velocityOverLifetime.space = engine::SimulationSpace::Local;
        system->velocityOverLifetime.x = 0.0f;
        system->velocityOverLifetime.y = 0.0f;
        system->velocityOverLifetime.z = velocityZ;
    }
    if (auto* renderer = GetComponent<engine::ParticleSystemRenderer>())
        renderer->SetSharedMaterial(SharedMaterial(additive, texture));
    // Particles born before this call still carry the old values, so a system that started by
    // itself is emptied and begun again. One that does not play on awake is left to whoever starts
    // it.
    if (main.playOnAwake && system->IsPlaying()) {
        system->Clear();
        system->Play();
    }
}

} // namespace Zarn
