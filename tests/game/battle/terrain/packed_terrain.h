#pragma once

// The shipped terrains as the packer wrote them into the build's content, for tests that place or
// fly things over the real ground.

#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/terrain/terrain_data.h"
#include "game/battle/modes/terrain_name.h"

#include <memory>
#include <string>

namespace testing_support {

/// The terrain's height field and colours, or null when the bundle lacks one of its parts.
inline std::shared_ptr<engine::TerrainData> PackedTerrain(Zarn::TerrainName terrain) {
    static const auto bundle = engine::Bundle::Open(std::string(CW_BUILD_CONTENT_DIR) + "/Linux/terrains.ab");
    const std::string name = Zarn::ToString(terrain);
    const auto descriptor = engine::AssetReader::LoadText(*bundle, name);
    const auto heights = engine::AssetReader::LoadText(*bundle, name + "_height");
    const auto colours = engine::AssetReader::LoadText(*bundle, name + "_colour");
    if (!descriptor || !heights || !colours)
        return nullptr;
    return engine::TerrainData::Decode(descriptor->Text(), heights->bytes, colours->bytes);
}

} // namespace testing_support
