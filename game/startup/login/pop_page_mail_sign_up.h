#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace Zarn {
struct AccountResult;
}

namespace ZarnGUI {

/// Creates an e-mail account at the account service; the mail notice that follows asks the
/// player to verify the address. A second tap while the request is in flight sends nothing.
class PopPage_MailSignUp : public AbstractPage {
public:
    void OnTapSignUp();
    void OnTapBack();

    const std::string& UserName() const { return _privateUserNameProperty.Value; }
    void SetUserName(std::string value) { _privateUserNameProperty.SetValue(std::move(value)); }
    const std::string& Password() const { return _privatePasswordProperty.Value; }
    void SetPassword(std::string value) { _privatePasswordProperty.SetValue(std::move(value)); }
    bool Communicating() const { return _isCcommunication; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    void SignUpCallBack(const std::string& mail, const Zarn::AccountResult& result);

    Zarn::Property<std::string> _privateUserNameProperty;
    Zarn::Property<std::string> _privatePasswordProperty;
    Zarn::BoolProperty _privateSilenceProperty;
    bool _isCcommunication = false;
};

} // namespace ZarnGUI
