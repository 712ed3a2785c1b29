#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zarn {

/// The raw materials the player holds ("RawMat"): the equipment parts "A1" to "D3", the
/// strengthening material "AX" and the experience chips "T1", as the server last sent them.
class RawMatProfile : public JsonProfile, public IProfile {
public:
    /// 0 for an id the record lacks; the id is then remembered with 0.
    std::int32_t GetRawMatNum(std::string_view id);

protected:
    /// A record that is no object leaves nothing; an amount that is no integer ends the load with
    /// an error for the caller, keeping the amounts before it.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::unordered_map<std::string, std::int32_t> _dataDic;
};

} // namespace Zarn
