#pragma once

#include "game/ui/pages/abstract_page.h"

#include <cstdint>

namespace ZarnGUI {

/// The base page over the world map: the way back to the hangar, with the map's drags, pinches,
/// wheel and taps reaching the map everywhere else. It passes the map's changes of zoom level on
/// to the map, which shows the region content or the overview for them.
class TerritoryMapPage : public AbstractPage {
public:
    void ClickBack();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void OnTerritoryLODChange(std::int32_t level);
};

} // namespace ZarnGUI
