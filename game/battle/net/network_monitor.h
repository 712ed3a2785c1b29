#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace Zarn {

/// Watches the device's network in the hangar: from the third frame in a row without a network
/// it shows the unreachable-network notice, whose button logs out; the notice goes when the
/// network is back.
class NetworkMonitor : public engine::Component {
public:
    bool NoticeShown() const { return _noticeShown; }

protected:
    void OnFrame() override;

private:
    std::int64_t _firstUnreachableFrame = 0;
    bool _noticeShown = false;
};

} // namespace Zarn
