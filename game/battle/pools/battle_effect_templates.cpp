#include "game/battle/pools/battle_effect_templates.h"

#include "engine/animation/sprite_sheet_animation.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/effects/effect_companions.h"
#include "game/battle/effects/plane_debris.h"
#include "game/battle/pools/explosion_particles_control.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/assets/loader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace Zarn {

namespace {

constexpr const char* kEffectBundle = "gameetc.ab";
constexpr int kSheetTiles = 4;
// The share of an effect's life its sprite sheet takes to play through.
constexpr float kSheetShareOfLife = 0.7f;

/// A square white texture whose alpha follows the distance from its centre, which is 1 at the
/// middle of an edge: the round shapes the particles are drawn with.
template <typename Alpha>
std::shared_ptr<engine::Texture2D> RadialTexture(int size, Alpha alpha) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
            texture->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, alpha(std::sqrt(dx * dx + dy * dy))));
        }
    }
    texture->Apply();
    return texture;
}

/// A white disc whose alpha falls off smoothly to the edge: particles read as puffs, not squares.
std::shared_ptr<engine::Texture> SoftDisc() {
    static const std::shared_ptr<engine::Texture2D> disc = RadialTexture(64, [](float r) {
        const float a = (1.0f - std::min(r, 1.0f)) * (1.0f - std::min(r, 1.0f));
        return std::clamp(a * 1.6f, 0.0f, 1.0f);
    });
    return disc;
}

/// A thin bright ring with soft edges on both sides: the shock wave of a blast, seen face on.
std::shared_ptr<engine::Texture> Ring() {
    static const std::shared_ptr<engine::Texture2D> ring = RadialTexture(128, [](float r) {
        // Sharp on the outside, trailing off inwards, as a wave that has swept past.
        const float d = r - 0.86f;
        const float a = d > 0.0f ? std::max(0.0f, 1.0f - d / 0.1f) : std::max(0.0f, 1.0f + d / 0.3f);
        return a * a;
    });
    return ring;
}

engine::ColorGradient Fade(std::initializer_list<engine::ColorGradient::Key> keys) {
    engine::ColorGradient gradient;
    gradient.keys = keys;
    return gradient;
}

/// A camera-facing sprite sheet under the effect that plays through once when the effect does:
/// the fireball, dust cloud or spray column the particles build around. `lift` raises it by a
/// share of its size, for sheets drawn from their foot (a splash stands on the water).
void AddSheet(engine::GameObject& effect, const char* sheet, float size, float seconds, float lift = 0.0f) {
    std::shared_ptr<engine::Texture> texture;
    if (ABManager::IsAssetbundleLoaded(kEffectBundle))
        texture = ABManager::LoadAsset<engine::Texture>(kEffectBundle, sheet, false);
    if (!texture)
        return;
    engine::GameObject& object = engine::GameObject::Create(sheet, &effect.GetTransform());
    object.GetTransform().SetLocalPosition({0.0f, size * lift, 0.0f});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(texture);
    renderer.size = {size, size};
    auto& animation = object.AddComponent<engine::SpriteSheetAnimation>();
    animation.tilesX = animation.tilesY = kSheetTiles;
    animation.framesPerSecond = static_cast<float>(animation.Frames()) / seconds;
    object.AddComponent<SpriteAnimationControl>();
    renderer.SetEnabled(false);
}

struct Burst {
    int count = 30;
    float lifetime = 1.0f;
    float speedMin = 20.0f;
    float speedMax = 60.0f;
    float sizeMin = 8.0f;
    float sizeMax = 16.0f;
    float grow = 2.5f;
    engine::BlendMode blend = engine::BlendMode::Additive;
    engine::ColorGradient colour;
    float gravity = 0.0f;
};

