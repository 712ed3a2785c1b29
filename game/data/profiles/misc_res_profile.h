#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zarn {

/// The amounts of every resource that no other profile holds ("MiscRes"), by resource id. The
/// store's resource lookup falls back to it.
class MiscResProfile : public JsonProfile, public IProfile {
public:
    /// 0 for an empty or unknown id.
    std::int32_t GetResAmount(std::string_view resId) const;
    bool IsResEnough(std::string_view resId, std::int32_t amount) const;

protected:
    /// A value that does not convert ends the load with an error line; what came before stays.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::unordered_map<std::string, std::int32_t> _amounts;
};

} // namespace Zarn
