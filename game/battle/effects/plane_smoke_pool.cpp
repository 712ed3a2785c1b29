/*
 * Lends out smoke plumes through static calls on a singleton that wraps an object pool. Construct
 * makes a template under this object and builds the pool from it. While there is no pool, because
 * the source was missing or Release has run, CreatePooled returns null and DestroyPooled destroys
 * the plume instead.
 */
#include "game/battle/effects/plane_smoke_pool.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/effects/plane_smoke_control.h"
#include "game/data/assets/loader.h"
#include "game/ui/widgets/tools/object_pool.h"

namespace Zarn {

namespace {

// Idle plumes are parked far ahead of the world's origin, out of every view.
constexpr engine::Vector3 kParking{0.0f, 0.0f, 5000.0f};

} // namespace

// Defined here and not in the header, which only declares ObjectPool: the unique_ptr needs the
// complete type to delete it.
PlaneSmokePool::PlaneSmokePool() = default;
PlaneSmokePool::~PlaneSmokePool() = default;

void PlaneSmokePool::Construct() {
    GetGameObject().SetName("PlaneSmokePool");
    PlaneSmokeControl* source = Loader::PlaneSmokeLoader();
    if (source == nullptr) {
        engine::Log::Error("PlaneSmoke has no PlaneSmokeControl");
        return;
    }
    // The pool copies from a template of its own, which lives as long as the pool does.
    PlaneSmokeControl& smoke = engine::Object::Instantiate(*source, &GetTransform());
    // Switched off so that the template does not show as a plume itself.
    smoke.GetGameObject().SetActive(false);
    _pool = std::make_unique<ObjectPool<PlaneSmokeControl>>(smoke, &GetTransform());
}

void PlaneSmokePool::Release() {
    // The pool lets go of its plumes before its pointer is dropped.
    if (_pool)
        _pool->Release();
    _pool.reset();
}

void PlaneSmokePool::OnFirstFrame() {
    GetTransform().SetPosition(kParking);
}

PlaneSmokeControl* PlaneSmokePool::CreatePooled(engine::Vector3 position, engine::Quaternion rotation) {
    PlaneSmokePool* self = Inst();
    if (self == nullptr || !self->_pool)
        return nullptr;
    return &self->_pool->Instantiate(position, rotation, engine::Vector3::One());
}

void PlaneSmokePool::DestroyPooled(PlaneSmokeControl& smoke) {
    PlaneSmokePool* self = Exist() ? Inst() : nullptr;
    if (self == nullptr || !self->_pool) {
        engine::Object::Destroy(&smoke.GetGameObject());
        return;
    }
    // Cleared before recycling: with the old target still set, the plume's next OnFrame would pull
    // it back to that plane.
    smoke.Target.Reset();
    self->_pool->Recycle(smoke);
}

int PlaneSmokePool::ActiveCount() {
    PlaneSmokePool* self = Exist() ? Inst() : nullptr;
    return self != nullptr && self->_pool ? self->_pool->ActiveCount : 0;
}

} // namespace Zarn
