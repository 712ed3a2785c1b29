#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>

namespace ZarnGUI {

/// The mode chest's block on a battle activity's page, which every such page reaches as "Chest":
/// before a run the chest at its lowest and at its highest level; during one the level the wins
/// have earned and what one more win adds, nothing at the highest level, where no win adds more,
/// nor before the first win, which only reaches the lowest level the run holds already.
class ActivityChestPreview : public Zarn::Context {
public:
    /// The chest level shown first: the lowest before a run, the wins' level during one.
    std::int32_t CurStage() const { return _privateCurStageProperty.Value; }
    std::int32_t CurGold() const { return _privateCurGoldProperty.Value; }
    std::int32_t CurBp() const { return _privateCurBpProperty.Value; }
    std::int32_t CurChip() const { return _privateCurChipProperty.Value; }
    std::int32_t NextGold() const { return _privateNextGoldProperty.Value; }
    std::int32_t NextBp() const { return _privateNextBpProperty.Value; }
    std::int32_t NextChip() const { return _privateNextChipProperty.Value; }
    /// Whether the block's right half has anything to show: the highest level before a run,
    /// or what one more win adds while wins can still come.
    bool HasNext() const { return _privateHasNextProperty.Value; }

    /// Fills the block from the mode chest table for the chest `boxId` with levels from
    /// `minStage` to `maxStage`, before a run or after `wins` wins of one; `winsCanCome` is false
    /// once the run is over and only its chest is left.
    void Show(std::int32_t boxId, std::int32_t minStage, std::int32_t maxStage, bool beforeRun, std::int32_t wins,
              bool winsCanCome);

private:
    Zarn::IntProperty _privateCurStageProperty;
    Zarn::IntProperty _privateCurGoldProperty;
    Zarn::IntProperty _privateCurBpProperty;
    Zarn::IntProperty _privateCurChipProperty;
    Zarn::IntProperty _privateNextGoldProperty;
    Zarn::IntProperty _privateNextBpProperty;
    Zarn::IntProperty _privateNextChipProperty;
    Zarn::BoolProperty _privateHasNextProperty;
};

} // namespace ZarnGUI
