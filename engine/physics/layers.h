#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The 32 named layers that renderers and colliders sit on, and which layers' colliders meet.
/// The first few are the engine's own; the game names the rest when it starts.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    /// Ray casts skip this layer unless their mask names it.
    static constexpr int kIgnoreRaycast = 2;
    /// Every layer but the ignore-raycast one.
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);
    static constexpr int kAllLayers = -1;

    /// The layer of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; empty when it has none or is out of range.
    static std::string LayerToName(int layer);
    /// Names a layer; throws ArgumentError outside 0..31.
    static void SetLayerName(int layer, std::string name);
    /// The mask of the named layers that exist.
    static int GetMask(std::initializer_list<std::string_view> names);

    /// Whether colliders of the two layers pass through each other unnoticed (triggers
    /// included). All layers meet unless told otherwise.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Layers whose colliders meet a collider of this layer.
    static int CollisionMask(int layer);
};

} // namespace engine
