#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/plane_request.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zarn {

/// The blueprints the player holds of each plane ("Blueprint"); a plane's level-up spends its own.
/// The server's text is the truth: a local change (a donation taken off before the server's answer)
/// marks the profile dirty, so the server's next text replaces it even when that text is unchanged.
class BlueprintProfile : public JsonProfile, public IProfile {
public:
    /// 0 for a plane without blueprints.
    std::int32_t GetOwnBlueprint(std::string_view planeCode) const;
    /// Adds to the count as it is, with no check of the sign.
    void AddBlueprint(std::string_view planeCode, std::int32_t addAmount);
    /// Takes the amount off when that many are held; false, changing nothing, otherwise.
    bool SubBlueprint(std::string_view planeCode, std::int32_t subAmount);

    /// Turns a conversion card of the plane's class, or a scroll, into blueprints of the plane. The
    /// exchange pages send it blocked; the reply brings "Blueprint" and the props.
    static PlaneRequest UseBpRedeemCard(const std::string& resId, const std::string& planeCode);
    static PlaneRequest UseBpRedeemScroll(const std::string& resId, const std::string& planeCode);
    /// Reasons a team member cannot be asked for blueprints of a plane.
    static constexpr std::int32_t kRankTooLow = 3;
    static constexpr std::int32_t kNoMoreNeeded = 4;
    static constexpr std::int32_t kNotOwned = 5;
    /// Whether the player may ask the team for blueprints of the plane: the military rank allows
    /// the class, the plane still needs blueprints, and the player owns it (a trial is not enough);
    /// otherwise false with the reason (0 for a plane the catalogue lacks).
    bool CanRequestOnPlane(const std::string& planeCode, std::int32_t& reason) const;

protected:
    /// A count that is not an integer ends the load with an error line; the counts before it stay.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::unordered_map<std::string, std::int32_t> _dataDic;
};

} // namespace Zarn
