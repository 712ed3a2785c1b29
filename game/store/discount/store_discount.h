#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/platform/ads/ad.h"
#include "game/store/gold/gold_item.h"
#include "game/store/items/base_store_item.h"
#include "game/store/market/market_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// What the discount tab lists: the market's countdown, the gold packages, the diamond packs and
/// the free-diamond entry.
class Store_DiscountModel : public AbstractModel {
public:
    explicit Store_DiscountModel(AbstractPage* page);

    /// The free-diamond entry: the page of ads and offers when one is available, else a red tip.
    void ClickFree();
    /// The cross-promotion's entry: the other game, recommended.
    void OnTapQWRecommend();

    Zarn::Collection<Zarn::GoldItem>& GoldItemList() { return _privateGoldItemList; }
    Zarn::Collection<Zarn::DiamondItem>& DiamondItemList() { return _privateDiamondItemList; }
    Zarn::Collection<MarketItem>& MarketItemList() { return _privateMarketItemList; }
    std::string MarketTime() const { return _privateMarketTimeProperty.Value; }
    bool FreeVisible() const { return _privateFreeVisibleProperty.Value; }
    bool FreeEnable() const { return _privateFreeEnableProperty.Value; }
    bool QWRecommendEnable() const { return _privateQWRecommendEnableProperty.Value; }
    /// The row of the free-diamond and cross-promotion cards, while either of them shows.
    bool HeadVisible() const { return _privateHeadVisibleProperty.Value; }
    void UpdateHeadVisible() { _privateHeadVisibleProperty.SetValue(FreeVisible() || QWRecommendEnable()); }

    double MerketLastFreshSeconds = 0.0;
    Zarn::Property<std::string> _privateMarketTimeProperty;
    Zarn::BoolProperty _privateFreeVisibleProperty;
    Zarn::BoolProperty _privateFreeEnableProperty;
    Zarn::BoolProperty _privateQWRecommendEnableProperty;
    Zarn::BoolProperty _privateHeadVisibleProperty;

private:
    Zarn::Collection<Zarn::GoldItem> _privateGoldItemList;
    Zarn::Collection<Zarn::DiamondItem> _privateDiamondItemList;
    Zarn::Collection<MarketItem> _privateMarketItemList;
};

/// The store's first tab, one scrolled column: the market (child 0), the diamond packs headed
/// by the free-diamond entry (child 1, the section "To" 1 names) and the gold packages (child 2).
/// It refreshes on every profile update and can be scrolled to a section from outside.
class Store_Discount : public AbstractPageOf<Store_DiscountModel> {
public:
    /// The market refresh period.
    static constexpr double FreshGap = 86400.0;
    /// The margin a section keeps below the viewport's top when scrolled to.
    static constexpr float offsetY = 20.0F;

    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> column;
    engine::Ref<engine::RectTransform> diamondSection;
    engine::Ref<engine::RectTransform> freeEntry;

    void Refresh();
    /// Scrolls to a section: 1 the diamond packs, any other index that child of the column.
    void ScrollInternal(std::int32_t index);

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnObjectDestroyed() override;

private:
    void OnAdAvailabilityChange();
    void RefreshGold();
    void RefreshDiamond();
    void RefreshMarket();
    void MarketCountdown();
    void EvaluateFreeDiamond(bool allowLoad);
    engine::Routine ScrollTo(std::int32_t index);

    /// The video-ad and offer-wall sources of the scene, looked up at first use.
    bool _adsLookedUp = false;
    engine::Ref<Zarn::VideoAd> _videoAd;
    engine::Ref<Zarn::PointWallAd> _pointWallAd;
};

} // namespace ZarnGUI
