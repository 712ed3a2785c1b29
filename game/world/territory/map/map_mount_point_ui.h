#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/world/territory/map/map_data.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sequence;
class SpriteRenderer;
class Transform;
class WorldText;
} // namespace engine

namespace Zarn {

/// The marker of one region on the world map: the region's name at its marker point, larger and
/// bold for the capitals, and above it the holder's flag with its badge, in the world so that it
/// moves with the map. Over them a guide arrow invites officers to declare war, and the battle
/// effects play: the battle under way, and after a battle the change of hands, the old flag
/// making way for the new.
class MapMountPointUI : public engine::Component {
public:
    /// The effects by index, in the order of `LoadEffect`.
    static constexpr std::array<const char*, 5> kEffectNames{"Fighting", "WinTeam", "AttackLose", "DefenceWin",
                                                             "LoseTeam"};
    static constexpr float FadeIn = 0.5f;
    static constexpr float FadeOut = 0.3f;
    static constexpr float DelayTm = 0.2f;

    /// The region's level icon, under its name and flag.
    engine::SpriteRenderer* capital = nullptr;
    engine::WorldText* ctryName = nullptr;
    engine::SpriteRenderer* teamB = nullptr;
    engine::SpriteRenderer* teamF = nullptr;
    engine::SpriteRenderer* guildArrow = nullptr;
    std::string teamAvatar;
    std::int32_t regionLev = 0;
    std::int32_t regionId = 0;
    /// How far the flag travels as it changes hands.
    float _aniIntervalDis = 0.6f;

    /// The gap between the level icon and the flag, and the flag's scale, by region level; shared
    /// by all markers and set by `TeamAvatarScaleSet`.
    static std::array<float, 5> BaseGap;
    static std::array<float, 5> BaseScale;

    /// Names and places the marker of a region of that level at its marker point.
    void InitRegionUI(std::int32_t id, std::int32_t level, const Meridane::MPData& point);
    /// The flags' sizes for a camera distance rate (0 near, 1 far): the map scales every marker up
    /// as the camera moves away, and the flag shrinks by as much, so that it keeps its size on the
    /// map while the level icon and the name grow readable.
    static void TeamAvatarScaleSet(float rate);
    /// Lays the flag out again at the shared sizes, then scales the whole marker.
    void SetMountPointUiScale(engine::Vector3 scale);
    /// The icon, the name under it, the guide arrow and the flag over it.
    void SetElementLayout();
    /// The flag at its level's scale, its foot a gap above the level icon.
    void SetTeamAvatar();
    /// The flag's resting place and the two ends of its travel as it changes hands.
    void ResetEffectStartPos();
    engine::Transform* TeamBTrans() const;
    /// Shows the holder's flag of a team avatar code ("" or "0" for none: no flag), and starts or
    /// stops the effect of a battle under way.
    void InitRegionInfo(const std::string& avatar, bool fighting = false);
    /// Fills a flag and its badge from an avatar code; false, with the flag hidden, for none.
    static bool RegionAvatar(const std::string& avatar, engine::SpriteRenderer& flag, engine::SpriteRenderer& badge);
    void PlayFighting(bool play);
    /// The change of hands after a battle: 1 attack won, 2 attack lost, 3 defence won, 4
    /// defence lost; `previous` is the avatar of the flag that stood before.
    void PlayTerritoryStatus(std::int32_t status, const std::string& previous);
    /// Makes the effect of that index on the marker once, stopped; other indices do nothing.
    void LoadEffect(std::int32_t index);
    void SetGuideArrowVisible(bool visible);
    bool GuideArrowVisible() const;
    /// The name drawn that many times its own size (1 or more), the icon and the flag above it
    /// moved up to clear it: the map keeps names readable as the camera moves away.
    void SetNameScale(float scale);
    float NameScale() const { return _nameScale; }
    /// The name's em on the map, in world units before the marker's own scale.
    float NameEm() const;
    /// The flag's resting height and the two ends of its travel.
    float InitFlagY() const;
    /// Whether the change of hands still moves its flags.
    bool Animating() const;

private:
    std::shared_ptr<engine::Sequence> _sequence;
    float _capitalHigh = 0.0f;
    float _nameScale = 1.0f;
    engine::Vector3 _initFlagPos;
    engine::Vector3 _upperFlagPos;
    engine::Vector3 _lowerFlagPos;
};

} // namespace Zarn
