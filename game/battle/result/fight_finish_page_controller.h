#pragma once

#include "engine/scene/routine.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/game_result.h"
#include "game/core/base/component_singleton_ac.h"
#include "game/missions/act_mode.h"

#include <string>

namespace Zarn {

/// What the player sees between the end of a battle and the result page. After the battle
/// manager's game over it pauses game time three seconds later, shows the result banner, waits
/// for the game-over data, posts an offline result to the game server and shows the mode's result
/// page once the server has taken it, so that the page reveals the chest the server awards (a
/// failed post asks to send it again, alone on the screen); once the page has
/// played its reward animation, stood a moment at rest and the server has taken the result, the
/// level-up page follows.
/// While it runs it is blocked, which holds the result page's return button back.
class FightFinishPageController : public ComponentSingletonAC<FightFinishPageController> {
public:
    static constexpr float kPauseDelay = 3.0f;
    static constexpr float kBannerTime = 2.0f;
    static constexpr float kOverPageReadyDelay = 1.0f;
    static constexpr float kMaxDataWait = 10.0f;
    static constexpr float kMinPageTime = 0.5f;
    /// How long the result page stands alone, every reward revealed, before the level-up page
    /// comes over it.
    static constexpr float kResultRestTime = 1.5f;

    bool IsBlocked() const { return _isBlocked; }
    void SetIsBlocked(bool value) { _isBlocked = value; }

    void GameOver();
    void SetOverPageReady();

    /// The result page of a game mode; empty for a mode that has none.
    static std::string OverPageName(Zarn::GameMode mode, Zarn::ActMode act);
    /// Whether the battles of the mode name their outcome as versus battles do ("VICTORY",
    /// "DEFEAT", "DRAW") rather than as missions: versus, the class challenges and the cup.
    static bool NamesTheOutcome(Zarn::GameMode contextMode);
    /// The language key of the result banner.
    static std::string BannerTextKey(Zarn::GameMode contextMode, Zarn::GameMode resultMode, Zarn::GameResult result);

protected:
    void Construct() override;
    void Release() override {}

private:
    bool _isBlocked = false;

    engine::Routine PauseTimeDelay();
    engine::Routine OverPageReadyLater();
    engine::Routine ShowOverPage();
    engine::Routine CheckStoryPage(Zarn::GameMode mode, Zarn::GameResult result);
    engine::Routine CheckLevelUpPage();
    engine::Routine YieldTime(float needTime);
    void ShowGameResultBanner(Zarn::GameResult result);
};

} // namespace Zarn
