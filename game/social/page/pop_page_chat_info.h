#pragma once

#include "game/ui/pages/pop_tabs_page.h"

namespace ZarnGUI {

/// The small pop-up in which the social bubble shows another player's information or his team:
/// one tab, chosen by what it was asked to show.
class PopPage_ChatInfo : public PopTabsPage {
protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
};

} // namespace ZarnGUI
