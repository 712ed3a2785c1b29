#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <functional>
#include <string>

namespace ZarnGUI {

/// The account login page of the login scene: log in with an e-mail address (a phone number on
/// China builds) and password, or play as a guest, whose account is this device. A second tap
/// while a login is in flight sends nothing.
class PopPage_AccountLogin : public AbstractPage {
public:
    static inline bool GuestEnable = true;

    void OnTapLogin();
    void OnTapGuestLogin();
    /// A Google account's sign-in, then its login; the button shows on no build of this game.
    void OnTapGoogleLogin();
    void OnTapQuickRegist();
    void OnTapForgetPassWord();
    void OnTapAccountIntro();
    bool CheckInput();
    bool CheckUserServerState();

    std::string UserName() const { return _privateUserNameProperty.Value; }
    void SetUserName(std::string value) { _privateUserNameProperty.SetValue(std::move(value)); }
    std::string Password() const { return _privatePasswordProperty.Value; }
    void SetPassword(std::string value) { _privatePasswordProperty.SetValue(std::move(value)); }
    bool UserNameIsPhone() const { return _privateUserNameIsPhoneProperty.Value; }
    bool GuestVisible() const { return _privateGuestVisibleProperty.Value; }
    bool ShowAccountLoginTip() const { return _privateShowAccountLoginTipProperty.Value; }
    bool Communicating() const { return _isCcommunication; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    void LoginInternal(const std::string& userName, const std::string& password, bool revokeUnregisterDirectly,
                       std::function<void()> loginFailed, std::function<void()> loginSuccess);
    void LoginFailedDialog();
    /// The answer of a third-party login: the request is over, and either the failure dialog shows
    /// or the page goes and `then` runs.
    void EndThirdPartLogin(bool success, const std::function<void()>& then);

    Zarn::Property<std::string> _privateUserNameProperty;
    Zarn::Property<std::string> _privatePasswordProperty;
    Zarn::BoolProperty _privateUserNameIsPhoneProperty;
    Zarn::BoolProperty _privateGuestVisibleProperty;
    Zarn::BoolProperty _privateWechatVisibleProperty;
    Zarn::BoolProperty _privateQQVisibleProperty;
    Zarn::BoolProperty _privateShowAccountLoginTipProperty;
    Zarn::BoolProperty _privateSilenceProperty;
    bool _isCcommunication = false;
};

} // namespace ZarnGUI
