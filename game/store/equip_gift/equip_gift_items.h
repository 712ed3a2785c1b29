#pragma once

#include "game/chests/reward_content_item.h"
#include "game/store/items/base_store_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace Zarn {
class IAPProduct;
}

namespace ZarnGUI {

/// The value caption of a package: the language text named by its display factor ("2.5"), or the
/// factor in the common caption when the language has no text of its own for it.
std::string IAPScaleCaption(const Zarn::IAPProduct& package);

/// One reward of the equipment offer's pop page; a tap tells what the piece does.
class PopEquipGiftItem : public Zarn::ItemContext {
public:
    void Click() override;

    std::string Icon() const { return _privateIconProperty.Value; }
    std::int32_t Num() const { return _privateNumProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }

    Zarn::Property<std::string> _privateIconProperty;
    Zarn::IntProperty _privateNumProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::RewardContentItem rwd;
    /// The offer's nature, 0 for none.
    std::int32_t cat = 0;
};

/// One equipment gift of the store's gift bag: its name with the nature, what it is worth, the
/// piece it brings and whether its purchase limit is used up.
class EquipGiftItem : public Zarn::BaseIAPItem {
public:
    using BaseIAPItem::SetUp;
    void SetUp(std::int32_t primaryKey, std::int32_t nature);
    void Click() override;
    /// The package's contents page.
    void OnTapInfo();

    std::string Scale() const { return _privateScaleProperty.Value; }
    std::string SubName() const { return _privateSubNameProperty.Value; }
    bool Purchased() const { return _privatePurchasedProperty.Value; }
    std::string EquipIcon() const { return _privateEquipIconProperty.Value; }
    std::int32_t Num() const { return _privateNumProperty.Value; }

    Zarn::Property<std::string> _privateScaleProperty;
    Zarn::Property<std::string> _privateSubNameProperty;
    Zarn::BoolProperty _privatePurchasedProperty;
    Zarn::Property<std::string> _privateEquipIconProperty;
    Zarn::IntProperty _privateNumProperty;
    Zarn::Property<std::string> _privateBuyTipProperty;
    std::int32_t cat = 0;
};

/// One reward of the newbie equipment gift, by its place in the package.
class NewbieEquipItem : public Zarn::ItemContext {
public:
    std::string EquipIcon() const { return _privateEquipIconProperty.Value; }
    std::int32_t Num() const { return _privateNumProperty.Value; }
    std::int32_t Index() const { return _privateIndexProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }

    Zarn::Property<std::string> _privateEquipIconProperty;
    Zarn::IntProperty _privateNumProperty;
    Zarn::IntProperty _privateIndexProperty;
    Zarn::Property<std::string> _privateNameProperty;
};

/// The newbie equipment gift of the gift bag: an equipment gift that lists all its rewards.
class NewbieEquipGiftItem : public EquipGiftItem {
public:
    using EquipGiftItem::SetUp;
    void SetUp(std::int32_t primaryKey);

    Zarn::Collection<NewbieEquipItem>& ResList() { return _privateResList; }

private:
    Zarn::Collection<NewbieEquipItem> _privateResList;
};

} // namespace ZarnGUI
