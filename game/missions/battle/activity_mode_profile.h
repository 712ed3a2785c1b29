#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn {

/// The player's state of every battle activity, as one reply key ("ActivityMode"). It keeps the
/// activity week the server reckons with, and hands each activity's part to its own record: Dr
/// Ghost, Col Sato and Lt Gen Victor by their keys, then the whole object to the limited-time and
/// the paid team activities, which pick out their modes.
class ActivityModeProfile : public JsonProfile, public IProfile {
public:
    /// The first day of the activity week as the server gives it, "yyyy-MM-dd".
    const std::string& LastWeekFirstDay() const { return _lastWeekFirstDay; }
    std::int32_t RandomSeed() const { return _randomSeed; }
    /// Whether the server's week is the one the player-zone clock is in now.
    bool IsUpdatedThisWeek() const;

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    void LoadWeek(const engine::Value& root);

    std::string _lastWeekFirstDay;
    std::int32_t _randomSeed = -1;
};

} // namespace Zarn
