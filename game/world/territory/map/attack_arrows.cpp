/*
 * Turns the list of attacks into placed, turned and stretched sprites on the world map. InitATK
 * walks the path and has CreateATKGo make or reuse one object per entry, which in turn asks
 * GetATKPos for the geometry between the two regions' mount points. The number of entries in
 * fightGoDic doubles as the next free slot in the pool, so the dictionary must be cleared before
 * each layout. Positions stay in unstretched map units until the object is placed, while lengths
 * and angles are measured with the map's stretch applied.
 */
#include "game/world/territory/map/attack_arrows.h"

#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/sprite.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Zarn {

namespace {

// The region pairs whose arrows cross the sea; each stretches over the whole distance.
constexpr std::pair<std::int32_t, std::int32_t> kCrossSea[] = {
    {1005, 1011}, {1006, 1026}, {1007, 1023}, {1020, 1067}, {1039, 1057}, {1051, 1052}, {1051, 1070},
    {2007, 2021}, {2007, 2061}, {2017, 2031}, {2020, 2039}, {2031, 2046}, {2039, 2069}, {2049, 2070},
    {3021, 3059}, {3047, 3060}, {3061, 3067}, {1502, 1301}, {1505, 1302}, {1201, 1405}, {1523, 1417},
    {2404, 2503}, {2401, 2505}, {2417, 2203}, {2523, 2521}, {2416, 2521},
};

constexpr int kArrowOrder = 34;
constexpr int kAirborneOrder = 35;

// Puts a picture of the art on a world sprite; none leaves the renderer as it was.
void Apply(engine::SpriteRenderer& renderer, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite || !sprite->GetTexture())
        return;
    renderer.sprite = sprite->GetTexture();
    // The picture's rectangle comes as two corners and the renderer wants a corner and a size:
    // (0.25, 0.5, 0.75, 1.0) becomes (0.25, 0.5, 0.5, 0.5).
    const engine::Vector4 uv = sprite->OuterUV();
    renderer.uvRect = {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y};
}

} // namespace

bool AttackArrows::IsCrossSea(const std::string& name) {
    // Built on the first call and kept. The "source:target" form must match the object name that
    // CreateATKGo composes, or no arrow would be found here.
    static const std::set<std::string> names = [] {
        std::set<std::string> all;
        for (const auto& [a, b] : kCrossSea) {
            all.insert(std::to_string(a) + ":" + std::to_string(b));
            all.insert(std::to_string(b) + ":" + std::to_string(a));
        }
        return all;
    }();
    return names.contains(name);
}

// Gives a unit vector at right angles to v, such as (-0.8, 0.6) for (3, 4). Its y is never
// negative and the opposite vector (-3, -4) gives the same answer, which GetATKPos relies on to
// part two opposing arrows. A vertical v is handled apart because the slope divides by x.
engine::Vector2 AttackArrows::Perpendicular(engine::Vector2 v) {
    if (v.x == 0.0f)
        return {1.0f, 0.0f};
    const engine::Vector2 p{-v.y / v.x, 1.0f};
    const float m = std::sqrt(p.x * p.x + p.y * p.y);
    return {p.x / m, p.y / m};
}

// Gathers all sources first, then keeps the targets found among them, in ascending order. With
// 1005 attacking 1011 and 1011 attacking 1005, both ids come back.
std::vector<std::int32_t> AttackArrows::EachFightFiltrate(const std::map<std::int32_t, std::int32_t>& path) {
    std::set<std::int32_t> sources;
    for (const auto& [target, source] : path)
        sources.insert(source);
    std::vector<std::int32_t> both;
    for (const auto& [target, source] : path) {
        if (sources.contains(target))
            both.push_back(target);
    }
    return both;
}

float AttackArrows::GetArrowATKHigh(const std::string& name, float length) const {
    // The object is later scaled by arrowAtkScale, so dividing by it here makes a sea arrow span
    // the full distance: at scale 0.4 a length of 2 asks for a height of 5, drawn as 2. Other
    // arrows have one fixed height.
    return IsCrossSea(name) ? length / arrowAtkScale : 3.0f;
}

