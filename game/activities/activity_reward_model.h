#pragma once

#include "game/chests/reward_content_item.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One reward of an activity's goal as its tile shows it: the picture, the amount and the name of
/// what it is. The academy's rows, and later the activity centre's tabs, list them.
class ActivityRewardModel : public Zarn::ItemContext {
public:
    Zarn::RewardContentItem rewardItem;

    /// Fills a tile from a reward item.
    static void GetSingleActivityRewardModel(ActivityRewardModel& model, const Zarn::RewardContentItem& item);

    const std::string& Icon() const { return _privateIconProperty.Value; }
    std::int32_t Amount() const { return _privateAmountProperty.Value; }
    const std::string& Name() const { return _privateNameProperty.Value; }
    /// A plane's blueprints also show the plane's class.
    const std::string& CatIcon() const { return _privateCatIconProperty.Value; }
    bool HasCat() const { return _privateHasCatProperty.Value; }

    /// The tap: a chest explains what it holds, any other reward what it is.
    void Click();

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::IntProperty _privateAmountProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::Property<std::string> _privateCatIconProperty;
    Zarn::BoolProperty _privateHasCatProperty;
};

} // namespace ZarnGUI
