#pragma once

#include "game/battle/pvp/base_online_missile_controller.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// The controller of the versus battles (one, two and four a side, and the champions stages):
/// it shows the score the room sends, the kill gold of a downed player, the overtime notice,
/// and lets a player who is out of lives in a team battle watch the rest of it.
class PvpController : public BaseOnlineMissileController {
public:
    std::int32_t RedScore = 0;
    std::int32_t BlueScore = 0;
    std::string ScoreText = "0:0";

    void MissionStart() override;
    void UIMsgAtStart();
    void UnitDie(std::uint8_t hashCode, std::uint8_t livesLeft);
    void UpdateBattlefieldInfo(const engine::ByteDict& info) override;
    void OnEventCall(std::uint8_t eventCode, const engine::Value& content, std::int32_t senderId) override;
    /// The gold a kill of a player with this many medals pays in the mode; 0 in modes without.
    static std::int32_t KillGold(Zarn::GameMode mode, std::int32_t medal);

private:
    /// Says in a one-against-one battle that the other pilot left it (the leaver's hash code).
    void NoteOpponentLeft(const engine::Value& content);

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
};

} // namespace Zarn