AtkGeometry AttackArrows::GetATKPos(std::int32_t source, std::int32_t target, bool twoWay) const {
    AtkGeometry out;
    out.rotation = engine::Quaternion::Identity();
    engine::Vector2 end, start;
    const auto targetPoints = mountPoints.find(target);
    if (targetPoints != mountPoints.end()) {
        // An airborne attack has no starting region, so the marker's own mount point is the whole
        // answer; turn and length keep their defaults.
        if (source == 0) {
            if (const Meridane::MPData* airborne = targetPoints->second.GetAirborneMP())
                out.position = airborne->engine2DLocation;
            else
                engine::Log::Info(std::to_string(target));
            return out;
        }
        if (const Meridane::MPData* sign = targetPoints->second.GetAttackSignMP(source))
            end = sign->engine2DLocation;
        else
            engine::Log::Info("攻击终止领土:" + std::to_string(target) + "少了" + std::to_string(source));
    } else if (source == 0) {
        return out;
    }
    const auto sourcePoints = mountPoints.find(source);
    if (sourcePoints == mountPoints.end())
        return out;
    if (const Meridane::MPData* sign = sourcePoints->second.GetAttackSignMP(target))
        start = sign->engine2DLocation;
    else
        engine::Log::Info("攻击起始领土:" + std::to_string(source) + "少了" + std::to_string(target));
    out.position = {(end.x + start.x) / 2.0f, (end.y + start.y) / 2.0f};
    const engine::Vector2 v{(end.x - start.x) * widthScale, (end.y - start.y) * heightScale};
    out.length = std::sqrt(v.x * v.x + v.y * v.y);
    // The unsigned angle between v and the up vector turns the sprite's up onto v.
    const float norm = out.length;
    // Rounding can push the quotient just past 1, where acos gives no number, hence the clamp; a
    // vector of almost no length gets angle 0 instead of a division by zero.
    const float angle = norm < 1e-15f ? 0.0f : std::acos(std::clamp(v.y / norm, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
    // acos gives 0 to 180 degrees without a side, so the sign of x picks the axis: v = (1, 0)
    // gives 90 degrees about -z, which turns up to the right.
    out.rotation =
        engine::Quaternion::AngleAxis(angle, v.x >= 0.0f ? engine::Vector3{0, 0, -1} : engine::Vector3{0, 0, 1});
    if (twoWay) {
        const engine::Vector2 p = Perpendicular(v);
        // Opposing arrows share the same perpendicular, so comparing the ids sends them to
        // opposite sides. The shift is divided by the stretch because placing multiplies it back:
        // with spaceX 4 and widthScale 2, a perpendicular of (1, 0) adds 2 here and 4 on screen.
        const float sign = source > target ? 1.0f : -1.0f;
        out.position.x += p.x * spaceX / widthScale * sign;
        out.position.y += p.y * spaceX / heightScale * sign;
    }
    return out;
}

engine::GameObject& AttackArrows::CreateATKGo(engine::Transform& parent, std::int32_t source, std::int32_t target,
                                              bool own, bool twoWay) {
    const std::size_t i = fightGoDic.size();
    const AtkGeometry geometry = GetATKPos(source, target, twoWay);
    const std::string name = std::to_string(source) + ":" + std::to_string(target);
    engine::GameObject* object = nullptr;
    // InitATK has dropped dead pool entries, so a slot that cannot be reused lies just past the
    // end and the new object is appended at exactly index i.
    if (i < fightGoPool.size() && fightGoPool[i].Get() != nullptr) {
        object = fightGoPool[i].Get();
        object->SetName(name);
    } else {
        object = &engine::GameObject::Create(name, &parent);
        object->AddComponent<engine::SpriteRenderer>();
        fightGoPool.emplace_back(object);
    }
    engine::Transform& t = object->GetTransform();
    t.SetParent(&parent, false);
    const float s = AtkScale(source == 0);
    t.SetLocalScale({s, s, s});
    auto* sprite = object->GetComponent<engine::SpriteRenderer>();
    if (source != 0) {
        Apply(*sprite, atkArrowSprite[own ? 0 : 1]);
        sprite->drawMode = engine::SpriteDrawMode::Sliced;
        t.SetLocalRotation(geometry.rotation);
        sprite->size = {sprite->size.x, GetArrowATKHigh(name, geometry.length)};
        sprite->sortingOrder = kArrowOrder;
    } else {
        Apply(*sprite, airBornSprite[own ? 0 : 1]);
        sprite->drawMode = engine::SpriteDrawMode::Simple;
        sprite->sortingOrder = kAirborneOrder;
        // A pooled object may have been an arrow in the last layout, so its old turn is cleared
        // here.
        t.SetRotation(engine::Quaternion::Identity());
    }
    // Placed at the map-plane point scaled by the map's stretch, as the markers are.
    t.SetLocalPosition({geometry.position.x * widthScale, geometry.position.y * heightScale, 0.0f});
    // Joins both ids into one key: 1005 attacking 1011 gives 10051011, an airborne attack on 1011
    // just 1011. Keys stay distinct while targets are below 10000, and they must, since a repeated
    // key would not advance the next pool slot.
    fightGoDic[source * 10000 + target] = object;
    object->SetActive(true);
    return *object;
}

void AttackArrows::InitATK(engine::Transform& parent, const std::map<std::int32_t, std::int32_t>& path,
                           const std::vector<std::int32_t>& own) {
    fightGoDic.clear();
    // Objects destroyed since the last layout go before slots are counted, which also lets the
    // hiding loop below use each pointer without a null test.
    std::erase_if(fightGoPool, [](const engine::Ref<engine::GameObject>& object) { return object.Get() == nullptr; });
    const std::vector<std::int32_t> twoWay = EachFightFiltrate(path);
    for (const auto& [target, source] : path) {
        const bool mine = std::find(own.begin(), own.end(), target) != own.end();
        const bool both = std::find(twoWay.begin(), twoWay.end(), target) != twoWay.end();
        CreateATKGo(parent, source, target, mine, both);
    }
    for (std::size_t i = path.size(); i < fightGoPool.size(); ++i)
        fightGoPool[i].Get()->SetActive(false);
}

} // namespace Zarn
