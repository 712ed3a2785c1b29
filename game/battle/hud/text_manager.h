#pragma once

#include "engine/scene/ref.h"
#include "game/battle/hud/in_game_label_item.h"
#include "game/battle/hud/in_game_reward_gold_item.h"
#include "game/core/base/component_singleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

class InGameLabelItem;
class InGameRewardGoldItem;
class MissileWarning;

/// The battle screen's centre labels, one per kind of message, and the gold-reward label. Each
/// kind has its own timings: the info kinds take theirs from the app configuration, the short
/// hints fixed ones. A new message of a kind replaces the one on screen. The mode's title and
/// the game's info (a wave starting or cleared) share the middle of the screen, so they never show
/// at once: an info that comes while the title is up waits for it to go, and a title that comes
/// while an info is up takes its place, the info showing again after it.
class TextManager : public ComponentSingleton<TextManager> {
public:
    static constexpr float kHintFade = 0.25f;
    static constexpr float kHintHold = 2.0f;
    static constexpr float kAutoPilotHold = 10.0f;
    static constexpr float kCountFade = 0.01f;

    engine::Ref<InGameLabelItem> gameModeItem;
    engine::Ref<InGameLabelItem> gameInfoItem;
    engine::Ref<InGameLabelItem> x2damageItem;
    engine::Ref<InGameLabelItem> autoPilotItem;
    engine::Ref<InGameLabelItem> reduceDamageItem;
    engine::Ref<InGameLabelItem> newEnemyComing;
    engine::Ref<InGameLabelItem> warnningTime;
    engine::Ref<InGameLabelItem> countTime;
    engine::Ref<InGameRewardGoldItem> rewardGoldItem;
    /// The missile warning's banner at the top of the screen: the labels above the centre stack
    /// below it while it is up, never on it.
    engine::Ref<Zarn::MissileWarning> missileWarning;

    /// A label's plate at its own place, in the labels' space (y up): its top edge and height.
    struct Stacked {
        float top = 0.0f;
        float height = 0.0f;
    };
    static constexpr float kStackGap = 16.0f;
    /// How far down each label must move so that, taken from the highest, each stands a gap below
    /// the banner's bottom edge (none while the banner is down) and below the label above it.
    /// The moves come in the order the labels are given.
    static std::vector<float> StackDown(std::optional<float> bannerBottom, const std::vector<Stacked>& labels);

    static float TIME_INFO_FADEIN();
    static float TIME_INFO_FADEOUT();
    static float TIME_INFO_SUSTAIN();
    static float TIME_REWARD_FADEIN();
    static float TIME_REWARD_FADEOUT();
    static float TIME_REWARD_SUSTAIN();

    void ShowGameMode(std::string title, std::string description);
    void ShowGameInfo(std::string text);
    void ShowWarnningTime(std::string text, float duration);
    void ShowCountTime(std::string text, float duration);
    void ShowNewEnemyComing();
    void ShowX2damange(std::string text);
    void ShowAutoPilotInfo(std::string text);
    void ShowReduceDamge(std::string text);
    void DismissAutoPilotInfo();
    void ShowRewardGold(std::int32_t amount);
    /// The battle is over: the centre labels leave the screen with the HUD, and their group goes
    /// transparent, so that what is still shown (a mode's intro still due, the autopilot's hint
    /// while the plane flies on behind the result) plays on unseen.
    void HideAll();
    /// The info waiting for the mode's title to go, if any.
    const std::optional<std::string>& PendingInfo() const { return _pendingInfo; }

protected:
    void Construct() override {}
    void Release() override {}
    void OnFrame() override;

private:
    void Show(const engine::Ref<InGameLabelItem>& label, float fadeIn, float fadeOut, float hold, std::string text,
              std::string subText = {});
    void ShowInfo(const engine::Ref<InGameLabelItem>& label, float hold, std::string text, std::string subText = {});
    bool ModeShowing() const;
    void StackBelowWarning();

    struct Placed {
        InGameLabelItem* label = nullptr;
        float baseY = 0.0f;
    };
    std::vector<Placed> _placed;

    std::optional<std::string> _pendingInfo;
};

} // namespace Zarn