engine::ParticleSystem& AddBurst(engine::GameObject& object, const Burst& burst) {
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.main.duration = burst.lifetime;
    particles.main.looping = false;
    particles.main.playOnAwake = false;
    particles.main.startLifetime = engine::ParticleCurve::Range(burst.lifetime * 0.6f, burst.lifetime);
    particles.main.startSpeed = engine::ParticleCurve::Range(burst.speedMin, burst.speedMax);
    particles.main.startSize = engine::ParticleCurve::Range(burst.sizeMin, burst.sizeMax);
    particles.main.startRotation = engine::ParticleCurve::Range(0.0f, 360.0f);
    particles.main.gravityModifier = burst.gravity;
    particles.main.simulationSpace = engine::SimulationSpace::World;
    particles.main.maxParticles = burst.count * 2;
    particles.emission.rateOverTime = 0.0f;
    engine::ParticleBurst once;
    once.minCount = once.maxCount = burst.count;
    particles.emission.bursts = {once};
    particles.shape.shape = engine::EmitterShape::Sphere;
    particles.shape.radius = burst.sizeMin * 0.3f;
    particles.colorOverLifetime.enabled = true;
    particles.colorOverLifetime.color = burst.colour;
    particles.sizeOverLifetime.enabled = true;
    engine::AnimationCurve grow;
    grow.AddKey(0.0f, 1.0f);
    grow.AddKey(1.0f, burst.grow);
    particles.sizeOverLifetime.size = engine::ParticleCurve::Over(grow);
    auto& renderer = object.AddComponent<engine::ParticleSystemRenderer>();
    renderer.SetSharedMaterial(engine::ParticleSystemRenderer::MakeMaterial(burst.blend, SoftDisc()));
    return particles;
}

const engine::ColorGradient& FireColours() {
    static const engine::ColorGradient colours = Fade(
        {{0.0f, {1.0f, 0.95f, 0.7f, 1.0f}}, {0.25f, {1.0f, 0.55f, 0.15f, 0.9f}}, {1.0f, {0.3f, 0.1f, 0.05f, 0.0f}}});
    return colours;
}
// The flames thrown out of a blast: orange from the start and half see-through, so that many on
// one another glow around the fireball rather than burn out to white.
const engine::ColorGradient& BlastColours() {
    static const engine::ColorGradient colours = Fade(
        {{0.0f, {1.0f, 0.72f, 0.35f, 0.5f}}, {0.3f, {1.0f, 0.45f, 0.12f, 0.4f}}, {1.0f, {0.3f, 0.1f, 0.05f, 0.0f}}});
    return colours;
}
const engine::ColorGradient& SmokeColours() {
    static const engine::ColorGradient colours = Fade(
        {{0.0f, {0.35f, 0.33f, 0.3f, 0.0f}}, {0.15f, {0.3f, 0.28f, 0.26f, 0.75f}}, {1.0f, {0.5f, 0.5f, 0.5f, 0.0f}}});
    return colours;
}
const engine::ColorGradient& SplashColours() {
    static const engine::ColorGradient colours =
        Fade({{0.0f, {0.95f, 0.98f, 1.0f, 0.95f}}, {1.0f, {0.8f, 0.9f, 1.0f, 0.0f}}});
    return colours;
}
const engine::ColorGradient& DustColours() {
    static const engine::ColorGradient colours =
        Fade({{0.0f, {0.55f, 0.45f, 0.35f, 0.9f}}, {1.0f, {0.45f, 0.4f, 0.35f, 0.0f}}});
    return colours;
}

// Sparks: white hot at first, cooling through orange as they fall.
const engine::ColorGradient& SparkColours() {
    static const engine::ColorGradient colours = Fade(
        {{0.0f, {1.0f, 0.97f, 0.85f, 1.0f}}, {0.4f, {1.0f, 0.7f, 0.25f, 1.0f}}, {1.0f, {0.9f, 0.3f, 0.05f, 0.0f}}});
    return colours;
}

