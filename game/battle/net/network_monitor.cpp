/*
 * Polls the device's reachability every frame and turns a lasting loss into one blocking notice.
 * The first unreachable frame is remembered as the start of the outage, and a single reachable
 * frame resets it and takes the notice down.
 */
#include "game/battle/net/network_monitor.h"

#include "engine/device/device_info.h"
#include "engine/scene/time.h"
#include "game/battle/net/pages/network_disconnect_page.h"
#include "game/core/utils/utils.h"

namespace Zarn {

namespace {

constexpr const char* kPageName = "NetworkUnreachPage";

} // namespace

void NetworkMonitor::OnFrame() {
    if (engine::DeviceInfo::InternetReachable()) {
        // Zero means no outage is being counted, so the next loss starts afresh.
        _firstUnreachableFrame = 0;
        if (_noticeShown) {
            ZarnGUI::NetworkDisconnectPage::Hide(kPageName);
            _noticeShown = false;
        }
        return;
    }
    const std::int64_t frame = engine::Time::FrameCount();
    if (_firstUnreachableFrame == 0)
        _firstUnreachableFrame = frame;
    // If the loss begins at frame 100, frames 100 and 101 fail this test and frame 102 passes.
    if (frame > _firstUnreachableFrame + 1 && !_noticeShown) {
        // The way on is a fresh sign-in, and the button says so.
        ZarnGUI::NetworkDisconnectPage::Show(kPageName, "ConnectFailed", "ConnectFailedMsg", "Login",
                                             ZarnGUI::NetworkDisconnectPage::Action([this] {
                                                 SetEnabled(false);
                                                 Utils::Logout();
                                             }));
        _noticeShown = true;
    }
}

} // namespace Zarn
