/*
 * Fills a page that proposes a graphics quality level and carries out the player's answer.
 * OnBringIn stores the level from the page's parameters, and OnTapConfirm applies that stored
 * value, so the text and the change agree. Refusing turns automatic switching off in the local
 * settings instead.
 */
#include "game/battle/effects/auto_switch_quality_page.h"

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "game/battle/effects/fps_monitor.h"
#include "game/battle/effects/quality_controller.h"
#include "game/data/local/local_settings.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void AutoSwitchQualityPage::OnBringIn() {
    // Falls back to High when no level was passed in.
    _targetQualityLevel = static_cast<Zarn::QualityLevel>(
        Param.TryPopGet<int>("TargetQualityLevel", static_cast<int>(Zarn::QualityLevel::High)));
    const char* level = _targetQualityLevel == Zarn::QualityLevel::Low      ? "QualityLow"
                        : _targetQualityLevel == Zarn::QualityLevel::Medium ? "QualityMedium"
                                                                            : "QualityHigh";
    _privateMsgProperty.SetValue(
        Zarn::LanguageManager::GetValue("AutoQualityMsg", engine::Value(Zarn::LanguageManager::GetValue(level))));
}

void AutoSwitchQualityPage::OnTapCancel() {
    Hide(false);
    if (auto settings = Zarn::ProfileMgr::Get<Zarn::LocalSettings>())
        settings->SetAutoSwitchQuality(false);
}

void AutoSwitchQualityPage::OnTapConfirm() {
    Zarn::QualityController::ApplyQualityLevel(_targetQualityLevel);
    if (TipsMgr* tips = TipsMgr::Inst())
        tips->Create("GraphicChangedTip", engine::Color::Clear());
    Hide(false);
    // A second drop, from medium to low, may be offered in the same battle.
    if (_targetQualityLevel != Zarn::QualityLevel::Low) {
        // The count restarts only after the new level is applied, so it measures the game at that
        // level; without a monitor in the scene nothing is started.
        if (auto* monitor = engine::Object::FindObjectOfType<Zarn::FPSMonitor>())
            monitor->StartCount(2.0f);
    }
}

} // namespace ZarnGUI