/// Small hot points thrown out fast, that slow, fall and shrink: what makes a hit or a blast
/// read crisp rather than as a soft cloud.
void Sparks(engine::GameObject& parent, int count, float speed, float size, float life) {
    engine::GameObject& object = engine::GameObject::Create("Sparks", &parent.GetTransform());
    Burst sparks;
    sparks.count = count;
    sparks.lifetime = life;
    sparks.speedMin = speed * 0.5f;
    sparks.speedMax = speed;
    sparks.sizeMin = size * 0.6f;
    sparks.sizeMax = size;
    sparks.grow = 0.3f;
    sparks.gravity = 1.5f;
    sparks.colour = SparkColours();
    AddBurst(object, sparks).shape.radius = size * 0.5f;
}

/// The shock wave: one ring facing the camera that sweeps out and fades within half a second.
void ShockRing(engine::GameObject& parent, float radius) {
    engine::GameObject& object = engine::GameObject::Create("ShockRing", &parent.GetTransform());
    Burst ring;
    ring.count = 1;
    ring.lifetime = 0.55f;
    ring.speedMin = ring.speedMax = 0.0f;
    ring.sizeMin = ring.sizeMax = radius * 0.25f;
    ring.grow = 8.0f;
    ring.colour =
        Fade({{0.0f, {1.0f, 0.95f, 0.8f, 0.9f}}, {0.5f, {1.0f, 0.85f, 0.6f, 0.45f}}, {1.0f, {1.0f, 0.8f, 0.6f, 0.0f}}});
    auto& particles = AddBurst(object, ring);
    // A single ring, starting whole and at once at the blast's heart.
    particles.main.startLifetime = ring.lifetime;
    particles.main.startRotation = 0.0f;
    particles.shape.radius = 0.0f;
    object.GetComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(
        engine::ParticleSystemRenderer::MakeMaterial(engine::BlendMode::Additive, Ring()));
}

/// A fireball and the smoke that lingers after it, scaled by `scale`.
void Explosion(engine::GameObject& object, float scale, float life) {
    Burst fire;
    fire.count = 10;
    fire.lifetime = 0.7f * life;
    fire.speedMin = 8.0f * scale;
    fire.speedMax = 28.0f * scale;
    fire.sizeMin = 6.0f * scale;
    fire.sizeMax = 12.0f * scale;
    fire.grow = 2.2f;
    fire.colour = BlastColours();
    engine::GameObject& smoke = engine::GameObject::Create("Smoke", &object.GetTransform());
    Burst puff;
    puff.count = 14;
    puff.lifetime = life;
    puff.speedMin = 3.0f * scale;
    puff.speedMax = 10.0f * scale;
    puff.sizeMin = 8.0f * scale;
    puff.sizeMax = 14.0f * scale;
    puff.grow = 3.0f;
    puff.blend = engine::BlendMode::AlphaBlend;
    puff.colour = SmokeColours();
    AddBurst(smoke, puff);
    AddBurst(object, fire);
    AddSheet(object, "ExplosionSheet", 26.0f * scale, kSheetShareOfLife * life);
    Sparks(object, 28, 55.0f * scale, 1.1f * scale, 0.9f * life * 0.5f);
    ShockRing(object, 14.0f * scale);
}

/// A particle stream that runs while its object does: `space` says whether its particles travel
/// with the object or stay in the air behind it. Its start size is constant, for the owner to scale.
engine::ParticleSystem& Stream(engine::GameObject& object, float lifetime, float size, engine::SimulationSpace space,
                               int maxParticles, const engine::ColorGradient& colours, engine::BlendMode blend) {
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.main.duration = 1.0f;
    particles.main.looping = true;
    particles.main.playOnAwake = false;
    particles.main.startLifetime = lifetime;
    particles.main.startSpeed = 0.0f;
    particles.main.startSize = size;
    particles.main.simulationSpace = space;
    particles.main.maxParticles = maxParticles;
    particles.colorOverLifetime.enabled = true;
    particles.colorOverLifetime.color = colours;
    object.AddComponent<engine::ParticleSystemRenderer>().SetSharedMaterial(
        engine::ParticleSystemRenderer::MakeMaterial(blend, SoftDisc()));
    return particles;
}

