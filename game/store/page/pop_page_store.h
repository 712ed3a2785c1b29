#pragma once

#include "game/store/page/pop_page_store_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <string>

namespace ZarnGUI {

/// The store: a title, the gold and diamonds, three tabs and the button that opens the chests
/// that purchases brought. It opens at the tab of its parameter "Index" and hands its "To" (a
/// section) on to that tab; without "Index" it opens where a mark points, else where it was. Below
/// the level at which the store unlocks it shows only the lock page.
class PopPage_Store : public AbstractPageOf<PopPage_StoreModel> {
public:
    /// Remembers a plane just obtained, for the main page to present when the player returns.
    static void SaveShowPlaneCode(const std::string& planeCode);

    void RefreshIAPChestButton();
    void RefreshEconomy();
    void OnRefresh() override;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    std::int32_t JumpToSubPage();

    /// Whether the page hears profile updates: a store still locked at the player's level never
    /// starts to, and so has nothing to stop at its dismissal.
};

} // namespace ZarnGUI
