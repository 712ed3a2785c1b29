#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zarn {

/// The parts the player holds ("Parts"): an amount of each of P1 to P6 and the level of the
/// repository they lie in. The store's resource lookup answers part amounts from here.
class PartsProfile : public JsonProfile, public IProfile {
public:
    /// 0 for a part the player has none of.
    std::int32_t GetPartNum(std::string_view costType) const;
    /// The parts held, all kinds together.
    std::int32_t GetRepositoryCurrentVolume() const;
    std::int32_t GetRepositoryMaxVolume() const;
    std::int32_t RepositoryLevel() const { return _repositoryLevel; }

protected:
    /// The level is clamped to the repository table's highest level; amounts that are not integers
    /// are skipped.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::unordered_map<std::string, std::int32_t> _partsDic;
    std::int32_t _repositoryLevel = 0;
};

} // namespace Zarn
