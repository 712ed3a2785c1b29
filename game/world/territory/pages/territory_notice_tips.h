#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The notice that a territory battle of the player's squadron is about to begin: the time left
/// until it starts, and the way to the squadron's territory page to join it. It closes itself
/// when the battle begins.
class Territory_NoticeTips : public AbstractPage {
public:
    const std::string& LeftTime() const { return _privateLeftTimeProperty.Value; }
    std::int32_t RegionId() const { return _regionId; }

    void OnTapAgree();
    void OnTapDisagree();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnFrame() override;

private:
    /// The squadron's territory page, where the battle's group is joined.
    static void GoToTerritoryPage();

    Zarn::Property<std::string> _privateLeftTimeProperty;
    std::int32_t _regionId = 0;
    /// The running time at which the battle starts, and the time left at the last refresh.
    double _battleTm = 0.0;
    double _lastRefreshTm = 0.0;
};

} // namespace ZarnGUI
