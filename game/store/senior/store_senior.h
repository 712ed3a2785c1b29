#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/store/senior/monthly_card_item.h"
#include "game/store/vip/store_vip_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZarnGUI {

/// What the privilege tab shows: the VIP offers, the two monthly cards, the four weekly supply
/// boxes and the weekly blueprint box.
class Store_SeniorModel : public AbstractModel {
public:
    static constexpr std::int32_t BpIAPPrimaryKey = 206;
    /// The blueprint box's place among the weekly gifts.
    static constexpr std::int32_t kBpPosition = 4;

    explicit Store_SeniorModel(AbstractPage* page);

    void BuildVipList();
    void RefreshVip();
    void RefreshMonthly();
    void RefreshWeekly();
    void RefreshBlueprintBox();
    void BPClick();

    Zarn::Collection<StoreVipItem>& VipList() { return _privateVipList; }
    Zarn::Collection<MonthlyCardItem>& MonthlyCardList() { return _privateMonthlyCardList; }
    Zarn::Collection<WeeklyGiftItem>& WeeklyGiftList() { return _privateWeeklyGiftList; }
    std::string BPName() const { return _privateBPNameProperty.Value; }
    std::string BPPrice() const { return _privateBPPriceProperty.Value; }
    std::int32_t BPStatus() const { return _privateBPStatusProperty.Value; }
    bool BPOwned() const { return _privateBPStatusProperty.Value != 2; }
    std::string BPIcon1() const { return _privateBPIcon1Property.Value; }
    std::int32_t BPAmt1() const { return _privateBPAmt1Property.Value; }
    std::string BPLeftTime() const { return _privateBPLeftTimeProperty.Value; }
    std::string BPReduceTm() const { return _privateBPReduceTmProperty.Value; }
    std::int32_t BPReceiveCnt() const { return _privateBPReceiveCntProperty.Value; }
    std::string BPSCnt() const { return _privateBPSCntProperty.Value; }
    std::string BPACnt() const { return _privateBPACntProperty.Value; }
    std::string BPBCnt() const { return _privateBPBCntProperty.Value; }
    std::string BPCCnt() const { return _privateBPCCntProperty.Value; }

private:
    Zarn::Collection<StoreVipItem> _privateVipList;
    Zarn::Collection<MonthlyCardItem> _privateMonthlyCardList;
    Zarn::Collection<WeeklyGiftItem> _privateWeeklyGiftList;
    Zarn::Property<std::string> _privateBPNameProperty;
    Zarn::Property<std::string> _privateBPPriceProperty;
    Zarn::IntProperty _privateBPStatusProperty;
    Zarn::Property<std::string> _privateBPIcon1Property;
    Zarn::IntProperty _privateBPAmt1Property;
    Zarn::Property<std::string> _privateBPLeftTimeProperty;
    Zarn::Property<std::string> _privateBPReduceTmProperty;
    Zarn::IntProperty _privateBPReceiveCntProperty;
    Zarn::Property<std::string> _privateBPSCntProperty;
    Zarn::Property<std::string> _privateBPACntProperty;
    Zarn::Property<std::string> _privateBPBCntProperty;
    Zarn::Property<std::string> _privateBPCCntProperty;
};

/// The store's privilege tab, one scrolled column: the monthly cards (child 0), the weekly boxes
/// (child 1), the blueprint box and the VIP offers. It scrolls to what can be claimed, and watches
/// the owned monthly cards so that the list changes when one runs out.
class Store_Senior : public AbstractPageOf<Store_SeniorModel> {
public:
    static constexpr float offsetY = 40.0F;

    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> column;
    engine::Ref<engine::RectTransform> bpPanel;

    void Refresh();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    void StartMonthlyCardWatch();
    void CheckMontylyCardState();
    engine::Routine ScrollToClaim();

    std::vector<std::int32_t> monthlyCardList;
};

} // namespace ZarnGUI
