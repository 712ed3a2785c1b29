#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// Asks for an account's e-mail address and has the account service mail a password reset to
/// it. Every tap that passes the checks sends a request.
class PopPage_MailResetPassword : public AbstractPage {
public:
    void OnTapOk();
    void OnTapBack();
    void OnTapClose() override;

    const std::string& Mail() const { return _privateMailProperty.Value; }
    void SetMail(std::string value) { _privateMailProperty.SetValue(std::move(value)); }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateMailProperty;
    Zarn::BoolProperty _privateSilenceProperty;
};

} // namespace ZarnGUI
