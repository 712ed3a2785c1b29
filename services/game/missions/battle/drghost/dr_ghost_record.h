#pragma once

#include "engine/base/ordered_dict.h"

#include <cstdint>

namespace Zarn::Services {

class GameCall;

/// The server's side of a player's Dr Ghost record, the "DrGhost" part of the "ActivityMode"
/// profile key: the attack pool, reckoned by the client's own arithmetic on the server's clock,
/// the best wave and the chest a run left. An attack is spent when its battle begins and the run
/// is judged when its result is paid; a waiting chest bars the next attack until it is received.
class DrGhostRecord {
public:
    static constexpr std::int32_t kNoAttackLeft = -61001;
    static constexpr std::int32_t kChestWaiting = -61002;
    static constexpr std::int32_t kNoChest = -61003;
    static constexpr std::int32_t kLocked = -61004;

    explicit DrGhostRecord(GameCall& call);

    /// A Dr Ghost battle begins: refused while locked, with a chest waiting or with the pool
    /// empty; otherwise one attack is spent.
    void SpendAttack();
    /// A paid run: the best wave rises, the boards hear of it, and a run that passed a wave
    /// leaves the chest of that wave's level.
    void RecordRun(std::int32_t wave, std::int32_t seconds);
    /// The chest's level, which the receipt takes away; refused when none waits.
    std::int32_t TakeBox();
    /// Writes the part back as a changed profile key.
    void Save();

    const engine::ValueDict& Part() const { return _part; }

private:
    GameCall& _call;
    engine::ValueDict _part;
};

} // namespace Zarn::Services
