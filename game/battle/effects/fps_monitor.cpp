/*
 * Averages the frame rate readings of AppSettings over the late frames for which it is enabled,
 * then turns the average into a quality choice. A timed count stops itself once its duration is
 * over and opens a page when a lower level fits. A silent count has no time limit and applies its
 * result when the object is destroyed. Both share the same totals, so starting either one discards
 * what was gathered before.
 */
#include "game/battle/effects/fps_monitor.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/battle/effects/quality_controller.h"
#include "game/battle/modes/battle_context.h"
#include "game/startup/scenes/app_settings.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace Zarn {

namespace {

float Now() {
    return static_cast<float>(engine::Time::GameTime());
}

} // namespace

void FPSMonitor::OnObjectCreated() {
    if (AppSettings::Exist())
        _appSettings = AppSettings::Inst();
    // Being enabled means counting, so the component stays off until a count starts.
    SetEnabled(false);
}

void FPSMonitor::StartCount() {
    engine::Log::Info("StartCount");
    _totalFPS = 0.0f;
    _totalFrame = 0.0f;
    SetEnabled(true);
    _startCountTime = Now();
}

void FPSMonitor::StartCount(float delay) {
    engine::Log::Info(engine::Format("StartCountDelay : {0}", delay));
    Invoke("StartCount", delay, [this] { StartCount(); });
}

void FPSMonitor::SlienceCount() {
    _slienceCount = true;
    _totalFPS = 0.0f;
    _totalFrame = 0.0f;
    SetEnabled(true);
    _startCountTime = Now();
}

void FPSMonitor::OnLateFrame() {
    // Closing the game stops the sampling but keeps the totals, which a silent count still uses on
    // destruction.
    if (BattleContext::IsGameClosed()) {
        SetEnabled(false);
        return;
    }
    if (const AppSettings* settings = _appSettings.Get())
        _totalFPS += settings->FPS();
    _totalFrame += 1.0f;
    if (!_slienceCount && Now() - _startCountTime >= MinitorDuration)
        StopCount();
}

void FPSMonitor::StopCount() {
    SetEnabled(false);
    const float average = Average();
    engine::Log::Info(engine::Format("计时平均帧数 : {0}", average));
    const QualityLevel level = QualityController::QualityLevel();
    const QualityLevel target = Offer(level, average);
    if (target == level)
        return;
    ZarnGUI::PageParam param;
    param.Set("TargetQualityLevel", static_cast<int>(target));
    ZarnGUI::PageMgr::ShowTipPage("AutoSwitchQualityPage", &param);
}

QualityLevel FPSMonitor::Offer(QualityLevel level, float average) {
    // An offer goes down one level at most: High averaging 5 becomes Medium. The limits differ at
    // the edge: High at exactly 28 is lowered, Medium at exactly 10 is not.
    if (level == QualityLevel::High && average <= static_cast<float>(FPS[1]))
        return QualityLevel::Medium;
    if (level == QualityLevel::Medium && average < static_cast<float>(FPS[2]))
        return QualityLevel::Low;
    return level;
}

void FPSMonitor::OnObjectDestroyed() {
    if (_slienceCount)
        ApplySilentResult();
}

void FPSMonitor::ApplySilentResult() {
    // A count that saw no frame has nothing to say.
    if (_totalFrame <= 0.0f)
        return;
    const float average = Average();
    engine::Log::Info(engine::Format("静默模式平均帧数 : {0}", average));
    const bool high = QualityController::IsSupportQualityLevel(QualityLevel::High);
    // The bands run from fast to slow: where High is supported, 29.5 gives High at 60 and 28.5
    // gives High at 30, while 20 gives Medium at 30.
    if (average > static_cast<float>(FPS[0])) {
        // Without support for High the current quality is kept, and only the frame rate is set.
        if (high)
            QualityController::ApplyQualityLevel(QualityLevel::High);
        FPSController::SetFPSQuality(FPSQuality::FPS_60);
    } else if (average > static_cast<float>(FPS[1])) {
        if (high)
            QualityController::ApplyQualityLevel(QualityLevel::High);
        FPSController::SetFPSQuality(FPSQuality::FPS_30);
    } else if (average > static_cast<float>(FPS[2])) {
        QualityController::ApplyQualityLevel(QualityLevel::Medium);
        FPSController::SetFPSQuality(FPSQuality::FPS_30);
    } else if (average < static_cast<float>(FPS[2])) {
        QualityController::ApplyQualityLevel(QualityLevel::Low);
        FPSController::SetFPSQuality(FPSQuality::FPS_30);
    }
}

} // namespace Zarn
