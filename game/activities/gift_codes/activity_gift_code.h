#pragma once

#include "game/ui/binding/property.h"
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

protected:
    void OnCreate() override;
    void OnBringIn() override {}
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::Property<std::string> _privateCodeProperty;
};

} // namespace ZarnGUI
