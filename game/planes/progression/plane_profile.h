#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/plane_request.h"
#include "game/planes/attributes/plane_attr_calc.h"
#include "game/planes/catalogue/plane_category.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// The planes the player owns ("OwnerPlanes"), in the order the server lists them, and which plane
/// the player flies: the current plane overall and per category live in the per-player local store,
/// so they survive logins, and are only answered while the player may still use them. Purchases and
/// sales change nothing here until the reply's new list arrives.
class PlaneProfile : public JsonProfile, public IProfile {
public:
    /// Stands in when the stored current plane is not usable.
    static constexpr std::string_view BasePlaneName = "C01";
    /// The first-purchase reward planes, in the order they are looked at.
    static constexpr std::array<std::string_view, 2> FirstPurchasePlaneCode = {"A301", "A302"};
    /// Seconds after registration before the special pushed planes are offered.
    static constexpr double kAfterPushPlaneTime = 950400.0;

    /// Appends a known plane that is not listed yet; nothing for an empty or unknown code.
    void AddPlaneToOwnerPlanes(const std::string& planeCode);
    bool IsPlaneOwned(std::string_view plane) const;
    /// The position in the owned list; -1 when not owned.
    std::int32_t GetOwnedPlaneIdx(std::string_view planeCode) const;
    std::vector<std::string> GetOwnedPlanes(PlaneCategory category) const;
    std::vector<std::string> GetAllOwnedPlanes() const { return _ownerPlanes; }
    std::int32_t GetOwnedPlanesCount() const { return static_cast<std::int32_t>(_ownerPlanes.size()); }
    bool HasPlane() const { return !_ownerPlanes.empty(); }
    void BackupOwnedPlane(std::vector<std::string>* list) const;

    /// Owned, or on the season manual's trial: what flying, refitting and upgrading ask.
    bool IsPlaneUsable(std::string_view planeCode) const;
    /// The stored current plane while it is usable, else "C01".
    std::string CurrentPlane() const;
    /// Stores a usable plane as the current one (and, when owned, of its category).
    void SetCurrentPlane(const std::string& value);
    /// An owned plane becomes the current plane of its category; a plane on trial never does.
    void SetCurrentCategoryPlane(const std::string& planeCode);
    /// The stored plane of the category while it is owned and still of that category; else "".
    std::string GetCurrentCategoryPlane(PlaneCategory category) const;

    /// One of the first-purchase planes is owned or was sold.
    bool HaveFirstPurchasePlane() const;
    bool CanReceiveFirstPurchaseReward() const;
    /// Whether a pushed plane may be offered now.
    bool IsAddSpecialPlaneToPushList(const std::optional<std::string>& planeCode) const;

    /// The purchase and sale requests; the flag is the kind of purchase the catalogue priced (1 the
    /// price, 2 in advance, 3 a sold pushed plane again), passed on unchecked.
    static PlaneRequest PurchasePlane(const std::string& planeCode, std::int32_t flag);
    /// Also sends the plane's class, `C` as 0.
    static PlaneRequest PurchasePushPlane(const std::string& planeCode, std::int32_t flag);
    static PlaneRequest SellPlane(const std::string& planeCode);
    // The plane information and sale pages send these through Client::BlockedRequest.

    /// Counts for the hangar's marks, given the unlocked planes the carousel has already shown.
    /// Per class C, B, A and S: the open, unlocked, ordinary planes not owned and not yet seen.
    void UpdateCategoryLockedPlaneCount(const std::vector<std::string>& seenUnlockPlanes, std::int32_t& c,
                                        std::int32_t& b, std::int32_t& a, std::int32_t& s) const;
    /// Per category value: the open, unlocked, ordinary planes not yet seen, and the owned planes
    /// not yet seen whose mark stays until clicked. The profile's own array, refilled by each call.
    const std::array<std::int32_t, 14>& NoSeePlaneCnt(const std::vector<std::string>& seenUnlockPlanes);
    /// A plane's score in the player's state: technology, equipment, level (the displayed one when
    /// asked) and developed characters for a plane the player can use; the initial level alone for
    /// any other. `calc` receives the profile's own calculator, which the next call sets again.
    float GetPlaneScore(const std::string& planeCode, PlaneAttrCalc** calc, bool useDispLevel, PlaneScoreType type);
    /// The overall score, truncated toward zero.
    std::int32_t GetPlaneScore(const std::string& planeCode);

protected:
    /// A text that is not a JSON array changes nothing.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::vector<std::string> _ownerPlanes;
    std::array<std::int32_t, 14> _noSeeArr{};
    std::unique_ptr<PlaneAttrCalc> _calc = std::make_unique<PlaneAttrCalc>();
};

} // namespace Zarn
