/*
 * Holds one reward as a bindable list item: SetItem fills the picture, amount and name from a
 * reward and keeps a copy of it, which the privilege page passes on when the item is tapped.
 */
#pragma once

#include "game/chests/reward_content_item.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One reward the season manual holds out: its picture, amount and name.
class SeasonManualAtLeastRewardContext : public Zarn::ItemContext {
public:
    const std::string& Icon() const { return _privateIconProperty.Value; }
    std::int32_t Amount() const { return _privateAmountProperty.Value; }
    const std::string& Name() const { return _privateNameProperty.Value; }
    const Zarn::RewardContentItem& Reward() const { return _reward; }

    void SetItem(const Zarn::RewardContentItem& reward);

private:
    // A copy of its own, valid as long as the item lives or until the next SetItem.
    Zarn::RewardContentItem _reward;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::IntProperty _privateAmountProperty;
    Zarn::Property<std::string> _privateNameProperty;
};

} // namespace ZarnGUI
