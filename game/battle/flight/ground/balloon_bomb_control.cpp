/*
 * Handles the contact between a balloon bomb and a unit of another camp by sending two damage
 * messages through the battle's message bridge. The first makes the bomb hurt the unit, the second
 * makes the unit kill the bomb. Neither hit point value is changed here.
 */
#include "game/battle/flight/ground/balloon_bomb_control.h"

#include "engine/physics/scene_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/flight/ground/balloon_bomb_action.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/damage_source.h"
#include "game/battle/pools/explosion_manager.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"

namespace Zarn {

void BalloonBombControl::OnTriggerEnter(engine::SceneCollider& other) {
    BalloonBombAction* bomb = Action_.Get();
    // A bomb that is already dead deals nothing on further contacts.
    if (bomb == nullptr || !bomb->IsAlive())
        return;
    // The collider may sit on a child part, so the unit is looked up on the root object.
    UnitManager* unit = other.GetTransform().GetRoot().GetGameObject().GetComponent<UnitManager>();
    if (unit == nullptr || unit->Camp == bomb->Camp)
        return;
    damageData.HashCode = unit->HashCode;
    damageData.DamageSource = static_cast<std::uint8_t>(DamageSource::Bomb);
    damageData.Damage = bomb->BombProperty ? bomb->BombProperty->Damage : 0.0f;
    damageData.AttackerHashCode = bomb->HashCode;
    damageData.ClientTime = static_cast<float>(engine::Time::RealTimeSinceStartup());
    Game::Container().MsgBridge().ApplyDamage(damageData);

    damageData.HashCode = bomb->HashCode;
    damageData.DamageSource = static_cast<std::uint8_t>(DamageSource::Plane);
    // Damage equal to the remaining hit points: a bomb with 40 left takes 40.
    damageData.Damage = bomb->HP;
    damageData.AttackerHashCode = unit->HashCode;
    Game::Container().MsgBridge().ApplyDamage(damageData);

    // The extra explosion is shown only when the local player's own unit was hit.
    if (unit->IsMyself) {
        UnitHierarchyKeeper* keeper = unit->Keeper.Get();
        engine::Transform* model = keeper ? keeper->Model.Get() : nullptr;
        ExplosionManager::MissileExplosionShort(model ? *model : unit->GetTransform());
    }
}

} // namespace Zarn
