#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High };

/// The device-wide rendering settings that the graphics quality levels switch. Resolution
/// scale, texture limit and anisotropic filtering take effect on the next frame or upload.
/// The shadow settings are kept for the quality levels that set them; lights cast no shadow maps
/// in this renderer.
struct QualitySettings {
    /// Fraction of the window's pixel size at which cameras that draw to the screen render.
    static inline float resolutionScale = 1.0f;
    /// Multisample count; 0 is off.
    static inline int antiAliasing = 0;
    /// Number of top mip levels dropped from mipmapped textures.
    static inline int masterTextureLimit = 0;
    static inline bool anisotropicFiltering = true;
    static inline ShadowQuality shadows = ShadowQuality::All;
    static inline ShadowResolution shadowResolution = ShadowResolution::Medium;
    static inline float shadowDistance = 100.0f;
    /// Frames per second the frame loop aims at; -1 lets it run free.
    static inline int targetFrameRate = -1;

    /// The named rendering levels. The last one is the game's own profile, which its quality
    /// controller tunes setting by setting; selecting a level records it and switches nothing.
    static constexpr std::array<std::string_view, 7> kLevelNames{"Minimal",  "Economy",   "Basic",    "Standard",
                                                                 "Detailed", "Cinematic", "Cloudwing"};
    static inline int level = static_cast<int>(kLevelNames.size()) - 1;

    /// Selects a level, clamped to the named ones.
    static void SelectLevel(int index) { level = std::clamp(index, 0, static_cast<int>(kLevelNames.size()) - 1); }
    static std::string_view LevelName() { return kLevelNames[static_cast<std::size_t>(level)]; }
};

} // namespace engine
