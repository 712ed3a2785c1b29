#include "game/platform/social/share_mgr.h"

namespace Zarn {

void ShareMgr::ShareLink(const std::string&, Platform, const Callback& callback) {
    // No kit on this device: answer at once, so that no caller waits for a share.
    if (callback)
        callback(kUnavailable);
}

} // namespace Zarn
