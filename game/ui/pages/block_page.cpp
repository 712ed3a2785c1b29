/*
 * Restarts the wait time from zero as the page is created, brought in, dismissed or disabled.
 */
#include "game/ui/pages/block_page.h"

namespace ZarnGUI {

void BlockPage::OnCreate() {
    duration = 0.0f;
}

void BlockPage::OnBringIn() {
    duration = 0.0f;
    _privateCircleActiveProperty.SetValue(Param.TryGet<bool>("CircleActive", true));
}

void BlockPage::OnDismiss(bool) {
    duration = 0.0f;
    // Every show merges into `Param`, so a `CircleActive` of false left here would also hide a
    // later show's circle.
    Param.Clear();
}

void BlockPage::OnDisabled() {
    duration = 0.0f;
}

} // namespace ZarnGUI
