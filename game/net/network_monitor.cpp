#include "game/net/network_monitor.h"

#include "engine/device/device_info.h"
#include "engine/scene/time.h"

namespace Zarn {

void NetworkMonitor::OnFrame() {
    if (engine::DeviceInfo::InternetReachable()) {
        _firstUnreachableFrame = 0;
        if (_noticeShown) {
            // PENDING(ui/pages): NetworkDisconnectPage.Hide
            _noticeShown = false;
        }
        return;
    }
    const std::int64_t frame = engine::Time::FrameCount();
    if (_firstUnreachableFrame == 0)
        _firstUnreachableFrame = frame;
    if (frame > _firstUnreachableFrame + 1 && !_noticeShown) {
        // PENDING(ui/pages): NetworkDisconnectPage.Show "ConnectFailed" / "ConnectFailedMsg", "Retry" disables the
        // monitor and logs out
        _noticeShown = true;
    }
}

} // namespace Zarn
