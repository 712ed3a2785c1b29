/*
 * Gives the muzzle flash a new random size and roll on each unpaused frame, and switches its
 * object off once the game is over.
 */
#include "game/battle/flight/weapons/gun_fire.h"

#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/field/battle_manager.h"
#include "game/core/time/time_ex.h"

namespace Zarn {

void GunFire::OnObjectCreated() {
    // Pitch and yaw are kept from here; only the roll is replaced.
    _euler = GetTransform().GetLocalEulerAngles();
}

void GunFire::OnFrame() {
    if (BattleManager::IsGameOver()) {
        GetGameObject().SetActive(false);
        return;
    }
    if (TimeEx::IsPaused())
        return;
    engine::Random& random = engine::Random::Shared();
    GetTransform().SetLocalScale(engine::Vector3::One() * (kBaseScale * random.Range(0.5f, 1.5f)));
    GetTransform().SetLocalEulerAngles({_euler.x, _euler.y, static_cast<float>(random.Range(0, kMaxTurn))});
}

} // namespace Zarn
