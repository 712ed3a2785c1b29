#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zarn {

/// The battle's explosions, splashes, hit flashes, debris and missile smoke, made as particle
/// effects under a parent that keeps them inactive, as the pools copy from them. Each is a
/// soft-edged particle burst (or, for the smoke, a trail that thickens and fades) tuned to its
/// kind, with the effect control the pools read already set. Names are the pool templates'.
class BattleEffectTemplates {
public:
    /// The template of that name, or null for a name that is no battle effect.
    static engine::GameObject* Make(const std::string& name, engine::Transform& parent);
    /// Gives the object the missile smoke trail: a world-space trail that grows and fades over
    /// two seconds. The particle system and its renderer are added when the object lacks them.
    static void StyleMissileSmoke(engine::GameObject& object);
    /// Gives the object, which sits on a missile's tail, the missile's exhaust: a short bright
    /// flame pointing back.
    static void StyleExhaust(engine::GameObject& flame);
};

} // namespace Zarn
