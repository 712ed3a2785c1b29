#pragma once

#include "game/store/res_cost.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Enlarges the player's team by ten places: the step to 20 costs gold, every later one diamonds.
/// The player confirms the price, and the server charges it with the upgrade.
class PopPage_UpgradeTeam : public AbstractPage {
public:
    /// The places the team has after one more upgrade, and what that upgrade costs.
    static std::int32_t TargetCount(std::int32_t teamCount, std::int32_t maxTeamMembers);
    static Zarn::ResCost PriceFor(std::int32_t targetNum, std::int32_t gold, std::int32_t diamonds);

    void OnTapConfirm();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Msg() const { return _privateMsgProperty.Value; }
    std::string CostIcon() const { return _privateCostIconProperty.Value; }
    std::int32_t CostVal() const { return _privateCostValProperty.Value; }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }
    /// How much of the price's currency the player holds.
    std::string Held() const { return _privateHeldProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    static void SendUpgrade(std::int32_t targetNum);

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMsgProperty;
    Zarn::Property<std::string> _privateCostIconProperty;
    Zarn::IntProperty _privateCostValProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
    Zarn::Property<std::string> _privateHeldProperty;
    std::int32_t targetNum = 0;
    Zarn::ResCost cost;
};

} // namespace ZarnGUI