/// A burning piece: flames that travel with it and a smoke line left behind in the air.
void Debris(engine::GameObject& object, float scale) {
    Stream(object, 0.25f, 4.0f * scale, engine::SimulationSpace::Local, 16, FireColours(), engine::BlendMode::Additive)
        .emission.rateOverTime = 30.0f;

    engine::GameObject& trail = engine::GameObject::Create("Smoke", &object.GetTransform());
    auto& smoke = Stream(trail, 1.6f, 3.0f * scale, engine::SimulationSpace::World, 120, SmokeColours(),
                         engine::BlendMode::AlphaBlend);
    smoke.emission.rateOverTime = 0.0f;
    smoke.emission.rateOverDistance = 0.25f;
    smoke.sizeOverLifetime.enabled = true;
    engine::AnimationCurve grow;
    grow.AddKey(0.0f, 1.0f);
    grow.AddKey(1.0f, 3.0f);
    smoke.sizeOverLifetime.size = engine::ParticleCurve::Over(grow);
}

/// Pieces thrown up by a blow that fall back hard: a burst from a cone of `angle` degrees that
/// opens upwards, whatever way the effect stands, on a child object of its own.
void FlingUp(engine::GameObject& object, const char* name, const Burst& pieces, float angle) {
    engine::GameObject& flung = engine::GameObject::Create(name, &object.GetTransform());
    auto& thrown = AddBurst(flung, pieces);
    thrown.shape.shape = engine::EmitterShape::Cone;
    thrown.shape.angle = angle;
    flung.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
}

void Splash(engine::GameObject& object, float scale, const engine::ColorGradient& colours, const char* sheet) {
    Burst splash;
    splash.count = 24;
    splash.lifetime = 1.2f;
    splash.speedMin = 10.0f * scale;
    splash.speedMax = 30.0f * scale;
    splash.sizeMin = 3.0f * scale;
    splash.sizeMax = 7.0f * scale;
    splash.grow = 2.0f;
    splash.gravity = 2.0f * scale;
    splash.blend = engine::BlendMode::AlphaBlend;
    splash.colour = colours;
    AddBurst(object, splash).shape.shape = engine::EmitterShape::Hemisphere;
    AddSheet(object, sheet, 12.0f * scale, kSheetShareOfLife * splash.lifetime, 0.35f);
    // Clods of earth or drops of water flung high and falling back hard: the crisp edge of the
    // cloud, that tells it was thrown up by a blow.
    Burst clods{.count = 26,
                .lifetime = 1.4f,
                .speedMin = 14.0f * scale,
                .speedMax = 34.0f * scale,
                .sizeMin = 0.6f * scale,
                .sizeMax = 1.3f * scale,
                .grow = 0.8f,
                .blend = engine::BlendMode::AlphaBlend,
                .gravity = 5.0f * scale};
    const engine::Color first = colours.keys.front().color;
    const engine::Color dark{first.r * 0.55f, first.g * 0.55f, first.b * 0.55f, 1.0f};
    const bool water = first.b > first.r;
    clods.colour =
        Fade({{0.0f, water ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : dark},
              {0.7f, water ? engine::Color{0.9f, 0.95f, 1.0f, 0.9f} : dark},
              {1.0f, water ? engine::Color{0.9f, 0.95f, 1.0f, 0.0f} : engine::Color{dark.r, dark.g, dark.b, 0.0f}}});
    FlingUp(object, "Flung", clods, 30.0f);
}

