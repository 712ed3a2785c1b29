/*
 * Pauses or merely mutes the battle, decides which buttons apply, and sizes the frame to them.
 * OnBringIn sets the properties first, because Rows reads them and FitFrame lays out what Rows
 * returns. Resume, close and surrender give time and sound back; moving on to the settings or the
 * calibration leaves that to the next page.
 */
#include "game/battle/hud/pause/pop_page_pause_page.h"

#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/hud/pause/pause_state.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/startup/scenes/level_manager.h"
#include "game/ui/pages/page_mgr.h"

#include <string>
#include <vector>

namespace ZarnGUI {

void PopPage_PausePage::StopPause() {
    PauseState::StopPause();
}

void PopPage_PausePage::OnCreate() {
    isInTutorial = PauseState::InFlightTutorial();
}

void PopPage_PausePage::OnBringIn() {
    Zarn::Messenger<bool>::Broadcast("TurnInGameAudio", false);
    const auto profile = Zarn::ProfileMgr::LocalUserProfile();
    // In the tutorial the saved mode is ignored and counts as tilt, so the Recalibrate button is
    // offered.
    _privateIsControlPadProperty.SetValue(!isInTutorial && profile && profile->IsControlPad());
    if (Zarn::BattleContext::IsOnlineGame()) {
        // Online the battle goes on; only a watching player may leave it.
        const bool watching = Zarn::BattlefieldMgr::Exist() && Zarn::BattlefieldMgr::Inst()->IsInWatching();
        _privateExitButtonVisibleProperty.SetValue(watching);
        _privateExitWatchProperty.SetValue(watching);
    } else {
        Zarn::TimeEx::PauseTime();
        _privateExitButtonVisibleProperty.SetValue(true);
        _privateExitWatchProperty.SetValue(false);
    }
    // Must come after the properties above are set, since they decide the rows.
    FitFrame();
}

std::vector<std::string> PopPage_PausePage::Rows() const {
    // These names are also the child objects FitFrame looks up under the body, and their order is
    // the order on screen.
    std::vector<std::string> rows{"Resume", "Setting"};
    if (!IsControlPad())
        rows.emplace_back("Recalibrate");
    if (ExitButtonVisible())
        rows.emplace_back("Exit");
    return rows;
}

void PopPage_PausePage::FitFrame() {
    engine::Transform* panel = GetTransform().Find("Frame/Panel");
    engine::Transform* body = panel != nullptr ? panel->Find("Body") : nullptr;
    auto* panelRect = panel != nullptr ? panel->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* bodyRect = body != nullptr ? body->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (panelRect == nullptr || bodyRect == nullptr)
        return;
    const std::vector<std::string> rows = Rows();
    const auto count = static_cast<float>(rows.size());
    // Three rows take 3 * 96 + 2 * 24 = 336. There are at least two rows, so the gap count stays
    // positive.
    const float content = count * kRowHeight + (count - 1.0f) * kRowGap;
    // The body hangs under the title bar and keeps its margins to the frame as the frame resizes.
    const float bodyTop = -bodyRect->GetAnchoredPosition().y;
    // Measured before the frame is resized below; the body's new height is then the new frame
    // height less this margin.
    const float frameMargin = panelRect->GetRect().height - bodyRect->GetRect().height;
    const float height = bodyTop + kTopInset + content + kBottomInset;
    panelRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    // The rows count from the body's middle.
    const float middle = (height - frameMargin) / 2.0f;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::Transform* row = body->Find(rows[i]);
        auto* rect = row != nullptr ? row->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr)
            continue;
        // With bodyTop 80, a margin of 100 and three rows, the height is 480 and middle is 190.
        // The row centres then stand at 118, -2 and -122, and 40 remains from the last row's lower
        // edge to the frame's.
        const float top = kTopInset + static_cast<float>(i) * (kRowHeight + kRowGap);
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, middle - top - kRowHeight / 2.0f});
    }
}

void PopPage_PausePage::Click_Resume() {
    StopPause();
    Hide(false);
}

void PopPage_PausePage::OnTapClose() {
    // A close tapped while the page is still coming in is ignored.
    if (!IsFinishedBringIn())
        return;
    StopPause();
    Hide(true);
}

void PopPage_PausePage::Click_Setting() {
    if (PauseState::TutorialForbidsSettings())
        return;
    // Time and sound stay as they are, so an offline battle does not run on while the pages
    // change.
    Hide(false);
    PageMgr::ShowPopPage("PopPage_ControlPage");
}

void PopPage_PausePage::ClickRecalibrate() {
    if (IsControlPad())
        return;
    Hide(false);
    PageMgr::ShowPopPage("PopPage_CalibratePage");
}

void PopPage_PausePage::Click_Surrender() {
    // Time runs again before the surrender is broadcast or the scene is left.
    StopPause();
    Hide(false);
    // ExitWatch is true only for an online watcher; otherwise leaving counts as a surrender.
    if (!ExitWatch()) {
        Zarn::Messenger<>::Broadcast("Surrender");
        return;
    }
    // Leaving a watched battle: back to the hangar without a result.
    if (Zarn::GameRoomMgr::Exist())
        Zarn::GameRoomMgr::Inst()->ManualClose();
    // The room and the battle are closed before the relay connection is dropped, and the change of
    // level comes last. Each step is checked on its own, so one that does not apply does not stop
    // the others.
    if (Zarn::BattleManager::Exist())
        Zarn::BattleManager::Inst()->ManualFinish();
    if (engine::RelayClient::IsConnected())
        engine::RelayClient::Disconnect();
    Zarn::LevelManager::BackToLevel2();
}

} // namespace ZarnGUI
