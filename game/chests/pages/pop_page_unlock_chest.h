#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/chests/battle_chest.h"
#include "game/chests/pages/least_bp_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <string>

namespace engine {
class RectTransform;
}

namespace ZarnGUI {

/// One chest slot in detail: the chest's name, picture and league, the gold, chips and blueprints
/// it holds, the blueprints it guarantees, and the ways to open it: start its timer, join the
/// unlock queue, open it now for diamonds or with chest keys. While the chest's own timer runs the
/// page counts down and closes itself once the chest is ready. The panel shrinks to the sections
/// it shows.
class PopPage_UnlockChest : public AbstractPage {
public:
    static constexpr float kSpacing = 10.0f;

    // From the template: the panel and the three sections that may be left out.
    engine::Ref<engine::RectTransform> bgRect;
    engine::Ref<engine::RectTransform> leastRect;
    engine::Ref<engine::RectTransform> bpCardTipRect;
    engine::Ref<engine::RectTransform> seasonManualRect;

    std::int32_t ChestState() const { return _privateChestStateProperty.Value; }
    bool LeastShow() const { return _privateLeastShowProperty.Value; }
    bool AnyCountdown() const { return _privateAnyCountdownProperty.Value; }
    std::string GoldStr() const { return _privateGoldStrProperty.Value; }
    std::string ChipStr() const { return _privateChipStrProperty.Value; }
    std::string BpStr() const { return _privateBpStrProperty.Value; }
    Zarn::Collection<LeastBpItem>& LeastList() { return _privateLeastList; }
    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    std::string UnlockTime() const { return _privateUnlockTimeProperty.Value; }
    std::int32_t AdvancePrice() const { return _privateAdvancePriceProperty.Value; }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }
    bool KeyEnough() const { return _privateKeyEnoughProperty.Value; }
    std::string KeyVal() const { return _privateKeyValProperty.Value; }
    std::string LeagueStr() const { return _privateLeagueStrProperty.Value; }
    std::string ChestName() const { return _privateChestNameProperty.Value; }
    std::string ChestIcon() const { return _privateChestIconProperty.Value; }
    bool FreeOpen() const { return _privateFreeOpenProperty.Value; }
    std::int32_t PrivilegeState() const { return _privatePrivilegeStateProperty.Value; }
    std::int32_t HasBPCard() const { return _privateHasBPCardProperty.Value; }
    const std::string& SlotId() const { return _slotId; }

    void OnTapUnlock();
    void OnTapOpen();
    void OnTapOpenByKey();
    void ClickPropInfo();
    void GetPrivilege();
    void UnlockInQueue();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;
    bool StillValid() override;

private:
    void Refresh();
    void RefreshPerSec();
    void UpdateLayout();
    void RelayoutStackOnChange();
    void SetKeys(double seconds);

    std::string _slotId;
    std::shared_ptr<Zarn::BattleChest> _chest;
    bool _ticking = false;
    std::uint32_t _shownSections = 0;
    float _secondTimer = 0.0f;
    engine::Vector2 _bgSize{};
    float _leastHeight = 0.0f;
    float _bpCardTipHeight = 0.0f;
    float _seasonManualHeight = 0.0f;

    Zarn::IntProperty _privateChestStateProperty;
    Zarn::BoolProperty _privateLeastShowProperty;
    Zarn::BoolProperty _privateAnyCountdownProperty;
    Zarn::Property<std::string> _privateGoldStrProperty;
    Zarn::Property<std::string> _privateChipStrProperty;
    Zarn::Property<std::string> _privateBpStrProperty;
    Zarn::Collection<LeastBpItem> _privateLeastList;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::Property<std::string> _privateUnlockTimeProperty;
    Zarn::IntProperty _privateAdvancePriceProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
    Zarn::BoolProperty _privateKeyEnoughProperty;
    Zarn::Property<std::string> _privateKeyValProperty;
    Zarn::Property<std::string> _privateLeagueStrProperty;
    Zarn::Property<std::string> _privateChestNameProperty;
    Zarn::Property<std::string> _privateChestIconProperty;
    Zarn::BoolProperty _privateFreeOpenProperty;
    Zarn::IntProperty _privatePrivilegeStateProperty;
    Zarn::IntProperty _privateHasBPCardProperty;
};

} // namespace ZarnGUI
