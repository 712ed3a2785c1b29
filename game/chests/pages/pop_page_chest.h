#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/chests/pages/battle_chest_model.h"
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

/// The chest slots: one item per slot with its chest and timer, the player's chest keys and the
/// running reduction of unlock times. It refreshes every second while shown, plays a short
/// animation on a slot whose chest has just arrived, and lets the player buy the next extra slot,
/// open a ready chest, or go to a chest's detail page.
class PopPage_Chest : public AbstractPage {
public:
    /// The anchor of the acceleration tip, set in the template.
    engine::Ref<engine::RectTransform> accTran;

    std::string Title() const { return _privateTitleProperty.Value; }
    Zarn::Collection<BattleChestModel>& ChestList() { return _privateChestList; }
    /// No owned slot holds a chest: the page tells how chests are won.
    bool AllEmpty() const { return _privateAllEmptyProperty.Value; }
    std::string KeyStr() const { return _privateKeyStrProperty.Value; }
    bool IsAccelerating() const { return _privateIsAcceleratingProperty.Value; }
    std::string AccTip() const { return _privateAccTipProperty.Value; }
    std::string AccRate() const { return _privateAccRateProperty.Value; }
    bool ShowIconTip() const { return _privateShowIconTipProperty.Value; }

    void Refresh();
    void OnTapPurchaseSlot(BattleChestModel& item);
    void OnTapKeyInfo();
    void OnTapAccTip();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    void RefreshPerSec();
    std::shared_ptr<BattleChestModel> ItemAt(int index);
    engine::Routine ArrivalAnimation(std::shared_ptr<BattleChestModel> item);

    bool _ticking = false;
    float _secondTimer = 0.0f;

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<BattleChestModel> _privateChestList;
    Zarn::Property<std::string> _privateKeyStrProperty;
    Zarn::BoolProperty _privateIsAcceleratingProperty;
    Zarn::Property<std::string> _privateAccTipProperty;
    Zarn::Property<std::string> _privateAccRateProperty;
    Zarn::BoolProperty _privateShowIconTipProperty;
    Zarn::BoolProperty _privateAllEmptyProperty;
};

} // namespace ZarnGUI