/// A stream that pours from the effect's foot for `seconds` and then dies out: a smoke column or
/// a patch of fire that stays where a plane came down. Its cone opens upwards.
/// `look.count` of them leave at once, so that the plume stands from the first moment.
engine::ParticleSystem& Plume(engine::GameObject& parent, const char* name, float seconds, const Burst& look,
                              float rate, float spread) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent.GetTransform());
    auto& particles = AddBurst(object, look);
    particles.main.duration = seconds;
    particles.main.maxParticles = static_cast<int>(rate * look.lifetime) + look.count + 8;
    particles.emission.rateOverTime = rate;
    particles.shape.shape = engine::EmitterShape::Cone;
    particles.shape.angle = 12.0f;
    particles.shape.radius = spread;
    object.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    return particles;
}

// Smoke from burning fuel: near black where it leaves the fire, greying and thinning as it climbs.
const engine::ColorGradient& OilSmokeColours() {
    static const engine::ColorGradient colours = Fade({{0.0f, {0.12f, 0.11f, 0.1f, 0.0f}},
                                                       {0.04f, {0.14f, 0.13f, 0.12f, 0.85f}},
                                                       {0.6f, {0.3f, 0.29f, 0.28f, 0.5f}},
                                                       {1.0f, {0.45f, 0.45f, 0.45f, 0.0f}}});
    return colours;
}

/// How the wreck's pieces lie: where, turned how, and how large, as a share of the crash's scale.
struct WreckPiece {
    const char* name;
    engine::Vector3 at;
    engine::Vector3 turn;
};
constexpr WreckPiece kWreckPieces[] = {
    {"Wing", {-3.0f, 0.4f, 1.0f}, {8.0f, 25.0f, 14.0f}},
    {"OtherWing", {4.5f, 0.6f, -2.5f}, {-12.0f, 160.0f, -24.0f}},
    {"Fin", {1.0f, 1.2f, 4.0f}, {70.0f, 40.0f, 0.0f}},
    {"Engine", {0.0f, 1.0f, -0.5f}, {18.0f, -30.0f, 10.0f}},
};
constexpr float kWreckScale = 3.2f;
// How much larger the fireball of a plane gone into the ground is than its scale's blast.
constexpr float kGroundBlastScale = 1.6f;

/// The broken plane lying at the foot of the effect, from the wreck template of the effect bundle.
void Wreck(engine::GameObject& parent) {
    if (!ABManager::IsAssetbundleLoaded(kEffectBundle))
        return;
    engine::GameObject* source = Loader::TemplatePrototype(kEffectBundle, "PlaneWreck");
    if (source == nullptr)
        return;
    engine::GameObject& wreck = engine::Object::Instantiate(*source, &parent.GetTransform());
    wreck.SetActive(true);
    engine::Transform& root = wreck.GetTransform();
    root.SetLocalPosition(engine::Vector3::Zero());
    root.SetLocalScale({kWreckScale, kWreckScale, kWreckScale});
    for (const WreckPiece& piece : kWreckPieces) {
        if (engine::Transform* part = root.Find(piece.name)) {
            part->SetLocalPosition(piece.at);
            part->SetLocalEulerAngles(piece.turn);
        }
    }
}

