/*
 * Keeps the graphics and frame-rate choices in the preferences and passes them on to the engine
 * and to the game's own effects. An overall level can be spread over the single settings by
 * ApplyQualityLevel, and each setting can also be changed by itself. SetQualityLevel first lets
 * LimitToDevice lower what the device cannot bear, then hands the stored values to their setters.
 * The overall level, the resolution and the effect switch are read through caches in which -1
 * means not read yet.
 */
#include "game/battle/effects/quality_controller.h"

#include "engine/base/log.h"
#include "engine/device/device_info.h"
#include "engine/device/preferences.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_context.h"
#include "game/battle/world/animal_controller.h"
#include "game/battle/world/color_grading_effect.h"
#include "game/battle/world/lens_flare_control.h"
#include "game/startup/scenes/app_settings.h"

#include <string>
#include <string_view>

namespace Zarn {

using engine::Preferences;
using engine::QualitySettings;

namespace {

constexpr const char* kQualityLevel = "QualityLevel";
constexpr const char* kAntiAliasing = "AntiAliasing";
constexpr const char* kResolution = "Resolution";
constexpr const char* kTextureLimit = "TextureLimit";
constexpr const char* kShadowQuality = "ShadowQuality";
constexpr const char* kAnisotropic = "AnisotropicFilteringEnable";
constexpr const char* kColorGrading = "ColorGradingEnable";
constexpr const char* kEffectEnable = "EffectEnable";
constexpr const char* kMemory = "systemMemorySize";
constexpr int kDefaultLevel = static_cast<int>(QualityLevel::Medium);

// Clamps to the three table entries, because a level may be a stored number cast without a check:
// a stored 7 gives 2, a stored -1 gives 0.
std::size_t Index(QualityLevel level) {
    const int i = static_cast<int>(level);
    return static_cast<std::size_t>(i < 0 ? 0 : i > 2 ? 2 : i);
}

const char* Name(QualityLevel level) {
    switch (level) {
    case QualityLevel::High:
        return "High";
    case QualityLevel::Medium:
        return "Medium";
    case QualityLevel::Low:
        return "Low";
    }
    return "Medium";
}

// A key that was never written reads as Medium.
QualityLevel Stored(const char* key) {
    return static_cast<QualityLevel>(Preferences::GetInt(key, kDefaultLevel));
}

void Store(const char* key, int value) {
    Preferences::SetInt(key, value);
    engine::Log::Info(std::string(key) + " : " + std::to_string(value));
}

} // namespace

// A value in the preferences wins over what the device reports. With neither, the answer is 0,
// which reads as too little memory for the high level.
int QualityController::SystemMemorySize() {
    if (Preferences::HasKey(kMemory))
        return Preferences::GetInt(kMemory);
    for (const auto& [name, value] : engine::DeviceInfo::SystemProperties()) {
        if (name == kMemory)
            return std::stoi(value);
    }
    return 0;
}

// Makes the next getters read the preferences again, as is needed once those have been changed
// other than through the setters here. It applies nothing by itself.
void QualityController::ResetCache() {
    _cachedQualityLevel = _cachedEffectEnable = _cachedResolution = -1;
}

QualityLevel QualityController::QualityLevel() {
    if (_cachedQualityLevel < 0)
        _cachedQualityLevel = Preferences::GetInt(kQualityLevel, kDefaultLevel);
    return static_cast<Zarn::QualityLevel>(_cachedQualityLevel);
}

// Changes the overall level alone: the single settings stay as they are, and writing to storage is
// left to Save.
void QualityController::SetQualityLevelValue(Zarn::QualityLevel level) {
    _cachedQualityLevel = static_cast<int>(level);
    Preferences::SetInt(kQualityLevel, _cachedQualityLevel);
}

// High is the only level that can be refused, so Medium is a valid fallback on every device.
bool QualityController::IsSupportQualityLevel(Zarn::QualityLevel level) {
    if (level != QualityLevel::High)
        return true;
    // Drawn in software, a battle at the high level runs at under 30 frames a second.
    if (const engine::RenderContext* context = engine::RenderContext::Current(); context && context->DrawsInSoftware())
        return false;
    return SystemMemorySize() >= kHighMemoryMegabytes;
}

void QualityController::ApplyQualityLevel(Zarn::QualityLevel level) {
    // Choosing the level already in force does nothing, which keeps settings changed one by one:
    // with Medium overall and shadows raised to High, applying Medium again leaves the shadows at
    // High.
    if (level == QualityLevel())
        return;
    SetQualityLevelValue(level);
    // Medium keeps anisotropic filtering and effects but drops colour grading; High turns all
    // three on and Low all three off.
    SetAnisotropicFilteringEnable(level != QualityLevel::Low);
    SetColorGradingEnable(level == QualityLevel::High);
    SetEffectEnable(level != QualityLevel::Low);
    SetAntiAliasing(level);
    SetTextureLimit(level);
    SetShadow(level);
    SetResolution(level);
    Save();
}

// Lowers only what stands at High, one setting at a time, so a player's own Medium and Low choices
// survive.
void QualityController::LimitToDevice() {
    if (IsSupportQualityLevel(QualityLevel::High))
        return;
    // Goes through SetQualityLevelValue because ApplyQualityLevel would overwrite every single
    // setting with the Medium ones.
    if (QualityLevel() == QualityLevel::High)
        SetQualityLevelValue(QualityLevel::Medium);
    if (AntiAliasing() == QualityLevel::High)
        SetAntiAliasing(QualityLevel::Medium);
    if (Resolution() == QualityLevel::High)
        SetResolution(QualityLevel::Medium);
    if (TextureLimit() == QualityLevel::High)
        SetTextureLimit(QualityLevel::Medium);
    if (Shadow() == QualityLevel::High)
        SetShadow(QualityLevel::Medium);
}

void QualityController::SetQualityLevel() {
    // Has to come first, so that the getters below already return the lowered values.
    LimitToDevice();
    engine::Log::Info(std::string("QualityLevel : ") + Name(QualityLevel()));
    SetAntiAliasing(AntiAliasing());
    SetResolution(Resolution());
    SetAnisotropicFilteringEnable(AnisotropicFilteringEnable());
    SetTextureLimit(TextureLimit());
    SetShadow(Shadow());
}

Zarn::QualityLevel QualityController::AntiAliasing() {
    return Stored(kAntiAliasing);
}

// Stores the level as given, but the engine receives the table's value for it, picked through the
// clamped index.
void QualityController::SetAntiAliasing(Zarn::QualityLevel level) {
    Store(kAntiAliasing, static_cast<int>(level));
    QualitySettings::antiAliasing = AntiAliasScale[Index(level)];
}

Zarn::QualityLevel QualityController::Resolution() {
    if (_cachedResolution < 0)
        _cachedResolution = Preferences::GetInt(kResolution, kDefaultLevel);
    return static_cast<Zarn::QualityLevel>(_cachedResolution);
}

void QualityController::SetResolution(Zarn::QualityLevel level) {
    // Compares with the cache and not with the preferences. An unread cache of -1 matches no
    // level, so the first call then goes through.
    if (static_cast<int>(level) == _cachedResolution)
        return;
    _cachedResolution = static_cast<int>(level);
    Store(kResolution, _cachedResolution);
    // The application settings draw at this share of the screen; without them (tools, tests)
    // the engine's scale is set at once.
    if (AppSettings::Exist())
        AppSettings::SetResolution(ResolutionScale[Index(level)]);
    else
        QualitySettings::resolutionScale = ResolutionScale[Index(level)];
}

Zarn::QualityLevel QualityController::TextureLimit() {
    return Stored(kTextureLimit);
}

void QualityController::SetTextureLimit(Zarn::QualityLevel level) {
    Store(kTextureLimit, static_cast<int>(level));
    QualitySettings::masterTextureLimit = TextureLimitScale[Index(level)];
}

Zarn::QualityLevel QualityController::Shadow() {
    return Stored(kShadowQuality);
}

void QualityController::SetShadow(Zarn::QualityLevel level) {
    Store(kShadowQuality, static_cast<int>(level));
    switch (level) {
    case QualityLevel::High:
        QualitySettings::shadows = engine::ShadowQuality::All;
        QualitySettings::shadowResolution = engine::ShadowResolution::High;
        break;
    case QualityLevel::Medium:
        QualitySettings::shadows = engine::ShadowQuality::HardOnly;
        QualitySettings::shadowResolution = engine::ShadowResolution::Medium;
        break;
    case QualityLevel::Low:
        // Low names no shadow resolution, since none is used while shadows are off; the last one
        // set stays in place.
        QualitySettings::shadows = engine::ShadowQuality::Disable;
        break;
    }
    QualitySettings::shadowDistance = ShadowDistanceScale[Index(level)];
}

// Counts as on until it has been stored, and any number but 0 means on.
bool QualityController::AnisotropicFilteringEnable() {
    return Preferences::GetInt(kAnisotropic, 1) != 0;
}

void QualityController::SetAnisotropicFilteringEnable(bool enable) {
    Store(kAnisotropic, enable ? 1 : 0);
    QualitySettings::anisotropicFiltering = enable;
}

bool QualityController::ColorGradingEnable() {
    return Preferences::GetInt(kColorGrading, 1) != 0;
}

void QualityController::SetColorGradingEnable(bool enable) {
    Store(kColorGrading, enable ? 1 : 0);
    // Colour grading has no engine setting here, so the effects themselves are switched.
    ColorGradingEffect::SetAllEnabled(enable);
}

bool QualityController::EffectEnable() {
    if (_cachedEffectEnable < 0)
        _cachedEffectEnable = Preferences::GetInt(kEffectEnable, 1);
    return _cachedEffectEnable != 0;
}

void QualityController::SetEffectEnable(bool enable) {
    // The cache changes together with the preference, so that EffectEnable gives the new answer at
    // once. Lens flares and animals are then told directly.
    _cachedEffectEnable = enable ? 1 : 0;
    Store(kEffectEnable, _cachedEffectEnable);
    LensFlareControl::SetAllEnabled(enable);
    AnimalController::SetAllEnabled(enable);
}

void QualityController::Save() {
    Preferences::Save();
}

Zarn::FPSQuality FPSController::FPSQuality() {
    // Falls back to the setting in force when nothing has been stored.
    return static_cast<Zarn::FPSQuality>(Preferences::GetInt(Key, _fpsQuality));
}

int FPSController::TargetFrameRate(Zarn::FPSQuality level) {
    switch (level) {
    case FPSQuality::FPS_30:
        return 30;
    case FPSQuality::FPS_60:
        return 60;
    case FPSQuality::Unlimited:
        // Unlimited still has a ceiling, of 120 frames a second.
        return 120;
    }
    // Reached when the level, cast from a stored number, matches none of the cases.
    return 60;
}

// Saves to storage at once, unlike the setters of QualityController, which wait for Save. It does
// not compare with the present setting; SetFPSQuality does that before calling.
void FPSController::Apply(Zarn::FPSQuality level) {
    Preferences::SetInt(Key, static_cast<int>(level));
    Preferences::Save();
    _fpsQuality = static_cast<int>(level);
    QualitySettings::targetFrameRate = TargetFrameRate(level);
    switch (level) {
    case FPSQuality::FPS_60:
        engine::Log::Info("SetFPS60");
        break;
    case FPSQuality::Unlimited:
        engine::Log::Info("SetFPS Unlimit");
        break;
    case FPSQuality::FPS_30:
        engine::Log::Info("SetFPS30");
        break;
    }
}

void FPSController::SetFPSQuality(Zarn::FPSQuality level) {
    if (static_cast<int>(level) == _fpsQuality)
        return;
    Apply(level);
}

// With nothing stored, 60 is taken; as it differs from the setting at the start, it is applied and
// stored on that first run.
void FPSController::SetUp() {
    // A stored 30 is the setting in force from the start, so it leaves the engine's own frame rate.
    SetFPSQuality(static_cast<Zarn::FPSQuality>(Preferences::GetInt(Key, static_cast<int>(FPSQuality::FPS_60))));
}

void FPSController::SetFPS30() {
    SetFPSQuality(FPSQuality::FPS_30);
}

void FPSController::SetFPS60() {
    SetFPSQuality(FPSQuality::FPS_60);
}

void FPSController::SetFPSUnlimit() {
    SetFPSQuality(FPSQuality::Unlimited);
}

} // namespace Zarn
