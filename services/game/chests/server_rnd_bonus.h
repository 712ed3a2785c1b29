#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"
#include "game/store/res_cost.h"

#include <string>

namespace Zarn::Services {

/// The player's random bonus packages on the campaign map as the server keeps them: the
/// "RndBonusPkg" text the client reads ({"last", "times", "bonus": {position: package id}}).
/// After an offline battle a package may drop at a free position of the "rndBonusPkg" table,
/// judged by the client's own due test on the server's clock; "times" counts the drops of the
/// server's day and starts again at 0 on the next.
class ServerRndBonus {
public:
    explicit ServerRndBonus(GameCall& call);

    /// Drops a package when one is due and the client reckoned so too, or when the day has turned
    /// since the last drop (the client's count is then a day old). True when one was dropped.
    bool TryGenerate(bool clientDue);
    /// Takes the package at the position and pays it; refuses a position without one.
    ResCost Receive(const std::string& posId);
    /// Stores the record and answers it as "RndBonusPkg".
    void Save();

    static constexpr std::int32_t kNoPackage = -70201;

private:
    engine::ValueDict& Bonus();

    GameCall& _call;
    engine::ValueDict _record;
    double _now;
    bool _newDay = false;
};

} // namespace Zarn::Services
