#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace Zarn {
struct AccountResult;
}

namespace ZarnGUI {

/// Binds an existing official account to the game account the player is signed in with (a
/// guest or an external account): the player logs in with the account's address and password,
/// and the account service ties the two together. An account that already belongs to another
/// game account is only reported; nothing is bound then.
class PopPage_AccountBinding : public AbstractPage {
public:
    /// The e-mail code of an address that was never verified.
    static constexpr std::int32_t kUnverifiedMail = 216;

    void OnTapBinding();
    void OnTapQuickRegister();
    void OnTapForgetPassWord();
    void OnTapClose() override;
    bool CheckInput();

    const std::string& UserName() const { return _privateUserNameProperty.Value; }
    void SetUserName(std::string value) { _privateUserNameProperty.SetValue(std::move(value)); }
    const std::string& Password() const { return _privatePasswordProperty.Value; }
    void SetPassword(std::string value) { _privatePasswordProperty.SetValue(std::move(value)); }
    bool UserNameIsPhone() const { return _privateUserNameIsPhoneProperty.Value; }
    bool Communicating() const { return _isCommunication; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    void LoginCallback(const Zarn::AccountResult& result);
    void BindingCallback(const Zarn::AccountResult& result);

    Zarn::Property<std::string> _privateUserNameProperty;
    Zarn::Property<std::string> _privatePasswordProperty;
    Zarn::BoolProperty _privateUserNameIsPhoneProperty;
    Zarn::BoolProperty _privateSilenceProperty;
    bool _isCommunication = false;
};

} // namespace ZarnGUI
