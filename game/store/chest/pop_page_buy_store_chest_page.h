#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/chests/pages/least_bp_item.h"
#include "game/store/cost_item.h"
#include "game/store/items/base_store_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZarnGUI {

/// One supply chest of the store: its name, picture and price. A tap shows what it holds.
class SupplyBoxItem : public Zarn::BaseStoreItem {
public:
    std::int32_t chestId = 0;

    void SetUp(std::int32_t id);
    void Click() override;
    std::string ItemBase() const { return _privateItemBaseProperty.Value; }

    /// A store chest's price: gold when its row says so, diamonds otherwise.
    static Zarn::ResCost PriceOf(std::int32_t id);

private:
    Zarn::Property<std::string> _privateItemBaseProperty;
};

/// What a store chest holds at the player's league and what it costs.
class PopPage_BuyStoreChestPageModel : public AbstractModel {
public:
    explicit PopPage_BuyStoreChestPageModel(AbstractPage* page);

    /// Pays the price (diamonds may cover what is missing) and opens the chest as it is bought.
    void OnTapPurchase();
    void ClickPropInfo();
    void Fill(std::int32_t id);

    std::int32_t chestId = 0;
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string Gold() const { return _privateGoldProperty.Value; }
    std::string Chip() const { return _privateChipProperty.Value; }
    std::string Blueprint() const { return _privateBlueprintProperty.Value; }
    std::string LeagueStr() const { return _privateLeagueStrProperty.Value; }
    bool LeastShow() const { return _privateLeastShowProperty.Value; }
    /// The heading over the guaranteed blueprints, with the ones of no set class that make up
    /// the chest's whole count.
    std::string LeastTitle() const { return _privateLeastTitleProperty.Value; }
    std::int32_t HasBPCard() const { return _privateHasBPCardProperty.Value; }

    /// The heading for a chest of `total` blueprints of which these are guaranteed by class.
    static std::string LeastTitleFor(std::int32_t total,
                                     const std::vector<std::pair<std::string, std::int32_t>>& guaranteed);
    Zarn::Collection<LeastBpItem>& LeastItemList() { return _privateLeastItemList; }
    Zarn::CostItem& Price() { return *_price; }

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateGoldProperty;
    Zarn::Property<std::string> _privateChipProperty;
    Zarn::Property<std::string> _privateBlueprintProperty;
    Zarn::Property<std::string> _privateLeagueStrProperty;
    Zarn::BoolProperty _privateLeastShowProperty;
    Zarn::Property<std::string> _privateLeastTitleProperty;
    Zarn::IntProperty _privateHasBPCardProperty;
    Zarn::Collection<LeastBpItem> _privateLeastItemList;
    std::shared_ptr<Zarn::CostItem> _price = std::make_shared<Zarn::CostItem>();
};

/// Buys a supply chest of the store: its contents at the player's league, its guaranteed
/// blueprints (the block goes, and the page shrinks, when there are none) and its price.
class PopPage_BuyStoreChestPage : public AbstractPageOf<PopPage_BuyStoreChestPageModel> {
public:
    static constexpr float _spacing = 10.0F;

    engine::Ref<engine::RectTransform> Background;
    engine::Ref<engine::RectTransform> AtLeast;

    engine::Vector2 CalcBackgroundSize() const;

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    engine::Vector2 _originSize;
    float _atLeastHeight = 0.0F;
};

} // namespace ZarnGUI
