#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <cstdint>

namespace Zarn {

/// The stamps in the player's flight log ("FlightLog": `{"stamps": N}`); no data is no stamps.
class FlightLogProfile : public JsonProfile, public IProfile {
public:
    std::int32_t Stamps() const { return _stamps; }

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::int32_t _stamps = 0;
};

} // namespace Zarn
