#pragma once

#include "engine/base/delegate.h"
#include "game/chests/reward_content_item.h"
#include "game/store/gift_info/goods_item.h"
#include "game/store/models/base_cost_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page_of.h"

#include <optional>

namespace ZarnGUI {

/// What a package holds, one row per reward in a fixed order of kinds, under a title; in purchase
/// mode also a price and a buy button that runs the caller's action and closes the page.
class PopPage_StoreGiftInfoModel : public BaseCostModel {
public:
    using Action = engine::Delegate<void()>;
    explicit PopPage_StoreGiftInfoModel(AbstractPage* page);

    void OnTapPurchase();

    std::string Title() const { return _privateTitleProperty.Value; }
    bool IsPurchasePage() const { return _privateIsPurchasePageProperty.Value; }
    Zarn::Collection<GoodsItem>& GoodsItemList() { return _privateGoodsItemList; }

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateIsPurchasePageProperty;
    Zarn::Collection<GoodsItem> _privateGoodsItemList;
    Action onTapPurchase;
};

class PopPage_StoreGiftInfo : public AbstractPageOf<PopPage_StoreGiftInfoModel> {
public:
    /// Opens the page on the rewards ("GoodsItem"); with a buy data in purchase mode. The list
    /// handed in is left as it is: the page sorts a copy.
    static void Show(const Zarn::RewardList& goods, const std::string& title = {},
                     const std::optional<Zarn::BuyData>& buyData = std::nullopt, std::int32_t equipNat = -1);
    /// The rank of a reward's kind in the page's order; 0 (first) for a kind outside it.
    static std::int32_t Rank(const Zarn::RewardContentItem& reward);

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
};

} // namespace ZarnGUI
