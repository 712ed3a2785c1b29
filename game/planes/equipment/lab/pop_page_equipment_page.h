#pragma once

#include "engine/base/value_list.h"
#include "engine/ui/canvas_group.h"
#include "game/planes/equipment/lab/equip_items.h"
#include "game/store/parts_exchange/parts_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page_of.h"
#include "game/ui/pages/content_reveal.h"
#include "game/ui/pages/pop_page_models.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ZarnGUI {

class Equipment_Storage;
class PopPage_EquipmentPage;

/// The laboratory's state: which of its tabs is up (1 creation, 2 installation, 3 storage), the
/// raw materials held, and the storage's fill level and selection for recycling.
class PopPage_EquipmentPageModel : public PopPageModel3 {
public:
    static constexpr std::array<const char*, 4> TapPageName{"", "Equipment_Create", "Equipment_Install",
                                                            "Equipment_Storage"};

    explicit PopPage_EquipmentPageModel(AbstractPage* page);

    void ClickButton(engine::ValueList args) override;
    void ClickCreate() { ClickButton(engine::ValueList{engine::Value(1)}); }
    void ClickInstall() { ClickButton(engine::ValueList{engine::Value(2)}); }
    void ClickStorage() { ClickButton(engine::ValueList{engine::Value(3)}); }
    void OnTapBatchRecycling();
    void OnTapCancel();
    void OnTapRecycle();
    void OnTapAdd();

    /// Storage order: engine, armor, radar, crane; then epic first; then by effect; then the
    /// larger value first.
    static void ListCompare(std::vector<Zarn::EquipmentRecordIndexDetail>& list);
    static std::int32_t GetEquipmentSortWeight(Zarn::EquipmentType type);

    Zarn::Collection<PartsItem>& PartsItemList() { return _privatePartsItemList; }
    std::string Title() const { return _privateTitleProperty.Value; }
    void SetTitle(const std::string& value) { _privateTitleProperty.SetValue(value); }
    std::string RepositoryStatus() const { return _privateRepositoryStatusProperty.Value; }
    void SetRepositoryStatus(const std::string& value) { _privateRepositoryStatusProperty.SetValue(value); }
    /// Every place of the storage is taken: its fill reads in the colour of lack.
    bool RepositoryFull() const { return _privateRepositoryFullProperty.Value; }
    void SetRepositoryFull(bool value) { _privateRepositoryFullProperty.SetValue(value); }
    bool RecyclingBoxStatus() const { return _privateRecyclingBoxStatusProperty.Value; }
    void SetRecyclingBoxStatus(bool value) { _privateRecyclingBoxStatusProperty.SetValue(value); }
    std::string SelectTip() const { return _privateSelectTipProperty.Value; }
    void SetSelectTip(const std::string& value) { _privateSelectTipProperty.SetValue(value); }
    std::int32_t ItemsCount() const { return _privateItemsCountProperty.Value; }
    void SetItemsCount(std::int32_t value) { _privateItemsCountProperty.SetValue(value); }
    std::int32_t SelectCount() const { return _privateSelectCountProperty.Value; }
    void SetSelectCount(std::int32_t value) { _privateSelectCountProperty.SetValue(value); }
    bool ShowBtnAdd() const { return _privateShowBtnAddProperty.Value; }
    void SetShowBtnAdd(bool value) { _privateShowBtnAddProperty.SetValue(value); }
    void SetIndex(std::int32_t value) { _privateIndexProperty.SetValue(value); }
    void SetCaptions(const std::string& create, const std::string& install, const std::string& storage);

private:
    Equipment_Storage* Storage();

    PopPage_EquipmentPage* curPage = nullptr;
    Zarn::Collection<PartsItem> _privatePartsItemList;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateRepositoryStatusProperty;
    Zarn::BoolProperty _privateRepositoryFullProperty;
    Zarn::BoolProperty _privateRecyclingBoxStatusProperty;
    Zarn::Property<std::string> _privateSelectTipProperty;
    Zarn::IntProperty _privateItemsCountProperty;
    Zarn::IntProperty _privateSelectCountProperty;
    Zarn::BoolProperty _privateShowBtnAddProperty;
};

/// The laboratory: the refit page's third tab, with its own creation, installation and storage
/// tabs over the strip of the thirteen raw materials. It keeps the refit page's tab button and
/// the hangar's camera in step with its own tab: the installation tab shows the plane close up.
/// Shown with "Index" it opens that tab; coming back to it keeps the last one.
class PopPage_EquipmentPage : public AbstractPageOf<PopPage_EquipmentPageModel> {
public:
    static constexpr std::array<const char*, 13> allParts{"A1", "A2", "A3", "B1", "B2", "B3", "C1",
                                                          "C2", "C3", "D1", "D2", "D3", "AX"};

    void TapPage();
    void RefreshAct();
    void RefreshOwnParts();
    void OnRefresh() override;

    /// The tab pages, shown only once their lists have been laid out.
    engine::Ref<engine::CanvasGroup> content;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    ContentReveal reveal;
};

} // namespace ZarnGUI
