/*
 * Copies world values, not local ones, so the follower and its target may have different parents;
 * the target is looked up anew each frame and a null one skips it.
 */
#include "game/core/scene/transform_bind.h"

#include "engine/scene/game_object.h"

namespace Zarn {

void TransformBind::OnObjectCreated() {
    myTrans = &GetTransform();
}

void TransformBind::OnFrame() {
    engine::Transform* from = bindTrans.Get();
    if (from == nullptr)
        return;
    if (bindType == BindType::Position || bindType == BindType::Both)
        myTrans->SetPosition(from->GetPosition());
    if (bindType == BindType::Rotation || bindType == BindType::Both)
        myTrans->SetRotation(from->GetRotation());
}

} // namespace Zarn
