#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// The gift-code tab of the activity centre: what a campaign gives, a field for the code and the
/// button that exchanges it. The server checks the code; each refusal has its own text.
class Activity_GiftCode : public AbstractPage {
public:
    static std::string GetDes();
    void OnTapExchange();

    const std::string& Code() const { return _privateCodeProperty.Value; }
    void SetCode(std::string value) { _privateCodeProperty.SetValue(std::move(value)); }
    /// A code is typed that this pilot has not redeemed yet: Redeem is lit for it.
    bool CanRedeem() const { return _privateCanRedeemProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override {}
    void OnDismiss(bool destroyed) override;
    void OnObjectDestroyed() override;

private:
    void OnCodeChanged(bool forced);

    Zarn::Property<std::string> _privateDesProperty;
    Zarn::Property<std::string> _privateCodeProperty;
    Zarn::BoolProperty _privateCanRedeemProperty;
};

} // namespace ZarnGUI
