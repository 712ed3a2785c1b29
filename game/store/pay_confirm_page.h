#pragma once

#include "game/store/res_cost.h"
#include "game/ui/pages/dialog_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// The confirm dialog before a spending the player can afford: the question, what the purchase does
/// (its behaviour line) and the price on the confirming button, red when the holding falls short.
/// Without a price nothing is shown.
class PayConfirmPage : public DialogPage {
public:
    /// Two buttons: the left one with its text key, the right one pays.
    static void ShowPayPage(const std::string& title, const std::string& message, const std::string& submessage,
                            const std::string& leftBtnTxt, Handler leftBtnEvtHandle, const Zarn::ResCost* cost,
                            Handler rightBtnEvtHandle, const std::string& behavior, bool closeVisible = true,
                            bool cancelable = true, std::shared_ptr<PageParam> pageParam = nullptr);
    /// One button, which pays.
    static void ShowPayPage(const std::string& title, const std::string& message, const std::string& submessage,
                            Handler centerBtnEvtHandle, const Zarn::ResCost* cost, const std::string& behavior,
                            bool closeVisible = true, bool cancelable = true,
                            std::shared_ptr<PageParam> pageParam = nullptr);

    void SetCost(const Zarn::ResCost& cost);

    std::string Behaviour() const { return _privateBehaviourProperty.Value; }
    bool BehaviorActive() const { return _privateBehaviorActiveProperty.Value; }
    /// The paying button's caption: what the spending does when the caller names it, else "Buy".
    std::string PayText() const { return _privatePayTextProperty.Value; }
    std::string CostIcon() const { return _privateCostIconProperty.Value; }
    std::int32_t CostValue() const { return _privateCostValueProperty.Value; }
    bool IsEnoughMoney() const { return _privateIsEnoughMoneyProperty.Value; }

protected:
    void OnBringIn() override;
    void OnFinishDismiss(bool destroyed) override;

private:
    static constexpr const char* kPageName = "PayConfirmPage";
    static bool PrepareParam(std::shared_ptr<PageParam>& pageParam, const Zarn::ResCost* cost,
                             const std::string& behavior);

    Zarn::Property<std::string> _privateBehaviourProperty;
    Zarn::BoolProperty _privateBehaviorActiveProperty;
    Zarn::Property<std::string> _privatePayTextProperty;
    Zarn::Property<std::string> _privateCostIconProperty;
    Zarn::IntProperty _privateCostValueProperty;
    Zarn::BoolProperty _privateIsEnoughMoneyProperty;
};

} // namespace ZarnGUI
