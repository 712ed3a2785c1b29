#pragma once

#include "game/planes/equipment/lab/equip_items.h"
#include "game/ui/binding/collection.h"
#include "game/ui/pages/abstract_page.h"

#include <string>
#include <vector>

namespace ZarnGUI {

/// The laboratory's storage tab: the spare pieces, sorted, and the fill level. A tap on a piece
/// offers to recycle it; in the selection mode taps collect pieces for recycling together, and
/// record updates leave the list alone so that a selection is not lost.
class Equipment_Storage : public AbstractPage {
public:
    std::vector<std::string> RecycleIdList;
    bool recyclingBoxStatus = false;

    void Refresh();
    void OnTapBatchRecycling() { recyclingBoxStatus = true; }
    void OnTapCancel();
    void OnTapRecycle();
    void ItemClick(OwnEquipItem& item);

    Zarn::Collection<OwnEquipItem>& OwnEquipItemList() { return _privateOwnEquipItemList; }
    bool HasPieces() const { return _privateHasPiecesProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Collection<OwnEquipItem> _privateOwnEquipItemList;
    Zarn::BoolProperty _privateHasPiecesProperty;
};

} // namespace ZarnGUI
