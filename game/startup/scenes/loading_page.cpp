/*
 * Callers set a ceiling, a speed and a text, and OnFrame moves the bar towards the ceiling while
 * _loadingRunning is set. Stopping only freezes the bar: the text is still written on each frame
 * from _progressText.
 */
#include "game/startup/scenes/loading_page.h"

#include "engine/scene/time.h"
#include "game/core/time/yielders.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/config/game_config_extensions.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <algorithm>

namespace ZarnGUI {

void LoadingPage::OnCreate() {
    _privateIsVantrelChannelProperty.SetValue(Zarn::GameConfigExtensions::IsVantrelChannel());
}

void LoadingPage::SetLoadingProgress(float start, float max, float speed, const std::string& textKey) {
    if (start >= 0.0f)
        _privateLoadingProgressProperty.SetValue(start);
    _maxProgress = std::clamp(max, 0.0f, 1.0f);
    _progressSpeed = speed;
    _progressText = Zarn::LanguageManager::GetValue(textKey);
    _loadingRunning = true;
}

void LoadingPage::StopLoadProgress() {
    _loadingRunning = false;
}

void LoadingPage::ResumeLoadProgress() {
    _loadingRunning = true;
}

engine::Routine LoadingPage::WaitForFilled(float max, float time) {
    // With the bar already there, nothing changes and nobody waits; the time check also keeps the
    // division below away from zero.
    if (LoadingProgress() >= max || time <= 0.0f)
        co_return;
    _loadingRunning = true;
    _maxProgress = max;
    // The speed that would cross the whole bar in `time`, so the bar reaches `max` within it.
    _progressSpeed = 1.0f / time;
    // The wait lasts the whole time even if the bar arrives sooner: with max 1 and time 0.5 the
    // speed is 2, so a bar at 0.6 is full after 0.2 seconds.
    co_await Zarn::Yielders::GetWaitForSeconds(time);
}

// Spreads the remaining distance over leftTime: from 0.4 to 0.9 in 5 seconds gives 0.1 per second.
// A stopped bar stays stopped until it is resumed.
void LoadingPage::SetSpeed(float max, float leftTime) {
    _maxProgress = max;
    if (max > LoadingProgress())
        _progressSpeed = (max - LoadingProgress()) / leftTime;
}

void LoadingPage::SetDownloadProgress(float progress, const std::string& text) {
    _loadingRunning = false;
    _privateLoadingProgressProperty.SetValue(progress);
    _privateLoadingTextProperty.SetValue(text);
}

void LoadingPage::StopLoadProgressWith(float progress, const std::string& loadingText) {
    _loadingRunning = false;
    _privateLoadingProgressProperty.SetValue(progress);
    // Kept as well as shown, because OnFrame would otherwise put the previous text back on the
    // next frame.
    _progressText = loadingText;
    _privateLoadingTextProperty.SetValue(loadingText);
}

void LoadingPage::SetLoadingTip(const std::string& loadingTip) {
    _privateLoadingTipProperty.SetValue(loadingTip);
}

std::string LoadingPage::VersionLine(const std::string& game, const std::string& content) {
    std::string line = "v" + game;
    // Game "A" with content "B" reads "vA · B"; an empty or equal content leaves "vA".
    if (!content.empty() && content != game)
        line += " \u00B7 " + content;
    return line;
}

void LoadingPage::OnFirstFrame() {
    const auto& manifest = Zarn::ABManager::AssetBundleManifest;
    _privateVersionInfoProperty.SetValue(
        VersionLine(Zarn::GameConfig::Version(), manifest ? manifest->Version : std::string()));
}

void LoadingPage::OnFrame() {
    if (_progressText.empty())
        _progressText = Zarn::LanguageManager::GetValue(DefaultLoadingText);
    _privateLoadingTextProperty.SetValue(_progressText);
    // Picked only while no tip is set, so the random tip does not change on every frame and one
    // given by SetLoadingTip stays.
    if (_privateLoadingTipProperty.IsNull())
        _privateLoadingTipProperty.SetValue(Zarn::LanguageManager::GetRandomLoadingTip());
    if (_loadingRunning) {
        const float value = LoadingProgress() + engine::Time::DeltaTime() * _progressSpeed;
        // The ceiling also pulls the bar back: at 0.8 with a new ceiling of 0.5, the next running
        // frame shows 0.5.
        _privateLoadingProgressProperty.SetValue(std::clamp(value, 0.0f, _maxProgress));
    }
}

} // namespace ZarnGUI
