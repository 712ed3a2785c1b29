#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One avatar of the avatar tab. A tap wears an owned avatar, offers an unowned one (an advanced
/// one only to a VIP player) and its clock tells how long a time-limited one still runs.
class AvatarModel : public Zarn::ItemContext {
public:
    const std::string& avatarId() const { return _avatarId; }
    bool Own() const { return _privateOwnProperty.Value; }
    bool Selected() const { return _privateSelectedProperty.Value; }
    bool ShowClock() const { return _privateShowClockProperty.Value; }
    /// What a locked avatar takes: its price's sprite and amount, or VIP for an advanced one.
    const std::string& PriceIcon() const { return _privatePriceIconProperty.Value; }
    std::int32_t PriceValue() const { return _privatePriceValueProperty.Value; }
    bool NeedsVip() const { return _privateNeedsVipProperty.Value; }

    void SetUp(const std::string& id, int borderIndex);
    /// Ownership, clock and the worn mark again; true while the clock runs.
    bool RefreshOwnState();
    void Click() override;
    void OnTapClock();

protected:
    std::string _avatarId;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::BoolProperty _privateSelectedProperty;
    Zarn::BoolProperty _privateOwnProperty;
    Zarn::BoolProperty _privateShowClockProperty;
    Zarn::IntProperty _privateBorderIndexProperty;
    Zarn::Property<std::string> _privatePriceIconProperty;
    Zarn::IntProperty _privatePriceValueProperty;
    Zarn::BoolProperty _privateNeedsVipProperty;
    Zarn::BoolProperty _privateHasPriceProperty;
};

/// A season-manual avatar, opened from its season on.
class SeasonManualAvatarModel : public AvatarModel {
public:
    bool Opened() const { return _privateOpenedProperty.Value; }
    std::int32_t SeasonId() const { return _seasonId; }
    void SetUpSeason(const std::string& id);
    void RefreshSeasonState();

private:
    std::int32_t _seasonId = 0;
    Zarn::BoolProperty _privateOpenedProperty;
};

} // namespace ZarnGUI
