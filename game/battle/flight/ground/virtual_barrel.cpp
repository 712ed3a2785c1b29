/*
 * Turns a turret's barrel toward a point step by step and tells where its shots leave. Creation
 * records the starting pose in a helper object, and aiming is meant to be called every frame,
 * since one call covers only that frame's turn.
 */
#include "game/battle/flight/ground/virtual_barrel.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace Zarn {

void VirtualBarrel::OnObjectCreated() {
    engine::Transform& own = GetTransform();
    trans = &own;
    parentTrans = own.GetParent();
    // The helper is a sibling, not a child, so turning this object does not move it.
    engine::GameObject& reference = engine::GameObject::Create("tempObj", own.GetParent());
    reference.GetTransform().SetPosition(own.GetPosition());
    reference.GetTransform().SetRotation(own.GetRotation());
    tempTrans = &reference.GetTransform();
}

bool VirtualBarrel::IsInView(engine::Vector3) const {
    return true;
}

bool VirtualBarrel::AimAtTargetPos(engine::Vector3 targetPos) {
    engine::Transform* barrel = barrelTrans ? barrelTrans.Get() : &GetTransform();
    const engine::Transform* reference = tempTrans.Get();
    if (reference != nullptr && targetPos == reference->GetPosition())
        return true;
    const engine::Vector3 look = targetPos - barrel->GetPosition();
    // A target on the barrel itself gives no direction to look in, so the barrel stays as it is.
    if (look.SqrMagnitude() <= 0.0f)
        return true;
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(look, engine::Vector3::Up());
    // At 90 degrees per second and a frame of 0.02 s the barrel turns by at most 1.8 degrees.
    barrel->SetRotation(
        engine::Quaternion::RotateTowards(barrel->GetRotation(), wanted, rotateSpeed * engine::Time::DeltaTime()));
    return true;
}

engine::Transform& VirtualBarrel::Muzzle() {
    if (engine::Transform* muzzle = muzzleTrans.Get())
        return *muzzle;
    if (engine::Transform* barrel = barrelTrans.Get())
        return *barrel;
    return GetTransform();
}

} // namespace Zarn
