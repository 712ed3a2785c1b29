#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <cstdint>
#include <map>
#include <string>

namespace Zarn {

/// One server timer: when it started and how long it runs.
struct TimingItem {
    double startTime = 0.0;
    std::int32_t sustain = 0;
};

/// Named timers that the server runs ("Timing"), such as an equipment's strengthening time under
/// "Equip_<plane>_<slot>". Times are server Unix seconds.
class TimingProfile : public JsonProfile, public IProfile {
public:
    const TimingItem* GetTimingItem(const std::string& key) const;
    /// Whether the timer still runs; `timeRemain` is negative once it has run out.
    bool IsTiming(const std::string& key, double* timeRemain = nullptr) const;
    void StartTiming(const std::string& key, std::int32_t sustain);
    void StopTiming(const std::string& key);

protected:
    /// A malformed entry is logged and skipped; its neighbours load.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    static double ServerNow();

    std::map<std::string, TimingItem> _timingDic;
};

} // namespace Zarn
