#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/effects/quality_level.h"

#include <array>

namespace Zarn {

class AppSettings;

/// Measures the battle's frame rate while the player lets the game choose its graphics quality.
/// A timed count offers a lower quality on "AutoSwitchQualityPage" when a minute of the battle
/// ran too slow; a silent count, in the first tutorial battle, picks the quality and the frame
/// rate itself when the battle scene ends. It lives on the battle scene's root object.
class FPSMonitor : public engine::Component {
public:
    /// The frame rates the choices turn on: good enough for 60, for high quality, for anything.
    static constexpr std::array<int, 3> FPS{29, 28, 10};
    /// Game seconds a timed count lasts.
    float MinitorDuration = 60.0f;

    void StartCount();
    /// `StartCount` after `delay` seconds of game time.
    void StartCount(float delay);
    void SlienceCount();
    bool Counting() const { return IsEnabled(); }
    /// The lower level a timed count at `level` that averaged `average` frames a second offers,
    /// or `level` itself when it offers none.
    static QualityLevel Offer(QualityLevel level, float average);
    bool Silent() const { return _slienceCount; }
    float Average() const { return _totalFrame > 0.0f ? _totalFPS / _totalFrame : 0.0f; }

protected:
    void OnObjectCreated() override;
    void OnLateFrame() override;
    void OnObjectDestroyed() override;

private:
    void StopCount();
    /// The silent count's choice of quality and frame rate.
    void ApplySilentResult();

    engine::Ref<AppSettings> _appSettings;
    float _totalFPS = 0.0f;
    float _totalFrame = 0.0f;
    float _startCountTime = 0.0f;
    bool _slienceCount = false;
};

} // namespace Zarn
