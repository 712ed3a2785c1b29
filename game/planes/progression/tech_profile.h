#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/plane_request.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace Zarn {

/// The technology levels of the player's planes ("OwnerTechnology"): per plane, position to
/// level. Upgrades are the server's; the new levels come with the reply.
class TechProfile : public JsonProfile, public IProfile {
public:
    using TechLevels = std::map<std::int32_t, std::int32_t>;

    /// The plane's own map; an empty one, not kept, for a plane without technology.
    const TechLevels& GetTechRecordDic(const std::string& planeCode) const;
    /// 0 for an empty code, a plane without technology or a position without a level.
    std::int32_t GetTechLevel(const std::string& planeCode, std::int32_t pos) const;
    /// Open once upgraded, or when the position lists itself or a finished position among its
    /// prerequisites.
    bool IsTechPosOpen(const std::string& planeCode, std::int32_t pos) const;
    bool IsFullTech(const std::string& planeCode) const;
    /// Every position at its maximum level.
    static TechLevels GetFullTech();
    /// The levels reached over the levels there are, from 0 to 1.
    float CaclTechProgress(const std::string& planeCode) const;
    /// Whether some open position below its maximum can be paid for now without diamonds.
    bool HasTechToUpgradeDirect(const std::string& planeCode) const;
    /// The upgrade request; the tutorial form while the upgrade stage of the tutorial waits.
    static PlaneRequest UpgradeTechnology(const std::string& planeCode, std::int32_t pos);

protected:
    /// A text that is no object leaves no levels; a plane whose value is no object has none.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::unordered_map<std::string, TechLevels> _dataDic;
};

} // namespace Zarn
