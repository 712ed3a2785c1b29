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

/// The state of the refit page: which of its three tabs is up (1 technology, 2 blueprints,
/// 3 laboratory), the background and currency bar that go with it, and whether the hangar's live
/// plane or the page's own backdrop is shown behind it. The tab pages call back into it to keep
/// the tab buttons in line when they are brought in directly.
class PopPage_AlterationModel : public PopPageModel3 {
public:
    static constexpr std::array<const char*, 4> TapPageName{"", "PopPage_TechPage", "Alteration_BlueprintPage",
                                                            "PopPage_EquipmentPage"};
    static constexpr std::array<const char*, 4> BKGName{"Equipment_BKG", "Armory_BKG", "Blueprint_BKG",
                                                        "Equipment_BKG"};

    explicit PopPage_AlterationModel(AbstractPage* page);

    /// Once, with the page: the currency bar ("T1", "gold", "diamond") and the tab captions.
    void Init();
    void OnTapClose() override;
    void ClickButton(engine::ValueList args) override;
    // The tab buttons' commands.
    void ClickTechTab() { ClickButton(engine::ValueList{engine::Value(1)}); }
    void ClickBlueprintTab() { ClickButton(engine::ValueList{engine::Value(2)}); }
    void ClickLabTab() { ClickButton(engine::ValueList{engine::Value(3)}); }

    /// Selects a tab and shows its page; an index outside 1 to 3 is ignored.
    void SetPageIndex(std::int32_t pageIndex);
    /// The equipment page's sub-tab changed: its installation sub-tab (2) shows the live plane in
    /// the close-up pose, every other one the backdrop.
    void ControlCameraClose(std::int32_t subIndex);
    /// A tab page was brought in directly: only the selected tab and the background follow it.
    void CorrectSubPageBtnState(std::int32_t rightIndex);
    void RefreshEconomy();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string BKG() const { return _privateBKGProperty.Value; }
    bool RawImageVisible() const { return _privateRawImageVisibleProperty.Value; }
    Zarn::Collection<EconomyModel>& EconomyList() { return _privateEconomyList; }
    bool ForExchanging() const { return _privateForExchangingProperty.Value; }
    void SetForExchanging(bool value) { _privateForExchangingProperty.SetValue(value); }
    /// The code of the plane the hangar shows; empty without a hangar.
    std::string selectedPlane() const;

    void SetIndex(std::int32_t index) { _privateIndexProperty.SetValue(index); }
    void SetTitle(const std::string& title) { _privateTitleProperty.SetValue(title); }
    /// Shows the live plane (false) or the backdrop (true), moving the camera rig with it.
    void ShowBackdrop(bool backdrop);

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateBKGProperty;
    Zarn::BoolProperty _privateRawImageVisibleProperty;
    Zarn::Collection<EconomyModel> _privateEconomyList;
    Zarn::BoolProperty _privateForExchangingProperty;
};

} // namespace ZarnGUI
