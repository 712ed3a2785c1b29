#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The last ten seconds before a territory battle of the player's group, counted over the screen
/// with a tick for every second.
class PopPage_TerritoryCountTime : public AbstractPage {
public:
    static constexpr const char* kPageName = "PopPage_TerritoryCountTime";

    /// Shows the seconds left, never fewer than none; a new number ticks.
    void SetTime(std::int32_t seconds);
    std::int32_t Time() const { return _privateTimeProperty.Value; }
    /// The seconds with the language's short unit: "9 s", "9秒".
    std::string TimeText() const { return _privateTimeTextProperty.Value; }
    bool Silence() const { return _privateSilenceProperty.Value; }

protected:
    void OnCreate() override { _privateSilenceProperty.SetValue(true); }
    void OnBringIn() override {}

private:
    Zarn::IntProperty _privateTimeProperty{-1};
    Zarn::Property<std::string> _privateTimeTextProperty;
    Zarn::BoolProperty _privateSilenceProperty;
};

} // namespace ZarnGUI
