#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <cstdint>

namespace Zarn {

/// How often the player has changed the display name ("UserAliasData"): the first rename is free.
class UserAliasProfile : public JsonProfile, public IProfile {
public:
    std::int32_t ChangeTime() const { return _changeTime; }
    bool CanUserAliasChange() const { return _changeTime < 1; }
    void SetUserAliasChanged();

protected:
    /// A text that is not an object changes nothing; a "changed" that is no integer throws.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::int32_t _changeTime = 0;
};

} // namespace Zarn
