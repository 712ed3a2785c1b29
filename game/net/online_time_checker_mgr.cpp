/*
 * Takes the unscaled frame time off `_timeLeft` each frame, then decides on the reminder and on
 * the end of the game. `_timeLeft` starts at 0, so `UpdateOnlineTime` has to come before the first
 * frame in which notices need not wait, or that frame ends the game. A later update sets a new
 * time but leaves `_reminded` as it is.
 */
#include "game/net/online_time_checker_mgr.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/core/base/dont_destroy.h"
#include "game/core/time/invoker.h"
#include "game/core/utils/utils.h"
#include "game/net/anti_addiction_confirm_page.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <cmath>

namespace Zarn {

void OnlineTimeCheckerMgr::Construct() {
    GetGameObject().AddComponent<DontDestroy>();
}

void OnlineTimeCheckerMgr::OnFrame() {
    _timeLeft -= engine::Time::UnscaledDeltaTime();
    // If the time runs out during the wait, the reminder is skipped and the end follows at once.
    if (NoticesWait())
        return;
    if (!_reminded && _timeLeft > 0.0f && _timeLeft <= RemindTime) {
        _reminded = true;
        // Rounds up: 61 seconds read as 2 minutes, and 5 seconds as 1, not 0.
        const int minutes = static_cast<int>(std::ceil(_timeLeft / 60.0f));
        ZarnGUI::AntiAddictionConfirmPage::Show("Tip", LanguageManager::GetValue("UnderageGameTimeTip", minutes),
                                                "GotIt", {}, true, true);
    }
    if (_timeLeft <= 0.0f) {
        ZarnGUI::AntiAddictionConfirmPage::Show("Tip", "UnderageOverGameMsg", "HaveRest",
                                                ZarnGUI::DialogPage::Handler([] { Utils::QuitGame(); }), false, false);
        // The game ends whether or not the notice's button is tapped.
        Invoker::Inst()->InvokeDelay(
            [] {
                engine::Log::Info("自动退出");
                Utils::QuitGame();
            },
            5.0f, 0);
        // Without this, each later frame would show the notice and queue the quit again.
        SetEnabled(false);
    }
}

void OnlineTimeCheckerMgr::SelfDestroy() {
    engine::Object::Destroy(&GetGameObject());
}

} // namespace Zarn
