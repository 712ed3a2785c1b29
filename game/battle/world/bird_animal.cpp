/*
 * Flies a pooled bird forward for a fixed time and then returns it to the pool. Creation collects
 * the renderers, a launch resets the clock and picks the texture tile, and the frame step moves
 * the bird until its time is up.
 */
#include "game/battle/world/bird_animal.h"

#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/startup/generic_pool_manager.h"

namespace Zarn {

namespace {

int MainTexSt() {
    static const int id = engine::ShaderValues::PropertyToID("_MainTex_ST");
    return id;
}

} // namespace

void BirdAnimal::OnObjectCreated() {
    // The bird's renderers are those of its model, placed under it when the template is built;
    // a pooled copy collects its own.
    MeshRenderers.clear();
    for (engine::MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        MeshRenderers.emplace_back(*renderer);
}

void BirdAnimal::Play() {
    // A reused bird still carries the time of its last flight and would go straight back to the
    // pool without this reset.
    _time = 0.0f;
    engine::Random& random = engine::Random::Shared();
    const int a = random.Range(0, 3);
    const int b = random.Range(1, 3);
    // The first two values are the texture scale and the last two its offset: a = 2 and b = 1 give
    // the offset (0.5, 0.25).
    _block.SetVector(MainTexSt(), {1.0f, 1.0f, 0.25f * static_cast<float>(a), 0.25f * static_cast<float>(b)});
    for (const engine::Ref<engine::MeshRenderer>& renderer : MeshRenderers)
        if (engine::MeshRenderer* live = renderer.Get())
            live->SetPropertyBlock(_block);
}

void BirdAnimal::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    _time += dt;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.GetPosition() + transform.Forward() * (dt * FlySpeed));
    if (_time >= Duration)
        GenericPoolManager<BirdAnimal>::DestroyPooled(*this);
}

} // namespace Zarn
