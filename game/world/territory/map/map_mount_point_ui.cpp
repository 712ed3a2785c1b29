#include "game/world/territory/map/map_mount_point_ui.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/text/world_text.h"
#include "engine/ui/sprite.h"
#include "game/data/assets/loader.h"
#include "game/teams/info/view_team_avatar_binding.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace Zarn {

namespace {

// Ink on the land: dark fixed text on the light land of the regions.
constexpr engine::Color32 kNameInk{10, 18, 32, 255};
constexpr int kTextOrder = 30;
constexpr int kFlagOrder = 31;
// The flag's height on the map, and how far above the name it stands.
constexpr float kFlagHeight = 0.7f;
constexpr float kFlagRise = 0.62f;

// Shows a sprite of the art on a world sprite, at the flag's height and its own shape.
bool Show(engine::SpriteRenderer& renderer, const std::string& name) {
    const std::shared_ptr<engine::Sprite> sprite = Loader::SpriteLoader(name);
    if (!sprite || !sprite->GetTexture())
        return false;
    renderer.sprite = sprite->GetTexture();
    const engine::Vector4 uv = sprite->OuterUV();
    renderer.uvRect = {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y};
    const engine::Rect rect = sprite->GetRect();
    const float aspect = rect.height > 0.0f ? rect.width / rect.height : 1.0f;
    renderer.size = {kFlagHeight * aspect, kFlagHeight};
    return true;
}

} // namespace

void MapMountPointUI::InitRegionUI(std::int32_t id, std::int32_t level, const Meridane::MPData& point) {
    regionId = id;
    regionLev = level;
    GetGameObject().GetTransform().SetLocalPosition({point.engine2DLocation.x, point.engine2DLocation.y, 0.0f});
    if (ctryName == nullptr)
        ctryName = &GetGameObject().AddComponent<engine::WorldText>();
    ctryName->text = LocalizeUtils::GetTerritoryRegionName(id);
    const bool capital = level == 5;
    ctryName->fontSize = capital ? 40 : 30;
    ctryName->fontStyle = capital ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    ctryName->color = kNameInk;
    ctryName->unitsPerPixel = 0.012f;
    ctryName->sortingOrder = kTextOrder;
    if (teamB == nullptr) {
        engine::GameObject& flag = engine::GameObject::Create("TeamB", &GetGameObject().GetTransform());
        flag.SetLayer(GetGameObject().GetLayer());
        flag.GetTransform().SetLocalPosition({0.0f, kFlagRise, 0.0f});
        teamB = &flag.AddComponent<engine::SpriteRenderer>();
        teamB->sortingOrder = kFlagOrder;
        engine::GameObject& badge = engine::GameObject::Create("TeamF", &flag.GetTransform());
        badge.SetLayer(GetGameObject().GetLayer());
        badge.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.001f});
        teamF = &badge.AddComponent<engine::SpriteRenderer>();
        teamF->sortingOrder = kFlagOrder + 1;
        flag.SetActive(false);
    }
}

void MapMountPointUI::InitRegionInfo(const std::string& avatar) {
    teamAvatar = avatar;
    if (teamB == nullptr)
        return;
    std::string badge, flag;
    if (!avatar.empty())
        ViewTeamAvatarBinding::ParseAvatar(avatar, badge, flag);
    // A code whose flag or badge has no picture shows no flag rather than a blank one.
    const bool shown = !avatar.empty() && Show(*teamB, "Team_B_" + flag) && Show(*teamF, "Team_F_" + badge);
    teamB->GetGameObject().SetActive(shown);
}

} // namespace Zarn
