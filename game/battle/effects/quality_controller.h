#pragma once

#include "game/battle/effects/quality_level.h"

#include <array>
#include <cstdint>

namespace Zarn {

/// The three graphics quality levels and what each switches: the render resolution, the texture
/// steps dropped, shadows, anisotropic filtering, colour grading and the costly effects (lens
/// flares, flare layers, ambient animals). Each setting is kept on the device under its own key
/// and applied the moment it is written. `High` needs a device with more than 2000 MB of memory.
class QualityController {
public:
    static constexpr std::array<float, 3> ResolutionScale{1.0f, 0.85f, 0.7f};
    static constexpr std::array<int, 3> AntiAliasScale{0, 0, 0};
    static constexpr std::array<int, 3> TextureLimitScale{0, 1, 2};
    static constexpr std::array<float, 3> ShadowDistanceScale{100.0f, 50.0f, 0.0f};
    static constexpr int kHighMemoryMegabytes = 2001;

    static Zarn::QualityLevel QualityLevel();
    static void SetQualityLevelValue(Zarn::QualityLevel level);
    /// Every level but `High`, which needs more than 2000 MB and a graphics chip (not a driver
    /// that draws in software).
    static bool IsSupportQualityLevel(Zarn::QualityLevel level);
    static bool IsSupportQualityLevel(std::int32_t level) {
        return IsSupportQualityLevel(static_cast<Zarn::QualityLevel>(level));
    }
    /// Rewrites each stored level that the device does not support as `Medium`, applying it.
    static void LimitToDevice();
    /// Switches every setting to a level; nothing at all when it is the current one.
    static void ApplyQualityLevel(Zarn::QualityLevel level);
    /// Applies the stored settings again, limited to what the device supports.
    static void SetQualityLevel();

    static Zarn::QualityLevel AntiAliasing();
    static void SetAntiAliasing(Zarn::QualityLevel level);
    static Zarn::QualityLevel Resolution();
    static void SetResolution(Zarn::QualityLevel level);
    static Zarn::QualityLevel TextureLimit();
    static void SetTextureLimit(Zarn::QualityLevel level);
    static Zarn::QualityLevel Shadow();
    static void SetShadow(Zarn::QualityLevel level);
    static bool AnisotropicFilteringEnable();
    static void SetAnisotropicFilteringEnable(bool enable);
    static bool ColorGradingEnable();
    static void SetColorGradingEnable(bool enable);
    static bool EffectEnable();
    static void SetEffectEnable(bool enable);
    static void Save();

    /// The device's memory in megabytes, or the stored "systemMemorySize" where one is set.
    static int SystemMemorySize();
    /// Forgets the cached values, so that the store is read again (after the store changed).
    static void ResetCache();

private:
    static inline std::int32_t _cachedQualityLevel = -1;
    static inline std::int32_t _cachedEffectEnable = -1;
    static inline std::int32_t _cachedResolution = -1;
};

/// The target frame rate the player chose, kept on the device: 30, 60, or 120 for "unlimited".
class FPSController {
public:
    static constexpr const char* Key = "FPSQuality";

    static Zarn::FPSQuality FPSQuality();
    /// Applies the stored choice at start-up (60 when there is none); a stored 30 changes nothing.
    static void SetUp();
    static void SetFPSQuality(Zarn::FPSQuality level);
    static void SetFPSQuality(std::int32_t level) { SetFPSQuality(static_cast<Zarn::FPSQuality>(level)); }
    static void SetFPS30();
    static void SetFPS60();
    static void SetFPSUnlimit();
    /// The frame rate that a choice aims at.
    static int TargetFrameRate(Zarn::FPSQuality level);

private:
    static void Apply(Zarn::FPSQuality level);

    static inline std::int32_t _fpsQuality = 0;
};

} // namespace Zarn
