/*
 * Keeps what one bring-in loads apart from what a tap changes, so that filtering works from
 * memory. The plane code, its category, the reachable qualities and the grouped rows are set
 * together on bring-in; Index then picks which groups RefershPlaneCharItem turns into list items.
 * The collections are handed out by reference, the plain values as copies.
 */
#pragma once

#include "engine/scene/ref.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/characters/pages/plane_char_preview_items.h"
#include "game/planes/characters/plane_char_quality.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ScrollRect;
} // namespace engine

namespace ZarnGUI {

/// Every character a sub slot of the plane can still draw, by type, with the range of values
/// each reachable quality gives, filtered by family from the buttons on the left. It only reads.
class PopPage_PlaneCharPreview : public AbstractPage {
public:
    // Empty when the page has no Scroll View child, so it is tested before use.
    engine::Ref<engine::ScrollRect> scrollRect;
    std::string CurPlaneCode;
    Zarn::PlaneCategory CurPlaneCat{};
    // Its size sets the number of cells in each list item.
    std::vector<Zarn::PlaneCharQuality> CurPlaneCanGetPlaneCharQualitys;
    Zarn::PlaneCharacterCfgData::SubCharacters data;

    // An item that is not a filter button leaves the filter alone, though the list still goes back
    // to the top.
    void ClickButton(std::shared_ptr<Zarn::ItemContext> item);
    void RefershPlaneCharItem();

    std::string Tips() const { return _privateTipsProperty.Value; }
    // 0 for all families, otherwise the PlaneCharType value from 1 to 5.
    std::int32_t Index() const { return _privateIndexProperty.Value; }
    Zarn::Collection<PlaneCharPreviewItem>& ItemList() { return _privateItemList; }
    Zarn::Collection<PlaneCharPreviewQualityItem>& QualityList() { return _privateQualityList; }
    Zarn::Collection<PlaneCharPreviewLevelTipsItem>& LevelTipsList() { return _privateLevelTipsList; }
    Zarn::Collection<PlaneCharPreviewBtnItem>& LeftBtnList() { return _privateLeftBtnList; }
    std::string DntHavTips() const { return _privateDntHavTipsProperty.Value; }
    std::int32_t MaxLevel() const { return _privateMaxLevelProperty.Value; }
    /// Whether the filter leaves any character to show.
    bool HasChars() const { return _privateHasCharsProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTipsProperty;
    Zarn::IntProperty _privateIndexProperty;
    Zarn::Collection<PlaneCharPreviewItem> _privateItemList;
    Zarn::Collection<PlaneCharPreviewQualityItem> _privateQualityList;
    // Filled at creation and not touched on bring-in, as its ranges do not depend on the plane.
    Zarn::Collection<PlaneCharPreviewLevelTipsItem> _privateLevelTipsList;
    Zarn::Collection<PlaneCharPreviewBtnItem> _privateLeftBtnList;
    Zarn::Property<std::string> _privateDntHavTipsProperty;
    Zarn::IntProperty _privateMaxLevelProperty;
    Zarn::BoolProperty _privateHasCharsProperty;
};

} // namespace ZarnGUI