/// What a plane gone into the ground leaves, over the earth its blow throws up: the fireball of
/// its fuel, its wreck lying in a patch of fire, and a column of black smoke that climbs over the
/// place for seconds.
void GroundCrash(engine::GameObject& object, float scale, float life) {
    // The fuel goes up larger than a blast in the air, and the plane breaks into burning pieces
    // that are flung out and fall back round the wreck.
    Explosion(object, kGroundBlastScale * scale, 0.5f * life);
    Wreck(object);
    FlingUp(object, "BurningPieces",
            Burst{.count = 14,
                  .lifetime = 1.8f,
                  .speedMin = 16.0f * scale,
                  .speedMax = 34.0f * scale,
                  .sizeMin = 1.6f * scale,
                  .sizeMax = 2.8f * scale,
                  .grow = 0.4f,
                  .colour = FireColours(),
                  .gravity = 4.0f * scale},
            40.0f);
    Burst fire;
    fire.count = 24;
    fire.lifetime = 0.9f;
    fire.speedMin = 2.0f * scale;
    fire.speedMax = 9.0f * scale;
    fire.sizeMin = 5.0f * scale;
    fire.sizeMax = 10.0f * scale;
    fire.grow = 0.5f;
    fire.colour = FireColours();
    Plume(object, "Fire", life, fire, 60.0f, 5.0f * scale);
    // The column of black smoke stands tall over the place, so that it reads from afar.
    Burst smoke;
    smoke.count = 20;
    smoke.lifetime = 6.0f;
    smoke.speedMin = 14.0f * scale;
    smoke.speedMax = 30.0f * scale;
    smoke.sizeMin = 9.0f * scale;
    smoke.sizeMax = 14.0f * scale;
    smoke.grow = 4.5f;
    smoke.blend = engine::BlendMode::AlphaBlend;
    smoke.colour = OilSmokeColours();
    Plume(object, "SmokeColumn", life, smoke, 12.0f, 3.0f * scale);
}

const engine::ColorGradient& FoamColours() {
    static const engine::ColorGradient colours =
        Fade({{0.0f, {1.0f, 1.0f, 1.0f, 0.0f}}, {0.1f, {0.97f, 0.99f, 1.0f, 0.8f}}, {1.0f, {0.9f, 0.95f, 1.0f, 0.0f}}});
    return colours;
}

/// What a plane gone into the sea leaves, over the spray its blow throws up: a column of water
/// thrown high that falls back as spray, a white ring of foam spreading on the surface where it
/// went in, and mist hanging over it.
void SeaCrash(engine::GameObject& object, float scale, float life) {
    Splash(object, scale * 3.0f, SplashColours(), "SplashSheet");
    AddSheet(object, "SplashSheet", 34.0f * scale, 0.6f * life, 0.45f);
    // The column, and the crown of spray around its foot, thrown up and falling back.
    struct Throw {
        const char* name;
        int count;
        float speedMin, speedMax, sizeMin, sizeMax, angle;
    };
    constexpr Throw kThrows[] = {{"Column", 90, 60.0f, 110.0f, 4.0f, 8.0f, 7.0f},
                                 {"Crown", 40, 25.0f, 45.0f, 3.0f, 6.0f, 35.0f}};
    for (const Throw& t : kThrows) {
        Burst water;
        water.count = t.count;
        water.lifetime = 2.6f;
        water.speedMin = t.speedMin * scale;
        water.speedMax = t.speedMax * scale;
        water.sizeMin = t.sizeMin * scale;
        water.sizeMax = t.sizeMax * scale;
        water.grow = 2.2f;
        water.gravity = 4.0f;
        water.blend = engine::BlendMode::AlphaBlend;
        water.colour = SplashColours();
        engine::GameObject& jet = engine::GameObject::Create(t.name, &object.GetTransform());
        auto& thrown = AddBurst(jet, water);
        thrown.shape.shape = engine::EmitterShape::Cone;
        thrown.shape.angle = t.angle;
        thrown.shape.radius = 2.0f * scale;
        jet.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    }
    // The foam: wide flat puffs pushed out along the water, lasting after the spray has fallen.
    Burst foam;
    foam.count = 44;
    foam.lifetime = life;
    foam.speedMin = 6.0f * scale;
    foam.speedMax = 14.0f * scale;
    foam.sizeMin = 10.0f * scale;
    foam.sizeMax = 16.0f * scale;
    foam.grow = 2.5f;
    foam.blend = engine::BlendMode::AlphaBlend;
    foam.colour = FoamColours();
    engine::GameObject& ring = engine::GameObject::Create("Foam", &object.GetTransform());
    auto& spread = AddBurst(ring, foam);
    spread.shape.shape = engine::EmitterShape::Cone;
    spread.shape.angle = 88.0f;
    spread.shape.radius = 4.0f * scale;
    spread.main.startLifetime = engine::ParticleCurve::Range(0.8f * life, life);
    ring.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    Burst mist;
    mist.lifetime = 3.0f;
    mist.speedMin = 3.0f * scale;
    mist.speedMax = 6.0f * scale;
    mist.sizeMin = 8.0f * scale;
    mist.sizeMax = 12.0f * scale;
    mist.grow = 3.0f;
    mist.blend = engine::BlendMode::AlphaBlend;
    mist.colour = FoamColours();
    Plume(object, "Mist", 0.5f * life, mist, 8.0f, 4.0f * scale);
}

