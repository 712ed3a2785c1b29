/*
 * Marks a pilot as flying an aerobatic and stores the rotation it will level out on. Derived
 * states test the flag each frame and pass the stored command to AIAerobaticTool.
 */
#include "game/battle/flight/ai/ai_aerobatic_state.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/ai/ai_entity.h"

namespace Zarn {

void AIAerobaticState::StartAerobaticMove(AIEntity& entity, AIAerobaticType type) {
    StartAerobaticMove(entity, AIAerobaticCmd{type, 0.0f});
}

void AIAerobaticState::StartAerobaticMove(AIEntity& entity, const AIAerobaticCmd& command) {
    entity.isInAerobatic = true;
    entity.currentSpecialBehaviour = command;
    if (entity.AIObj.Get() == nullptr)
        return;
    const engine::Transform& own = entity.AIObj->GetTransform();
    const engine::Quaternion flipped =
        own.GetRotation() * engine::Quaternion::AngleAxis(180.0f, engine::Vector3::Right());
    const engine::Vector3 e = flipped.EulerAngles();
    // The half turn in pitch leaves the plane reversed but inverted; another 180 of roll rights
    // it.
    entity.balanceRotate = {e.x, e.y, e.z + 180.0f};
    entity.balanceRotateQua = engine::Quaternion::Euler(entity.balanceRotate);
}

} // namespace Zarn
