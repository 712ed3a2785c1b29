#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// The player's package record ("IAPRecord") during one call, in the client's shape, and the
/// player-zone day by which daily claims are counted.
class StoreRecords {
public:
    /// A new account's record: a monthly card and a weekly supply box running from now, so that
    /// their daily claims can be played without a real-money purchase, an upgrade offer, and the
    /// newbie equipment gift and the equipment gifts of two passes on offer for a day.
    static engine::Value NewAccount(std::int64_t nowSeconds);

    explicit StoreRecords(GameCall& call);
    engine::ValueDict& Section(const std::string& name);
    engine::ValueDict& Record() { return _record; }
    void Save();

    /// Days since the epoch at the player's zone.
    static std::int64_t ZoneDay(const PlayerRecord& player, std::int64_t unixSeconds);

private:
    GameCall& _call;
    engine::ValueDict _record;
};

} // namespace Zarn::Services
