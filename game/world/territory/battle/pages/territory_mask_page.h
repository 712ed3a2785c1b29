#pragma once

#include "game/ui/pages/abstract_page.h"

namespace ZarnGUI {

/// The dark base page under the loading pages of a territory battle: it covers the hangar while
/// the battle scene loads.
class TerritoryMaskPage : public AbstractPage {
protected:
    void OnCreate() override {}
    void OnBringIn() override {}
};

} // namespace ZarnGUI
