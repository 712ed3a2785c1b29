/*
 * Lays out a terrain's clouds and supplies the puff texture for their sprites. On creation it
 * works out the current terrain, looks up that terrain's layout and applies it to its children by
 * index. The texture is computed texel by texel on first request and then shared.
 */
#include "game/battle/world/cloud_manager.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/terrain/terrain_scene.h"
#include "game/battle/world/terrain_cloud_data_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

constexpr int kPuffTexels = 64;

// A round puff with a soft edge and a gently rounded outline, brighter at the top. Its lobes stay
// shallow and its edge fades from well inside it: a stretched puff with deep lobes and a hard
// rim read as a star.
std::shared_ptr<engine::Texture2D> MakePuff() {
    engine::Image image{kPuffTexels, kPuffTexels, std::vector<std::uint8_t>(kPuffTexels * kPuffTexels * 4, 255)};
    for (int y = 0; y < kPuffTexels; ++y) {
        for (int x = 0; x < kPuffTexels; ++x) {
            // Sampling at texel centres keeps the puff symmetric in its square: column 0 gives
            // about -0.984 and column 63 about 0.984.
            const float u = (x + 0.5f) / kPuffTexels * 2.0f - 1.0f;
            const float v = (y + 0.5f) / kPuffTexels * 2.0f - 1.0f;
            const float angle = std::atan2(v, u);
            // The two waves add at most 0.065, so the outline stays within 0.965. It therefore
            // ends before the outermost texel centres, and clamped sampling finds clear texels
            // along the middle of each side.
            const float edge = 0.9f + 0.04f * std::sin(angle * 3.0f) + 0.025f * std::sin(angle * 7.0f + 1.3f);
            const float r = std::clamp(std::sqrt(u * u + v * v) / edge, 0.0f, 1.0f);
            const float fall = 1.0f - r;
            // A smoothstep curve: it is flat at both ends, so neither the centre nor the rim shows
            // a crease. A fall of 0.5 gives 0.25 * 2 = 0.5.
            const float alpha = fall * fall * (3.0f - 2.0f * fall);
            // Brightness goes from almost 1 in the first row down to 0.82 in the last.
            const float shade = 0.82f + 0.18f * std::clamp(0.5f - v * 0.5f, 0.0f, 1.0f);
            std::uint8_t* texel = &image.rgba[(static_cast<std::size_t>(y) * kPuffTexels + x) * 4];
            texel[0] = texel[1] = texel[2] = static_cast<std::uint8_t>(std::lround(shade * 255.0f));
            texel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    auto texture = engine::Texture2D::FromImage(image, false);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->SetFilterMode(engine::FilterMode::Bilinear);
    return texture;
}

} // namespace

const std::shared_ptr<engine::Texture2D>& CloudManager::CloudTexture() {
    static const std::shared_ptr<engine::Texture2D> puff = MakePuff();
    return puff;
}

void CloudManager::OnObjectCreated() {
    // The room's terrain comes first, then that of an enclosing terrain scene; this default holds
    // when there is neither.
    TerrainName terrain = TerrainName::HL;
    if (GameRoomMgr::Exist())
        terrain = GameRoomMgr::Inst()->GetTerrainName();
    else if (const auto* scene = GetGameObject().GetComponentInParent<TerrainScene>())
        terrain = scene->terrain;
    if (const CloudData* data = CfgDataCollection::GetTerrainCloudDataMgr()->GetCloudData(terrain))
        Apply(*data);
}

void CloudManager::Apply(const CloudData& data) {
    _cloudData = data;
    engine::Transform& root = GetTransform();
    // The lists may be shorter than the number of children: with 3 positions and 5 children, the
    // last two keep their places. Surplus entries are ignored.
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::Transform& child = root.GetChild(i);
        if (i < data.Positions.size())
            child.SetLocalPosition(data.Positions[i]);
        if (i < data.Scales.size())
            child.SetLocalScale(data.Scales[i]);
    }
    // Each cloud copies this colour once, in its first frame, so a layout applied later moves the
    // clouds but does not recolour them.
    CloudColor = data.Color;
}

} // namespace Zarn
