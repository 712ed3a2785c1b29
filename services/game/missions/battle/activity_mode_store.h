#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"
#include "game/missions/battle/activity_clock.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class LimitedTimeActivityCfgData;
} // namespace Zarn

namespace Zarn::Services {

/// The player's battle activities as one profile key ("ActivityMode"): the activity week the
/// server reckons with ({"day": Monday's date in the player's zone, "seed"}), renewed when a new
/// week has begun, and one object per activity, keyed by its mode's name. The client reads the
/// same text with the same record classes, so both judge a run alike.
class ActivityModeStore {
public:
    static constexpr const char* kKey = "ActivityMode";

    explicit ActivityModeStore(GameCall& call);

    /// The player's clock: the server's time and the zone the player logged in from.
    const ActivityClock& Clock() const { return _clock; }
    /// The activity's object, created empty when missing.
    engine::ValueDict& Activity(const std::string& name);
    engine::ValueDict& Root() { return _root; }
    /// Writes the key back and sends it in the reply.
    void Save();

    /// The limited-time periods as this server plans them around now; the shared table is loaded
    /// with them, so that the records read the periods the client was sent.
    static std::shared_ptr<LimitedTimeActivityCfgData> Periods(double unixSeconds);
    static ActivityClock ClockOf(const PlayerRecord& player, double unixSeconds);

private:
    void RenewWeek();

    GameCall& _call;
    ActivityClock _clock;
    engine::ValueDict _root;
};

} // namespace Zarn::Services
