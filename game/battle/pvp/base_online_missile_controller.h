#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/scene/routine.h"
#include "game/battle/modes/base_mission_controller.h"

#include <cstdint>

namespace Zarn {

/// The base of the online modes' controllers. The rules of an online battle (scores, overtime,
/// the end) live in the room's plugin on the server; the client's controller starts the mission
/// once the battlefield has loaded, keeps the HUD clock in step with the room's clock and reacts
/// to the room events that the battlefield manager hands it.
class BaseOnlineMissileController : public BaseMissionController {
public:
    /// After the battlefield manager's own handling of a room event.
    virtual void OnEventCall(std::uint8_t eventCode, const engine::Value& content, std::int32_t senderId);
    /// The room's battlefield information (event 63): scores and the overtime flag by key.
    virtual void UpdateBattlefieldInfo(const engine::ByteDict& info) = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Seconds until the next HUD clock update.
    float timeUpdateInterval = 0.0f;

private:
    engine::Routine WaitForBattlefield();
};

} // namespace Zarn
