/*
 * Draws a resource by weight: GetRandomResources makes a number below the sum of the weights, and
 * PickResource walks the weights to find the entry it falls in.
 */
#include "game/world/map/map_resources_produce_data.h"

#include "engine/math/random.h"

namespace Zarn {

std::int64_t Map_ResourcesProduceData::TotalWeight() const {
    std::int64_t total = 0;
    for (const std::int32_t weight : resourceProb)
        total += weight;
    return total;
}

std::string Map_ResourcesProduceData::GetRandomResources() const {
    const std::int64_t total = TotalWeight();
    std::int64_t r = 0;
    // The remainder keeps the draw from 0 to total - 1. The test before it avoids dividing by
    // zero.
    if (total > 0)
        r = static_cast<std::int64_t>(engine::Random::Shared().NextUInt() % static_cast<std::uint64_t>(total));
    return PickResource(r);
}

std::string Map_ResourcesProduceData::PickResource(std::int64_t r) const {
    if (resourceProb.empty())
        return "gold";
    // With nothing to weigh, the first resource is the base's only sensible choice.
    if (TotalWeight() <= 0)
        return resource.empty() ? "gold" : resource.front();
    // With weights 70 and 30, a draw of 80 passes the first entry, becomes 10, and picks the
    // second.
    for (std::size_t index = 0; index < resourceProb.size(); ++index) {
        if (r < resourceProb[index])
            return index < resource.size() ? resource[index] : "gold";
        r -= resourceProb[index];
    }
    return "gold";
}

} // namespace Zarn
