#pragma once

#include <cstdint>

/// The game's rendering and physics layers and their masks, looked up by name in the engine's
/// layer table once, on first use. A name the table lacks gives the layer -1, whose mask (the
/// shift taken modulo 32) is bit 31.
class LayerMgr {
public:
    struct Values {
        std::int32_t Layer_GUI;
        std::int32_t Layer_UI;
        std::int32_t Layer_Weapon;
        std::int32_t Layer_FightUnit;
        std::int32_t Layer_Terrain;
        std::int32_t Layer_Water;
        std::int32_t Layer_Trail;
        std::int32_t LayerMask_GUI;
        std::int32_t LayerMask_UI;
        std::int32_t LayerMask_Terrain;
        std::int32_t LayerMask_Water;
        std::int32_t LayerMask_Trail;
        std::int32_t LayerMask_AllUI;
    };

    static std::int32_t Layer_GUI() { return Get().Layer_GUI; }
    static std::int32_t Layer_UI() { return Get().Layer_UI; }
    static std::int32_t Layer_Weapon() { return Get().Layer_Weapon; }
    static std::int32_t Layer_FightUnit() { return Get().Layer_FightUnit; }
    static std::int32_t Layer_Terrain() { return Get().Layer_Terrain; }
    static std::int32_t Layer_Water() { return Get().Layer_Water; }
    static std::int32_t Layer_Trail() { return Get().Layer_Trail; }
    static std::int32_t LayerMask_GUI() { return Get().LayerMask_GUI; }
    static std::int32_t LayerMask_UI() { return Get().LayerMask_UI; }
    static std::int32_t LayerMask_Terrain() { return Get().LayerMask_Terrain; }
    static std::int32_t LayerMask_Water() { return Get().LayerMask_Water; }
    static std::int32_t LayerMask_Trail() { return Get().LayerMask_Trail; }
    static std::int32_t LayerMask_AllUI() { return Get().LayerMask_AllUI; }

    /// The values as the layer table holds them now.
    static Values Lookup();

private:
    static const Values& Get();
};
