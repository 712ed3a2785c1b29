#pragma once

#include "game/planes/equipment/lab/equip_items.h"
#include "game/store/parts_exchange/parts_item.h"
#include "game/store/res_cost.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ZarnGUI {

/// Offers to recycle one spare piece: what it is, what it does and what it returns. An epic
/// piece can be confirmed only after three seconds, so that none goes by a slip of the finger.
class PopPage_RecycleEquipPage : public AbstractPage {
public:
    void Refresh();
    void RefreshCDTime();
    void OnTapOK();

    std::string equipFullIdx() const { return _privateequipFullIdxProperty.Value; }
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string CostIcon() const { return _privateCostIconProperty.Value; }
    std::int32_t CostValue() const { return _privateCostValueProperty.Value; }
    std::string Attr() const { return _privateAttrProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }
    std::string EquipmentBKG() const { return _privateEquipmentBKGProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string NatureIcon() const { return _privateNatureIconProperty.Value; }
    bool NatureIconActive() const { return _privateNatureIconActiveProperty.Value; }
    std::int32_t CDTime() const { return _privateCDTimeProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::ResCost gainPrice;

    Zarn::Property<std::string> _privateequipFullIdxProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateCostIconProperty;
    Zarn::IntProperty _privateCostValueProperty;
    Zarn::Property<std::string> _privateAttrProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::Property<std::string> _privateEquipmentBKGProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateNatureIconProperty;
    Zarn::BoolProperty _privateNatureIconActiveProperty;
    Zarn::IntProperty _privateCDTimeProperty;
};

/// Recycles the storage's selection together, showing the returns summed per resource in the
/// order the resources first come up.
class PopPage_BatchRecycleEquip : public AbstractPage {
public:
    void DisplayGetRes();
    void OnTapRecycle();
    void OnTapClose() override;
    /// The returns of the pieces, summed per resource in the order the resources first come up.
    static std::vector<std::pair<std::string, std::int32_t>> SumReturns(const std::vector<std::string>& ids);

    std::string Title() const { return _privateTitleProperty.Value; }
    Zarn::Collection<PartsItem>& ResList() { return _privateResList; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    std::vector<std::string> targetIdxList;
    std::vector<std::pair<std::string, std::int32_t>> priceDic;

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<PartsItem> _privateResList;
};

} // namespace ZarnGUI
