#pragma once

#include "game/chests/pages/infobar.h"
#include "game/chests/pages/least_bp_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// What a chest of a league holds, in a bubble beside it: the ranges of gold and chips, its
/// blueprints, those guaranteed by class, and whether a blueprint card may come. Rows that a
/// chest does not fill are switched off, so the previous chest's rows never show.
class ChestBubble : public AbstractBubble {
public:
    Zarn::Collection<Infobar>& BubbleInfoItemList() { return _privateBubbleInfoItemList; }
    Zarn::Collection<LeastBpItem>& BlueprintItem() { return _privateBlueprintItem; }
    bool BpActive() const { return _privateBpActiveProperty.Value; }
    int BPCardState() const { return _privateBPCardStateProperty.Value; }
    std::string ChestName() const { return _privateChestNameProperty.Value; }
    bool FreeOpen() const { return _privateFreeOpenProperty.Value; }
    /// A chest of the chest table, whose whole contents have a page of their own.
    bool HasContents() const { return _privateHasContentsProperty.Value; }

    void ShowChest(std::int32_t chestId, std::int32_t leagueLevel);
    /// The territory battle chest of a region's level: its gold, chips and blueprints, each only
    /// when there are some.
    void ShowTerritoryChest(std::int32_t regionLevel);
    /// The pilot academy's box at that place of its medal bar (0-based): its rewards alone.
    void ShowAcademyBox(std::int32_t position);
    void ClickPropInfo();

protected:
    void OnBringIn() override;
    void OnRefresh() override;

private:
    Zarn::Collection<Infobar> _privateBubbleInfoItemList;
    Zarn::Collection<LeastBpItem> _privateBlueprintItem;
    Zarn::BoolProperty _privateBpActiveProperty;
    Zarn::IntProperty _privateBPCardStateProperty;
    Zarn::Property<std::string> _privateChestNameProperty;
    Zarn::BoolProperty _privateFreeOpenProperty;
    Zarn::BoolProperty _privateHasContentsProperty{true};
    std::int32_t _chestId = 0;
};

} // namespace ZarnGUI
