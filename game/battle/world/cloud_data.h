#pragma once

#include "engine/math/vector.h"
#include "game/battle/modes/terrain_name.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Value;
}

namespace Zarn {

/// One terrain's cloud layout: the i-th position and scale belong to the cloud manager's i-th
/// child; every cloud takes the one colour.
struct CloudData {
    std::vector<engine::Vector3> Positions;
    std::vector<engine::Vector3> Scales;
    engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
};

using TerrainNameCloudDataDictionary = std::map<TerrainName, CloudData>;

/// The data asset "TerrainCloudData": the cloud layout of each terrain, keyed by terrain name.
struct TerrainCloudData {
    TerrainNameCloudDataDictionary Data;

    /// Reads the asset: {"HL": {"Positions": [[x, y, z], ...], "Scales": [...], "Color": [r, g, b,
    /// a]}, ...}. A key that names no terrain or a malformed entry throws `FormatError`.
    static std::shared_ptr<TerrainCloudData> FromAsset(const engine::Value& asset);
};

} // namespace Zarn
