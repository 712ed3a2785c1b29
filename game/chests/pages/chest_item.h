#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// A chest in a list of chests: its picture and blueprint count; a tap shows what it holds.
class ChestItem : public Zarn::ItemContext {
public:
    std::string ChestIcon() const { return _privateChestIconProperty.Value; }
    int BpAmount() const { return _privateBpAmountProperty.Value; }

    void SetUp(std::int32_t chestId, std::int32_t leagueLevel);
    void Click();

private:
    Zarn::Property<std::string> _privateChestIconProperty;
    Zarn::IntProperty _privateBpAmountProperty;
    std::int32_t _chestId = 0;
    std::int32_t _leagueLevel = 0;
};

} // namespace ZarnGUI
