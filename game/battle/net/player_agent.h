#pragma once

#include "engine/scene/routine.h"
#include "game/battle/net/plane_agent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// The agent of a player's seat: the local player, another player, or a computer pilot sitting
/// in for one. It makes the plane once the battlefield has loaded, and shows the player's public
/// data from the seat's actor properties.
class PlayerAgent : public PlaneAgent {
public:
    std::string Plane;
    std::string Cannon;
    std::string Missile;

    void Init(std::uint8_t hashCode, const engine::ByteDict& unitData) override;
    void UpdateUnitData(engine::ByteDict data) override;
    /// A player not among the connected ones; never a computer-driven seat.
    bool IsInactive() const;

    std::int32_t Level() const;
    std::string Avatar() const;
    std::int32_t Medal() const;
    std::string TeamName() const;
    std::string TeamAvatar() const;
    std::int32_t PlayerId() const;
    std::string NickName() const;
    /// The player id as the 9-character tag players see.
    std::string PlayerTag() const;
    /// The premium types the player has active, and the codes of their strengthened equipment.
    std::vector<std::int32_t> Premium() const;
    std::vector<std::string> StrengthenEquip() const;

private:
    engine::Routine InitBoot();
    void InitBoot_LocalPlayer();
    void InitBoot_VirtualPlayer();
    void InitBoot_MirrorPlayer();
};

} // namespace Zarn
