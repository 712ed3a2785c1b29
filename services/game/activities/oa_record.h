#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"
#include "game/missions/battle/activity_clock.h"

#include <string>

namespace Zarn::Services {

/// The player's stored "OAProfile": one member per record of the activity centre. It is always
/// written and sent whole, every member the client's fan-out knows present (a record that holds
/// nothing yet goes as an empty object, the bulletins as an empty list), since the client empties
/// a record whose member is missing.
class OARecord {
public:
    static constexpr const char* kKey = "OAProfile";

    explicit OARecord(GameCall& call);

    /// A member's object, created empty when the record has none.
    engine::ValueDict& Member(const std::string& key);
    /// A member's list (the bulletins), created empty when the record has none.
    engine::ValueList& List(const std::string& key);
    /// The player's clock: the server's time and the player's zone.
    const ActivityClock& Clock() const { return _clock; }
    std::int64_t NowSeconds() const { return _now; }

    /// Stores the record and sends it in the reply.
    void Write();

private:
    GameCall& _call;
    engine::ValueDict _record;
    ActivityClock _clock;
    std::int64_t _now = 0;
};

} // namespace Zarn::Services
