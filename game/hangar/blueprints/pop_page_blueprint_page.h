#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/hangar/blueprints/pop_page_blueprint_page_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
} // namespace engine

namespace ZarnGUI {

/// The blueprint tab's plane list: every open plane the player owns, and those not owned that
/// the player holds blueprints for, sold before or flies on trial, each with its progress towards
/// the next level. A tap opens the plane's level-up or information page; in exchange mode only
/// the prop's category is listed and a tap on a plane that lacks blueprints asks to use the prop.
class PopPage_BlueprintPage : public AbstractPageOf<PopPage_BlueprintPageModel> {
public:
    /// The plane to highlight instead of the hangar's, set after a purchase and cleared once used.
    std::string needRecodePlaneCode;
    bool IsInit = false;
    engine::Ref<engine::GameObject> circle;
    engine::Ref<engine::Transform> highlight;
    engine::Ref<engine::ScrollRect> scroll;

    /// Fills both lists of planes from the table, in the hangar's display order.
    void AnalyzeDisplayPlanes();
    /// Sets up again every item of the list whose plane is `planeCode`.
    void RefreshBpItem(const std::string& planeCode, bool owned, Zarn::Collection<BlueprintItem>& collection);
    /// Sets both collections up from the lists at once, highlighting the plane asked for.
    void RefreshItems(bool owned);
    void TryFocus();
    /// Whether the list already holds the card of the plane to frame (or there is none to frame).
    bool FocusCardBuilt();

    const std::vector<std::string>& OwnedPlanes() const { return _ownedPlanes; }
    const std::vector<std::string>& NotOwnedPlanes() const { return _notOwnedPlanes; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    /// Shown again while up, as when a prop is chosen from the list's own tab: the lists follow.
    void OnRefresh() override;
    void OnDismiss(bool destroyed) override;

private:
    engine::Routine Refresh();
    engine::Routine RefreshItemsIEnumerator();
    void OnUpgradePlaneSuccess(std::string planeCode);
    void OnPurchasePlaneSuccess(std::string planeCode);
    void OnProfileUpdate();
    /// The plane the highlight goes to: the one just bought, else the hangar's.
    std::string FocusPlane() const;

    std::vector<std::string> _ownedPlanes;
    std::vector<std::string> _notOwnedPlanes;
    std::int32_t _highlightIndex = -1;
};

} // namespace ZarnGUI
