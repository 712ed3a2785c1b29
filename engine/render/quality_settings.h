#pragma once

namespace engine {

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High };

/// The device-wide rendering settings that the graphics quality levels switch. Resolution
/// scale, texture limit and anisotropic filtering take effect on the next frame or upload.
/// PENDING(render): shadows are kept as settings; shadow maps are not drawn yet.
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
};

} // namespace engine
