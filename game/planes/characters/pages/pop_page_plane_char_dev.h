#pragma once

#include "game/planes/catalogue/plane_category.h"
#include "game/planes/characters/pages/plane_char_dev_item.h"
#include "game/store/res_cost.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {
class CharacterInfo;
class PlaneCharacter;
} // namespace Zarn

namespace ZarnGUI {

/// Where the player develops the character of one slot of one plane: the slot's character beside
/// the result of the last development, with the buttons to take it or give it up, the price of
/// the next development and, on a developed sub slot, the lock that keeps its type for a few
/// diamonds more. The exclusive slot shows the plane's own character, and until the technology
/// opens it, how far the tree still has to go.
class PopPage_PlaneCharDev : public AbstractPage {
public:
    std::shared_ptr<PlaneCharDevItem> CurCharItem;
    std::shared_ptr<PlaneCharDevItem> NewCharItem;
    std::int32_t SloatId = 0;
    std::string CurPlaneCode;
    Zarn::PlaneCategory CurPlaneCat{};
    std::shared_ptr<Zarn::CharacterInfo> CharacterInfo;
    std::shared_ptr<Zarn::CharacterInfo> NewCharacterInfo;

    void OnTapDevelopment();
    void OnTapReplace();
    void OnTapGiveup();
    void OnTapShowSubSloatChars();
    void OnTapClose() override;
    /// The lock control of the current item.
    void OnTapLock(std::shared_ptr<Zarn::ItemContext> item);
    /// Reads the slot again from the profile and shows it.
    void Refresh();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::int32_t CoinRequire() const { return _privateCoinRequireProperty.Value; }
    std::int32_t ChipRequire() const { return _privateChipRequireProperty.Value; }
    std::int32_t DiamondRequire() const { return _privateDiamondRequireProperty.Value; }
    bool CoinEnough() const { return _privateCoinEnoughProperty.Value; }
    bool ChipEnough() const { return _privateChipEnoughProperty.Value; }
    bool DiamondEnough() const { return _privateDiamondEnoughProperty.Value; }
    bool CanDevelopment() const { return _privateCanDevelopmentProperty.Value; }
    /// Every part of a development's price is at hand: the button is the page's main action.
    bool AffordsDevelopment() const { return _privateAffordsDevelopmentProperty.Value; }
    Zarn::Collection<PlaneCharDevItem>& CharItemList() { return _privateCharItemList; }
    std::int32_t BtnState() const { return _privateBtnStateProperty.Value; }
    std::string Tips() const { return _privateTipsProperty.Value; }
    bool ShowTechProgerss() const { return _privateShowTechProgerssProperty.Value; }
    float TechProgress() const { return _privateTechProgressProperty.Value; }
    std::string ProgressLabel() const { return _privateProgressLabelProperty.Value; }
    bool ShowBtn() const { return _privateShowBtnProperty.Value; }
    bool CanReplace() const { return _privateCanReplaceProperty.Value; }
    std::string ResearchBtnText() const { return _privateResearchBtnTextProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;

private:
    void RefreshExclusive();
    void RefreshSubSlot();
    void FillItem(PlaneCharDevItem& item, const Zarn::PlaneCharacter* row, const Zarn::CharacterInfo* record);
    void RefreshEnough();
    void StartDevelopment();
    void Replace(bool confirmed);
    std::string SubSlotHint() const;
    std::string ActivateRequirement() const;
    bool HasPending() const { return NewCharacterInfo != nullptr; }

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateCoinRequireProperty;
    Zarn::IntProperty _privateChipRequireProperty;
    Zarn::IntProperty _privateDiamondRequireProperty;
    Zarn::BoolProperty _privateCoinEnoughProperty;
    Zarn::BoolProperty _privateChipEnoughProperty;
    Zarn::BoolProperty _privateDiamondEnoughProperty;
    Zarn::BoolProperty _privateCanDevelopmentProperty;
    Zarn::BoolProperty _privateAffordsDevelopmentProperty;
    Zarn::Collection<PlaneCharDevItem> _privateCharItemList;
    Zarn::IntProperty _privateBtnStateProperty;
    Zarn::Property<std::string> _privateTipsProperty;
    Zarn::BoolProperty _privateShowTechProgerssProperty;
    Zarn::FloatProperty _privateTechProgressProperty;
    Zarn::Property<std::string> _privateProgressLabelProperty;
    Zarn::BoolProperty _privateShowBtnProperty;
    Zarn::BoolProperty _privateCanReplaceProperty;
    Zarn::Property<std::string> _privateResearchBtnTextProperty;
    std::vector<Zarn::ResCost> _costs;
    bool _requesting = false;
};

} // namespace ZarnGUI
