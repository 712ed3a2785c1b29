#pragma once

#include "engine/scene/routine.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// The base page shown while scenes load: a bar that creeps by itself towards a ceiling at a set
/// speed, a status text, a tip and the version line. A caller lets the bar creep while real work
/// goes on and fills it when the work is done; the bar never runs past the ceiling.
class LoadingPage : public AbstractPage {
public:
    static constexpr const char* DefaultLoadingText = "Loading";

    /// A start below 0 keeps the bar where it is; the ceiling is clamped to 0..1.
    void SetLoadingProgress(float start, float max, float speed, const std::string& textKey);
    void StopLoadProgress();
    void ResumeLoadProgress();
    /// Lets the bar reach `max` within `time` seconds, and waits that long.
    engine::Routine WaitForFilled(float max, float time);
    void SetSpeed(float max, float leftTime);
    void SetDownloadProgress(float progress, const std::string& text);
    void StopLoadProgressWith(float progress, const std::string& loadingText);
    void SetLoadingTip(const std::string& loadingTip);
    /// Hides the status line and the bar while the game waits on the player (the agreement at the
    /// first start) rather than on its loading.
    void SetWaitingOnPlayer(bool waiting) { _privateWaitingOnPlayerProperty.SetValue(waiting); }
    /// The version a player reads in the corner: the game's, and the content's beside it once an
    /// update has moved the content on. Build numbers and commits are for the logs, not the screen.
    static std::string VersionLine(const std::string& game, const std::string& content);

    float LoadingProgress() const { return _privateLoadingProgressProperty.Value; }
    void SetLoadingProgressValue(float value) { _privateLoadingProgressProperty.SetValue(value); }
    std::string LoadingText() const { return _privateLoadingTextProperty.Value; }
    std::string LoadingTip() const { return _privateLoadingTipProperty.Value; }
    std::string VersionInfo() const { return _privateVersionInfoProperty.Value; }
    bool IsVantrelChannel() const { return _privateIsVantrelChannelProperty.Value; }
    bool WaitingOnPlayer() const { return _privateWaitingOnPlayerProperty.Value; }
    float MaxProgress() const { return _maxProgress; }
    bool Running() const { return _loadingRunning; }

protected:
    void OnCreate() override;
    void OnBringIn() override {}
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Zarn::FloatProperty _privateLoadingProgressProperty;
    Zarn::Property<std::string> _privateLoadingTextProperty;
    Zarn::Property<std::string> _privateLoadingTipProperty;
    Zarn::Property<std::string> _privateVersionInfoProperty;
    Zarn::BoolProperty _privateIsVantrelChannelProperty;
    Zarn::BoolProperty _privateWaitingOnPlayerProperty;
    float _maxProgress = 1.0f;
    float _progressSpeed = 0.2f;
    std::string _progressText;
    bool _loadingRunning = true;
};

} // namespace ZarnGUI
