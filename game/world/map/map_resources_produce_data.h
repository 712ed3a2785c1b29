#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Zarn {

/// How a captured boss base produces: one row of "map_resourceProduce", named by the boss level
/// whose base uses it. Each `interval` seconds the base makes `amount` units of its current
/// resource, up to `capacity` (`vcapacity` while that resource's production is accelerated).
/// After each collection the base draws its next resource from `resource` by `resourceProb`.
struct Map_ResourcesProduceData {
    std::int32_t id = 0;
    std::int32_t interval = std::numeric_limits<std::int32_t>::max();
    std::int32_t amount = 0;
    std::int32_t capacity = 0;
    std::int32_t vcapacity = 0;
    std::vector<std::string> resource;
    std::vector<std::int32_t> resourceProb;

    /// One resource id drawn by weight with the shared random source.
    std::string GetRandomResources() const;
    /// The resource for a draw `r`, 0 ≤ r < the sum of the weights: each entry covers as many
    /// draws as its weight, so an entry of weight 0 is never picked. All weights 0 give the first
    /// resource, no weights "gold".
    std::string PickResource(std::int64_t r) const;
    std::int64_t TotalWeight() const;
};

} // namespace Zarn
