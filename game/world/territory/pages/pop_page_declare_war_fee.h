#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/input_field.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Declaring war on a region: the commander or a deputy offers an amount of squadron funds, in
/// steps of 1000 within the level's price range, over the current highest bid.
class PopPage_DeclareWarFee : public AbstractPage {
public:
    static constexpr std::int32_t PerUnitStep = 1000;

    std::int32_t PreCost() const { return _privatePreCostProperty.Value; }
    std::int32_t CurCost() const { return _privateCurCostProperty.Value; }
    /// The number input writes what the player typed here.
    void SetCurCost(std::int32_t value) { _privateCurCostProperty.SetValue(value); }
    std::int32_t OwnMoney() const { return _privateOwnMoneyProperty.Value; }
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string BidNumber() const { return _privateBidNumberProperty.Value; }
    std::string Team() const { return _privateTeamProperty.Value; }
    std::string TeamAvatar() const { return _privateTeamAvatarProperty.Value; }
    bool HasBidder() const { return _privateHasBidderProperty.Value; }
    std::string DeclareDes() const { return _privateDeclareDesProperty.Value; }
    /// The least bid once a squadron has bid, or why the amount was just kept in the range: said
    /// above the amount, where the player is looking, not over the button that declares.
    std::string FeeNotice() const { return _privateFeeNoticeProperty.Value; }
    bool HideBottom() const { return _privateHideBottomProperty.Value; }
    std::string ExchangeDiamond() const { return _privateExchangeDiamondProperty.Value; }
    std::int32_t MinPrice() const { return minPrice; }
    std::int32_t MaxPrice() const { return maxPrice; }

    void OnSubCnt();
    void OnAddCnt();
    void OnTapDeclare();
    void OnTerritoryUpdate() { Fill(); }
    void OnTapClose() override { Hide(true); }
    /// Sets the amount offered, kept within the level's range with a notice when it leaves it.
    void SetCost(std::int32_t value);

    engine::Ref<engine::InputField> inputField;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void Fill();
    void OnEndEdit(const std::string& text);

    Zarn::IntProperty _privatePreCostProperty;
    Zarn::IntProperty _privateCurCostProperty;
    Zarn::IntProperty _privateOwnMoneyProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateBidNumberProperty;
    Zarn::Property<std::string> _privateTeamProperty;
    Zarn::Property<std::string> _privateTeamAvatarProperty;
    Zarn::BoolProperty _privateHasBidderProperty;
    Zarn::Property<std::string> _privateDeclareDesProperty;
    Zarn::Property<std::string> _privateFeeNoticeProperty;
    Zarn::BoolProperty _privateHideBottomProperty;
    Zarn::Property<std::string> _privateExchangeDiamondProperty;

    std::int32_t regionId = 0;
    std::int32_t minPrice = 0;
    std::int32_t maxPrice = 0;
};

} // namespace ZarnGUI