struct Kind {
    float scale;
    float life;
    int shape; // 0 explosion, 1 water, 2 ground dust, 3 flash, 4 debris, 5 ground crash, 6 sea crash
};

const std::map<std::string, Kind>& Kinds() {
    static const std::map<std::string, Kind> kinds{
        {"BigExplosion", {3.0f, 2.5f, 0}},
        {"BigExplosionPlayer", {2.0f, 2.5f, 0}},
        {"MissileExplosionShort", {0.5f, 1.5f, 0}},
        {"MissileExplosionLong", {1.6f, 2.5f, 0}},
        {"MissileToTerrainExplosion", {1.6f, 2.0f, 2}},
        {"CannonExplosion", {0.3f, 0.6f, 3}},
        {"CannonToTerrainExplosion", {0.4f, 1.0f, 2}},
        {"CannonToWaterExplosion", {0.4f, 1.0f, 1}},
        {"GroundUnitExplosion", {2.0f, 2.5f, 0}},
        {"MissileToWaterExplosion", {1.6f, 2.0f, 1}},
        // A plane that flies into the ground or the sea: what it leaves stays for the death camera
        // to look at until the battle's end is announced.
        {"PlaneToTerrainCrash", {1.6f, 8.0f, 5}},
        {"PlaneToWaterCrash", {1.6f, 6.0f, 6}},
        {"PlaneDebris", {1.0f, 2.0f, 4}},
        {"PlayerPlaneDebris", {0.6f, 2.0f, 4}},
        // The first battle's enemy goes down far ahead: its blast is drawn large and long enough
        // to still burn when the guide calls the kill.
        {"LessonExplosion", {10.0f, 4.0f, 0}},
    };
    return kinds;
}

} // namespace

engine::GameObject* BattleEffectTemplates::Make(const std::string& name, engine::Transform& parent) {
    const auto it = Kinds().find(name);
    if (it == Kinds().end())
        return nullptr;
    const Kind kind = it->second;
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    switch (kind.shape) {
    case 0:
        Explosion(object, kind.scale, kind.life);
        break;
    case 1:
        Splash(object, kind.scale * 3.0f, SplashColours(), "SplashSheet");
        break;
    case 2:
        Splash(object, kind.scale * 3.0f, DustColours(), "DustSheet");
        break;
    case 5:
        GroundCrash(object, kind.scale, kind.life);
        break;
    case 6:
        SeaCrash(object, kind.scale, kind.life);
        break;
    case 3: {
        // A hit on a plane, read from a chase camera's distance: a bright flash at the skin, a
        // spray of sparks off it and a puff of smoke that drifts back and thins.
        Burst flash;
        flash.count = 10;
        flash.lifetime = kind.life;
        flash.speedMin = 3.0f;
        flash.speedMax = 9.0f;
        flash.sizeMin = 6.0f;
        flash.sizeMax = 11.0f;
        flash.colour = FireColours();
        AddBurst(object, flash);
        AddSheet(object, "ExplosionSheet", 18.0f, kSheetShareOfLife * kind.life);
        Sparks(object, 22, 70.0f, 2.0f, 0.5f);
        Burst smoke;
        smoke.count = 6;
        smoke.lifetime = kind.life * 2.0f;
        smoke.speedMin = 1.0f;
        smoke.speedMax = 4.0f;
        smoke.sizeMin = 7.0f;
        smoke.sizeMax = 12.0f;
        smoke.colour = SmokeColours();
        smoke.blend = engine::BlendMode::AlphaBlend;
        AddBurst(engine::GameObject::Create("Smoke", &object.GetTransform()), smoke);
        break;
    }
    default:
        Debris(object, kind.scale);
        // A piece flies, fades and goes back to its pool by itself.
        object.AddComponent<PlaneDebris>();
        object.SetActive(false);
        return &object;
    }
    object.AddComponent<ExplosionParticlesControl>().lastTime = kind.life;
    object.SetActive(false);
    return &object;
}

