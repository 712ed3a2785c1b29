#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One stage of the map's star chest in its bubble: the stars it needs, the gold it pays and its
/// button, which collects a reached stage and otherwise says why it cannot. Its place in the
/// list is the stage's index.
class KeyBonusStageItem : public Zarn::ItemContext {
public:
    std::string SubTitle() const { return _privateSubTitleProperty.Value; }
    std::int32_t Num() const { return _privateNumProperty.Value; }
    /// 0 not reached, 1 collectable, 2 collected.
    std::int32_t BtnState() const { return _privateBtnStateProperty.Value; }
    std::int32_t Target() const { return _target; }

    void SetUp(std::int32_t target, std::int32_t amount, std::int32_t state);
    void OnTapReceive();

private:
    Zarn::Property<std::string> _privateSubTitleProperty;
    Zarn::IntProperty _privateNumProperty;
    Zarn::IntProperty _privateBtnStateProperty;
    std::int32_t _target = 0;
};

} // namespace ZarnGUI
