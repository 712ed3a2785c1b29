/*
 * Toggles the close-up in a fixed order: announce the new state, turn the camera through
 * ViewControl, store the flag, then change pages.
 */
#include "game/hangar/camera/camera_close_up.h"

#include "engine/base/log.h"
#include "game/core/base/messenger.h"
#include "game/hangar/camera/view_control.h"
#include "game/hangar/carousel/han.h"
#include "game/hangar/main/main_page.h"
#include "game/ui/pages/page_caches.h"
#include "game/ui/pages/page_mgr.h"

namespace Zarn {

void CameraCloseUp::Action(bool fromPlaneInfo) {
    const bool entering = !IsCloseUp;
    // Listeners must use the argument, as IsCloseUp still holds the old state here.
    Messenger<bool>::Broadcast("MainUICloseUpUpdate", entering, MessengerMode::DontRequireListener);
    Play(entering);
    IsCloseUp = entering;
    if (entering) {
        // Kept for the way out, where the argument is not read.
        isFromPlaneInfo = fromPlaneInfo;
        ZarnGUI::PageMgr::ShowBasePage("CloseUpPage");
        return;
    }
    if (isFromPlaneInfo) {
        auto* main = dynamic_cast<ZarnGUI::MainPage*>(
            ZarnGUI::PageCaches::Exist() ? ZarnGUI::PageCaches::Inst()->GetPage("MainPage") : nullptr);
        // Without the main page the plane is not focused again, but the page change still follows.
        if (main == nullptr)
            engine::Log::Error("MainPage 获取错误");
        else if (Han::Exist())
            Han::Inst()->FocusPlane(main->CurrentPlane);
    }
    ZarnGUI::PageMgr::ReturnPage();
}

void CameraCloseUp::Play(bool forward) {
    if (ViewControl::Exist())
        ViewControl::Inst()->Focus(forward);
}

} // namespace Zarn
