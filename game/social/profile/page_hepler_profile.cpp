/*
 * Runs an action at once, or after the player confirms if the custom service is being edited.
 */
#include "game/social/profile/person_custom_service.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/page_hepler.h"

#include <memory>

namespace ZarnGUI {

void PageHepler::SwitchAwayFromCustomService(std::function<void()> action) {
    if (!Person_CustomService::Editing()) {
        action();
        return;
    }
    // The handler outlives this call, so it shares ownership of the action.
    auto kept = std::make_shared<std::function<void()>>(std::move(action));
    DialogPage::Show("CustomServiceLeaveTitle", "QuitEditConfirmMsg", "", "Cancel", {}, "Okay",
                     DialogPage::Handler([kept] { (*kept)(); }));
}

} // namespace ZarnGUI
