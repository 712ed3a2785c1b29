#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"

#include <string>

namespace ZarnGUI {

/// The bubble beside a featured-plane mark: which season features the plane, what a trial gives
/// (the raised level, the trial's days) and, while the player flies it on trial without owning
/// it, the trial time left, counted down each second until the trial ends or the plane is bought.
class ThemePlaneBubble : public AbstractBubble {
public:
    std::int32_t SeasonId() const { return _privateSeasonIdProperty.Value; }
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }
    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    /// Once a second while shown.
    void RefreshTime();
    void PlaceBody() override;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    Zarn::IntProperty _privateSeasonIdProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    std::string _planeCode;
    /// Real seconds of the next refresh; below 0 once the countdown stopped.
    double _nextRefresh = -1.0;
};

} // namespace ZarnGUI
