#pragma once

#include "game/battle/pvp/base_online_missile_controller.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// The client's side of the score challenge (63), a limited-time battle of two camps that the
/// room's plugin on the server scores and ends. The controller shows the own camp's score against
/// the other's on the HUD and announces the overtime.
class GameCtl_ScoreChallenge : public BaseOnlineMissileController {
public:
    std::int32_t RedScore = 0;
    std::int32_t BlueScore = 0;
    std::string ScoreText = "0:0";

    void MissionStart() override;
    void UpdateBattlefieldInfo(const engine::ByteDict& info) override;
    void OnEventCall(std::uint8_t eventCode, const engine::Value& content, std::int32_t senderId) override;

private:
    void UIMsgAtStart();
};

} // namespace Zarn
