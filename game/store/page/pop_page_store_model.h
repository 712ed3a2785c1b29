#pragma once

#include "engine/base/value_list.h"
#include "game/hangar/main/economy_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/pop_page_models.h"

#include <array>
#include <cstdint>
#include <string>

namespace ZarnGUI {

class PageParam;

/// The state of the store: which of its three tabs is up (1 discount, 2 gift bag, 3 privilege),
/// the section last handed to a tab, the lock, the store-chest button and the currency bar.
class PopPage_StoreModel : public PopPageModel3 {
public:
    static constexpr std::array<const char*, 4> _tapPageName{"", "Store_Discount", "Store_GiftBag", "Store_Senior"};

    explicit PopPage_StoreModel(AbstractPage* page);

    /// Once, with the page: the title, the tab captions and the gold and diamond entries.
    void Init();
    void ClickButton(engine::ValueList args) override;
    // The tab buttons' commands.
    void ClickDiscountTab() { ClickButton(engine::ValueList{engine::Value(1)}); }
    void ClickGiftBagTab() { ClickButton(engine::ValueList{engine::Value(2)}); }
    void ClickSeniorTab() { ClickButton(engine::ValueList{engine::Value(3)}); }
    void OnTapClose() override;
    /// Opens the store chest of the last entry of the purchase records' chest list.
    void OnTapOpenIAPChest();

    /// Shows the tab, handing it the section `toPage` (-1 for none) as its own "To".
    void SetPageIndex(std::int32_t pageIndex, std::int32_t toPage);
    /// Shows the tab without a section; the section last handed on is kept.
    void SetPageIndex(std::int32_t pageIndex);
    void RefreshIAPChestButton();
    void RefreshEconomy();
    /// Whether the store is locked for the player's level; while it is, the lock page is shown.
    bool IsShopLock();

    std::int32_t toPage = -1;
    std::string Title() const { return _privateTitleProperty.Value; }
    bool IsLock() const { return _privateIsLockProperty.Value; }
    bool IAPChestButtonVisible() const { return _privateIAPChestButtonVisibleProperty.Value; }
    Zarn::Collection<EconomyModel>& EconomyList() { return _privateEconomyList; }

private:
    void ShowTab(std::int32_t pageIndex, const PageParam* param);

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateIsLockProperty;
    Zarn::BoolProperty _privateIAPChestButtonVisibleProperty;
    Zarn::Collection<EconomyModel> _privateEconomyList;
};

} // namespace ZarnGUI
