#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/world/territory/map/map_data.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
class Transform;
} // namespace engine

namespace Zarn {

/// Where an arrow stands between two regions: its middle on the map's plane, its turn and its
/// length (0 for an airborne marker).
struct AtkGeometry {
    engine::Vector2 position;
    engine::Quaternion rotation;
    float length = 0.0f;
};

/// The week's coming battles on the world map: an arrow from the attacking team's region to the
/// region it attacks, or an airborne marker on a target the attacker does not border. Two arrows
/// between the same pair stand side by side; arrows over the sea links stretch the whole way.
/// Arrow objects are pooled and reused in order.
class AttackArrows {
public:
    float arrowAtkScale = 0.4f;
    float airBornScale = 0.6f;
    float spaceX = 4.0f;
    float widthScale = 1.0f;
    float heightScale = 1.0f;
    /// Element 0 for the player's team's attack, element 1 for any other.
    std::array<std::shared_ptr<engine::Sprite>, 2> atkArrowSprite;
    std::array<std::shared_ptr<engine::Sprite>, 2> airBornSprite;
    std::map<std::int32_t, Meridane::RegionData> mountPoints;
    std::map<std::int32_t, engine::Ref<engine::GameObject>> fightGoDic;
    std::vector<engine::Ref<engine::GameObject>> fightGoPool;

    /// Lays out an arrow or marker for each entry (target, source; source 0 airborne) on the
    /// parent, own attacks by the list of the player's team's targets; hides pooled ones left over.
    void InitATK(engine::Transform& parent, const std::map<std::int32_t, std::int32_t>& path,
                 const std::vector<std::int32_t>& own);
    /// The regions that attack and are attacked.
    static std::vector<std::int32_t> EachFightFiltrate(const std::map<std::int32_t, std::int32_t>& path);
    AtkGeometry GetATKPos(std::int32_t source, std::int32_t target, bool twoWay) const;
    float AtkScale(bool airborne) const { return airborne ? airBornScale : arrowAtkScale; }
    float GetArrowATKHigh(const std::string& name, float length) const;
    /// Whether "a:b" names one of the arrows over the sea, either way.
    static bool IsCrossSea(const std::string& name);
    static engine::Vector2 Perpendicular(engine::Vector2 v);

private:
    engine::GameObject& CreateATKGo(engine::Transform& parent, std::int32_t source, std::int32_t target, bool own,
                                    bool twoWay);
};

} // namespace Zarn
