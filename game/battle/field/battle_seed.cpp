/*
 * Draws a battle's seed from the shared random source and later restarts that source from it.
 */
#include "game/battle/field/battle_seed.h"

#include "engine/math/random.h"

namespace Zarn {

void BattleSeed::Draw() {
    _pending = engine::Random::Shared().NextUInt();
}

void BattleSeed::Apply() {
    if (!_pending)
        return;
    engine::Random::Shared().InitState(*_pending);
    _pending.reset();
}

} // namespace Zarn