namespace {

template <typename T>
T& Own(engine::GameObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr ? *found : object.AddComponent<T>();
}

// A style applied after the system has started on its own takes effect from a clean start.
void Settle(engine::ParticleSystem& particles) {
    if (particles.IsPlaying())
        particles.Stop(false, engine::StopBehavior::StopEmittingAndClear);
}

} // namespace

void BattleEffectTemplates::StyleMissileSmoke(engine::GameObject& object) {
    auto& particles = Own<engine::ParticleSystem>(object);
    particles.main.duration = 1.0f;
    particles.main.looping = true;
    particles.main.playOnAwake = false;
    particles.main.startLifetime = 2.0f;
    particles.main.startSpeed = engine::ParticleCurve::Range(0.0f, 2.0f);
    particles.main.startSize = engine::ParticleCurve::Range(2.5f, 3.5f);
    particles.main.startRotation = engine::ParticleCurve::Range(0.0f, 360.0f);
    particles.main.simulationSpace = engine::SimulationSpace::World;
    particles.main.maxParticles = 600;
    particles.emission.rateOverTime = 30.0f;
    particles.emission.rateOverDistance = 0.5f;
    particles.shape.shape = engine::EmitterShape::Sphere;
    particles.shape.radius = 0.5f;
    particles.colorOverLifetime.enabled = true;
    particles.colorOverLifetime.color = Fade(
        {{0.0f, {1.0f, 1.0f, 1.0f, 0.85f}}, {0.4f, {0.92f, 0.92f, 0.92f, 0.55f}}, {1.0f, {0.85f, 0.85f, 0.85f, 0.0f}}});
    particles.sizeOverLifetime.enabled = true;
    engine::AnimationCurve grow;
    grow.AddKey(0.0f, 1.0f);
    grow.AddKey(1.0f, 2.5f);
    particles.sizeOverLifetime.size = engine::ParticleCurve::Over(grow);
    Own<engine::ParticleSystemRenderer>(object).SetSharedMaterial(
        engine::ParticleSystemRenderer::MakeMaterial(engine::BlendMode::AlphaBlend, SoftDisc()));
    Settle(particles);
}

void BattleEffectTemplates::StyleExhaust(engine::GameObject& flame) {
    flame.GetTransform().SetLocalPosition({0.0f, 0.0f, -1.5f});
    flame.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto& particles = Own<engine::ParticleSystem>(flame);
    particles.main.duration = 1.0f;
    particles.main.playOnAwake = false;
    particles.main.startLifetime = 0.12f;
    particles.main.startSpeed = 20.0f;
    particles.main.startSize = engine::ParticleCurve::Range(1.2f, 2.0f);
    particles.main.simulationSpace = engine::SimulationSpace::Local;
    particles.main.maxParticles = 60;
    particles.emission.rateOverTime = 120.0f;
    particles.shape.angle = 6.0f;
    particles.shape.radius = 0.2f;
    particles.colorOverLifetime.enabled = true;
    particles.colorOverLifetime.color = FireColours();
    Own<engine::ParticleSystemRenderer>(flame).SetSharedMaterial(
        engine::ParticleSystemRenderer::MakeMaterial(engine::BlendMode::Additive, SoftDisc()));
    Settle(particles);
}

} // namespace Zarn
