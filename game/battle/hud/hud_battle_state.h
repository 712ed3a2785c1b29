#pragma once

#include <string_view>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Zarn {

class PlayerPlaneAction;
class UnitManager;

/// What the HUD asks of the battle around it: whether it is over, whether the entry animation
/// plays, which camera shows it, where the local player flies, and the interface sounds. The
/// HUD's widgets each ask here, so the answers have one place.
class HudBattleState {
public:
    static bool IsGameOver();
    static bool IsFinished();
    static bool EnterAnimPlaying();
    static bool EnterAnimWasPlayedOnce();
    /// The live battle camera, asked anew every frame so that a camera switch reaches the HUD.
    static engine::Camera* CurrentCamera();
    /// The local player's plane, found in the scene; null when none flies.
    static PlayerPlaneAction* PlayerPlane();
    static bool PlayerAlive();
    /// The local player's plane object, the source of the radar's directions.
    static engine::Transform* PlayerRoot();
    /// Whether a unit is an objective of the mission: a balloon bomb in the balloon battle, a
    /// flagged unit in the sweep, drone and air-raid campaigns.
    static bool IsFlagTarget(const UnitManager* unit);
    static void PlayUIClip(std::string_view clipId);
};

} // namespace Zarn
