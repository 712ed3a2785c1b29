#pragma once

#include "engine/scene/ref.h"
#include "game/battle/hud/kill_info.h"
#include "game/core/base/component_singleton.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn {

class KillInfo;
struct BroadcastDamageData;
enum class GameMode : std::int32_t;

/// The kill feed of online battles: who shot down whom, or who crashed, on two panels. A loss of
/// the local player's side goes to the right panel, one of the other side to the left. Kills of
/// and by computer planes name them by a common word; computer planes that crash, or shoot one
/// another, are not worth a line.
class KillInfoMgr : public ComponentSingleton<KillInfoMgr> {
public:
    /// Who took part in a deadly hit, as the feed tells them apart.
    enum class Party : std::uint8_t { None, Player, Computer };

    engine::Ref<KillInfo> LeftKillInfo;
    engine::Ref<KillInfo> RightKillInfo;

    void ShowKillInfo(bool left, std::string text);
    void HideAll();
    void UnitDecreaseHP(BroadcastDamageData data);

    /// The feed's line for a deadly hit, empty when it shows nothing. Names are the players'
    /// nicknames; a computer plane is named by the mode's word for it.
    static std::string KillMessage(std::uint8_t damageSource, Party victim, const std::string& victimName,
                                   Party attacker, const std::string& attackerName, GameMode roomMode);
    /// What the centre of the screen tells the local player whose plane went down, in any battle:
    /// "You crashed" for a death no weapon caused, "You were shot down" for one a weapon did.
    static std::string PlayerDownMessage(std::uint8_t damageSource);

protected:
    void Construct() override;
    void Release() override;
};

} // namespace Zarn
