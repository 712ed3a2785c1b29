#pragma once

#include "game/planes/catalogue/plane_availability.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_nature.h"
#include "game/store/res_cost.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// One plane of the catalogue: its class and nature, where it stands in the hangar, how it is
/// unlocked and sold, and the multipliers that technology prices, level-up prices, character
/// development and the plane score apply to it. A row is read from one '|'-joined line under the
/// catalogue's header, so its columns may come in any order.
class PlaneEtcInfo {
public:
    PlaneEtcInfo() = default;
    /// Reads a row; without a header the error "解析表头失败" is logged and the row keeps its
    /// initial values. An enumeration column that is absent or names no member throws.
    PlaneEtcInfo(const std::string& rowText, const std::vector<std::string>* header);

    std::optional<std::string> ID;
    bool IsOpen = false;
    PlaneCategory Category = PlaneCategory::C;
    PlaneNature Nature = PlaneNature::Agility;
    std::int32_t Ord = 0;
    std::int32_t PushOrd = 0;
    PlaneAvailableLimit AvailableLimt = PlaneAvailableLimit::unlock;
    PlaneUnlockType UnlockType = PlaneUnlockType::level;
    std::int32_t UnlockArg = 0;
    ResCost Cost;
    ResCost AdvCost;
    float Scale = 0.0f;
    float TechPriceScale = 1.0f;
    float EquipPriceScale = 1.0f;
    std::int32_t GiveBlueprint = 0;
    float BpDropProb = 0.0f;
    ResCost ReCost;
    std::int32_t UnlockDateTime = 0;
    std::int32_t SellGold = 0;
    ResCost SecBuyCost;
    std::int32_t PlaneCharDevScale = 0;
    float ScoreFix = 0.0f;

    /// Pushed planes are featured in the store: every `push` plane, a `gift` plane with a push
    /// order, and a `time` plane once its date has passed.
    bool IsPushPlane() const;
    bool IsPushPlaneAt(double playerZoneNowUnix) const;
    /// The player-zone clock is strictly past `UnlockDateTime`.
    bool IsAfterUnlockDate() const;
    bool IsAfterUnlockDateAt(double playerZoneNowUnix) const;
    /// The row's fields as a JSON object, field name to value.
    std::string ToString() const;
};

} // namespace Zarn
