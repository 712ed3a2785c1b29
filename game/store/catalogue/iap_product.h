#pragma once

#include "game/chests/reward_content_item.h"
#include "game/store/catalogue/iap_type.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// One package of the offer catalogue: what it gives when bought, its kind, its limit and its
/// diamond price. Set once when the catalogue loads; the purchase records say what the player
/// did with it.
class IAPProduct {
public:
    /// What the per-kind queries answer for "not configured".
    static constexpr std::int32_t Non_Config = -1;

    float Scale = 0.0F;
    float Price_CNY = 0.0F;
    std::int32_t Index = 0;
    std::int32_t PrimaryKey = 0;
    std::int32_t LimitCnt = 0;
    std::int32_t CostDiamond = 0;
    std::int32_t OfferDuringTime = 0;
    std::int32_t TargetLevel = 0;
    std::vector<RewardContentItem> Res;
    Zarn::IAPType IAPType = Zarn::IAPType::Diamond;

    /// Builds a package from a row's fields, the header's column places and the member name.
    /// Throws `FormatError` on a missing kind, an unknown kind or a field that is not a number.
    static IAPProduct GenerateIAPProduct(const std::vector<std::string>& fields,
                                         const std::map<std::string, std::size_t>& header,
                                         const std::string& primaryKey);

    /// Whether one of the package's own rewards is of that kind.
    bool ContainsResType(const std::string& kind) const;
    /// The first own reward of the kind (and of the id, unless it is empty); a package without
    /// own rewards is searched in its daily rewards. None when nothing matches.
    std::optional<RewardContentItem> GetIAPRes(const std::string& kind, const std::string& id) const;
    const std::vector<RewardContentItem>& GetIAPResAsList() const { return Res; }
};

} // namespace Zarn
