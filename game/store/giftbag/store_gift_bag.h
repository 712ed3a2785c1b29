/*
 * Declares the model and the page behind one scrolled tab of gift sections. The page has a private
 * refresh method for each kind of section, and the model holds what a section shows: bound flags,
 * texts and numbers, plus a collection of items. Taps on the tab arrive at the model's handlers.
 * The sections are not uniform: the team gifts have an open flag but no countdown text, and the
 * upgrade offers and supply boxes have neither.
 */
#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/store/blueprint_gift/blueprint_gift_item.h"
#include "game/store/chest/pop_page_buy_store_chest_page.h"
#include "game/store/equip_gift/equip_gift_items.h"
#include "game/store/exchange_gift/exchange_gift_context.h"
#include "game/store/festival/festival_gift_item.h"
#include "game/store/festival_plane/festival_push_plane_item.h"
#include "game/store/giftbag/gift_bag_items.h"
#include "game/store/push_plane/push_plane_item.h"
#include "game/teams/gifts/team_gift_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"
#include "game/ui/pages/content_reveal.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// What the gift-bag tab shows, section by section: an open flag, a countdown and the items.
class Store_GiftBagModel : public AbstractModel {
public:
    explicit Store_GiftBagModel(AbstractPage* page);

    void OnTapFreeFestivalGift();
    void OnTapPushedPlane();
    /// What the season manual's privilege gives.
    void OnTapSMPrivilegeInfo();

    // The title is a bound text like the countdown, so it can change while the page stays open.
    Zarn::BoolProperty _privateFestivalGiftOpenProperty;
    Zarn::Property<std::string> _privateFestivalGiftTimeProperty;
    Zarn::Property<std::string> _privateFestivalGiftTitleProperty;
    // Having a free gift and being able to take it are two flags, so the gift can stay on show in
    // a state where it cannot be taken. Diamonds and gold are separate numbers, which lets one
    // gift carry both.
    Zarn::BoolProperty _privateHasFreeFestivalGiftProperty;
    Zarn::BoolProperty _privateFreeFestivalGiftCanBuyProperty;
    Zarn::IntProperty _privateFreeFestivalGiftDiamondProperty;
    Zarn::IntProperty _privateFreeFestivalGiftGoldProperty;
    Zarn::Property<std::string> _privateActIconProperty;
    Zarn::BoolProperty _privateBlueprintGiftOpenProperty;
    Zarn::Property<std::string> _privateBlueprintGiftTimeProperty;
    // Festival planes and pushed planes are separate sections, each with its own flag, countdown
    // and item type; of the two, only the festival one has a title.
    Zarn::BoolProperty _privateFestivalPushPlaneOpenProperty;
    Zarn::Property<std::string> _privateFestivalPushPlaneTimeProperty;
    Zarn::Property<std::string> _privateFestivalPushPlaneTitleProperty;
    Zarn::BoolProperty _privatePushPlaneOpenProperty;
    Zarn::Property<std::string> _privatePushPlaneTimeProperty;
    // Exchange gifts and blueprint-book gifts show the same item type, yet each has its own flag
    // and countdown, so one section can be open while the other is closed.
    Zarn::BoolProperty _privateExchangeGiftOpenProperty;
    Zarn::Property<std::string> _privateExchangeGiftTimeProperty;
    Zarn::BoolProperty _privateBlueprintBookGiftOpenProperty;
    Zarn::Property<std::string> _privateBlueprintBookGiftTimeProperty;
    Zarn::BoolProperty _privateNewPlayerGiftOpenProperty;
    Zarn::Property<std::string> _privateNewPlayerGiftTimeProperty;
    Zarn::BoolProperty _privateSeasonManualOpenProperty;
    Zarn::Property<std::string> _privateSeasonManualTimeProperty;
    // The scale is a text, not a number, so a caller has to format it before setting it.
    Zarn::IntProperty _privateSMIdProperty;
    Zarn::Property<std::string> _privateSMScaleProperty;
    Zarn::Property<std::string> _privateSMAvatarProperty;
    Zarn::BoolProperty _privateIsSpecialSeasonProperty;
    // The newbie and the ordinary equipment gifts have separate flags, countdowns and lists;
    // neither flag is derived from the other here.
    Zarn::BoolProperty _privateNewbieEquipGiftOpenProperty;
    Zarn::Property<std::string> _privateNewbieEquipGiftTimeProperty;
    Zarn::BoolProperty _privateEquipGiftOpenProperty;
    Zarn::Property<std::string> _privateEquipGiftTimeProperty;
    Zarn::BoolProperty _privateTeamGiftOpenProperty;
    // The accessors hand out the model's own collections by reference, not copies, so items added
    // or refilled through them change the list the model holds. A reference is valid only while
    // the model lives.
    Zarn::Collection<UpgradeOfferItem>& UpgradeOfferList() { return _privateUpgradeOfferList; }
    Zarn::Collection<FestivalGiftItem>& FestivalGiftItemList() { return _privateFestivalGiftItemList; }
    Zarn::Collection<SupplyBoxItem>& SupplyBoxItemList() { return _privateSupplyBoxItemList; }
    Zarn::Collection<NewPlayerGiftItem>& NewPlayerGiftList() { return _privateNewPlayerGiftList; }
    Zarn::Collection<NewbieEquipGiftItem>& NewbieEquipGiftList() { return _privateNewbieEquipGiftList; }
    Zarn::Collection<EquipGiftItem>& EquipGiftList() { return _privateEquipGiftList; }
    Zarn::Collection<ExchangeGiftContext>& ExchangeGiftItemList() { return _privateExchangeGiftItemList; }
    // Returns the same type as the accessor above it, so the compiler will not notice if the two
    // lists are swapped.
    Zarn::Collection<ExchangeGiftContext>& BlueprintBookGiftItemList() { return _privateBlueprintBookGiftItemList; }

