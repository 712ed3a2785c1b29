#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// One thing a player receives: its kind (`k1`: "R" a resource, "FJ" a plane, "LT" blueprints,
/// "chest", "E" an equipment...), its id within the kind (`k2`), how many, and, for a surplus the
/// server converted instead of granting it, the tag "ExBp", "ExRes" or "ExFJ".
///
/// Tables and page code write a reward compactly: "chest-61:1", "gold:500", "EQP_E_3_1_2_1:1",
/// "plane-B01:1", "DD-W_M3:5", "MK-ID-P3:2". A head without '-' is a resource (or, with "EQP_", an
/// equipment); with '-' the first field is the kind, and a selector field "LV", "ID" or "RND" stands
/// before the id. Ids pass through the resource aliases, so "R-ZS:20" is 20 diamonds.
struct RewardContentItem {
    std::string k1;
    std::string k2;
    std::int32_t amount = 0;
    std::string extraTag;

    RewardContentItem() = default;
    RewardContentItem(std::string kind, std::string id, std::int32_t count, std::string tag = {});
    /// Parses a reward string; nothing or the empty text gives an empty kind and amount 0. An
    /// amount that is not a decimal integer is an error of the data and throws `FormatError`.
    explicit RewardContentItem(const std::optional<std::string>& rewardStr);
    explicit RewardContentItem(const char* rewardStr) : RewardContentItem(std::optional<std::string>(rewardStr)) {}

    /// For logs only.
    std::string ToString() const;

    friend bool operator==(const RewardContentItem&, const RewardContentItem&) = default;
};

/// Lists of rewards are handed between the reply reader and the pages by reference.
using RewardList = std::vector<RewardContentItem>;
using RewardListPtr = std::shared_ptr<RewardList>;

} // namespace Zarn
