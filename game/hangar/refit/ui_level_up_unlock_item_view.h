#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One line of the level-up page: the diamond reward, or something the new level unlocks.
class UILevelUpUnlockItem_View : public Zarn::ItemContext {
public:
    bool IsReward() const { return _privateIsRewardProperty.Value; }
    void SetIsReward(bool value) { _privateIsRewardProperty.SetValue(value); }
    std::string Msg() const { return _privateMsgProperty.Value; }
    void SetMsg(const std::string& value) { _privateMsgProperty.SetValue(value); }

private:
    Zarn::BoolProperty _privateIsRewardProperty;
    Zarn::Property<std::string> _privateMsgProperty;
};

} // namespace ZarnGUI