    Zarn::Collection<BlueprintGiftItem>& BlueprintGiftItemList() { return _privateBlueprintGiftItemList; }
    Zarn::Collection<FestivalPushPlaneItem>& FestivalPushPlaneItemList() { return _privateFestivalPushPlaneItemList; }
    Zarn::Collection<PushPlaneItem>& PushPlaneItemList() { return _privatePushPlaneItemList; }
    Zarn::Collection<TeamGiftItem>& TeamGiftItemList() { return _privateTeamGiftItemList; }

private:
    Zarn::Collection<UpgradeOfferItem> _privateUpgradeOfferList;
    Zarn::Collection<FestivalGiftItem> _privateFestivalGiftItemList;
    Zarn::Collection<SupplyBoxItem> _privateSupplyBoxItemList;
    Zarn::Collection<NewPlayerGiftItem> _privateNewPlayerGiftList;
    Zarn::Collection<NewbieEquipGiftItem> _privateNewbieEquipGiftList;
    Zarn::Collection<EquipGiftItem> _privateEquipGiftList;
    Zarn::Collection<BlueprintGiftItem> _privateBlueprintGiftItemList;
    Zarn::Collection<FestivalPushPlaneItem> _privateFestivalPushPlaneItemList;
    Zarn::Collection<PushPlaneItem> _privatePushPlaneItemList;
    Zarn::Collection<TeamGiftItem> _privateTeamGiftItemList;
    Zarn::Collection<ExchangeGiftContext> _privateExchangeGiftItemList;
    Zarn::Collection<ExchangeGiftContext> _privateBlueprintBookGiftItemList;
};

/// The store's gift-bag tab: one scrolled column of the gift sections, each with its own source,
/// opening condition and countdown. It refreshes on every profile update, each section on its
/// own, so that one section's fault leaves the others shown; the countdowns move once a second.
class Store_GiftBag : public AbstractPageOf<Store_GiftBagModel> {
public:
    /// The new-player gift period, which the store's gift mark also reads.
    static constexpr double NewPlayerGiftDuration = 604800.0;
    static constexpr float offsetY = 20.0f;

    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> column;
    /// The sections that "To" 1 to 5 name.
    engine::Ref<engine::RectTransform> seasonManualSection;
    engine::Ref<engine::RectTransform> festivalPlaneSection;
    engine::Ref<engine::RectTransform> newPlayerGiftSection;
    engine::Ref<engine::RectTransform> newbieEquipGiftSection;
    engine::Ref<engine::RectTransform> equipGiftSection;
    /// The column, shown only once its sections have been laid out.
    engine::Ref<engine::CanvasGroup> content;

    // Kept apart from the countdown update below, which runs far more often: work added here runs
    // on profile updates, not once a second.
    void Refresh();
    void FreshTimesOnPage();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    // A routine, not a plain call, so the page can be refreshed or dismissed while it is still
    // under way.
    engine::Routine ScrollTo(std::int32_t to);
    void RefreshUpgradeOffers();
    void RefreshSupplyChests();
    /// The team gift packages, listed while the player is in a squadron to share them with.
    void TeamGiftRefresh();
    void RefreshNewPlayerGifts();
    bool NewPlayerGiftOpen() const;
    void RefreshSeasonManual();
    // One method serves both equipment-gift sections and the flag tells which one is meant, so a
    // full refresh needs a call for each value.
    void RefreshEquipGifts(bool newbie);
    void RefreshFestivalGift();
    void RefreshBlueprintGift();
    void RefreshFestivalPushPlane();
    void RefreshPushPlane();
    // The flag separates the two sections that are built from ExchangeGiftContext items, as newbie
    // does for equipment.
    void RefreshExchangeGifts(bool exchange);

    // Kept in the page and not in a local, so it outlasts a single refresh. It starts at -1,
    // before a festival gift has been recorded.
    std::int32_t lastIapFestivalGiftId = -1;
    // Held by value, so it is made and destroyed with the page.
    ContentReveal reveal;
};

} // namespace ZarnGUI
