#pragma once

namespace Zarn {

/// The layers the game adds to the engine's own: what planes, weapons, ground, trails and the
/// HUD sit on. The launch names them before anything reads a layer by name.
class ProjectLayers {
public:
    static constexpr int kGUI = 8;
    static constexpr int kWeapon = 9;
    static constexpr int kFightUnit = 10;
    static constexpr int kTerrain = 11;
    static constexpr int kTrail = 12;
    /// The heat haze behind engine flames: drawn only into the haze mask, never by a camera's own pass.
    static constexpr int kFlame = 13;
    /// The territory war's world map and its camera.
    static constexpr int kWorldMap = 14;

    static void Apply();
};

} // namespace Zarn
