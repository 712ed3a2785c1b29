#pragma once

#include "engine/base/delegate.h"
#include "game/chests/pages/key_bonus_stage_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"

#include <string>

namespace ZarnGUI {

/// The stages of the map's star chest, in a bubble above its button: each stage's target, gold and
/// button, redrawn whenever a reply changes the record. Once every stage is collected it shows
/// the time until the next chest instead, counting down each second.
class KeyBonusBubble : public AbstractBubble {
public:
    using HideAction = engine::Delegate<void()>;

    std::string Info() const { return _privateInfoProperty.Value; }
    bool IsReceived() const { return _privateIsReceivedProperty.Value; }
    std::string TimeStr() const { return _privateTimeStrProperty.Value; }
    Zarn::Collection<KeyBonusStageItem>& StageItemList() { return _privateStageItemList; }

    void DisplayItems();
    void KeyBonusTime();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateInfoProperty;
    Zarn::BoolProperty _privateIsReceivedProperty;
    Zarn::Property<std::string> _privateTimeStrProperty;
    Zarn::Collection<KeyBonusStageItem> _privateStageItemList;
    HideAction onHide;
};

} // namespace ZarnGUI
