#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace Zarn {
struct AccountResult;
}

namespace ZarnGUI {

/// Phone accounts of China builds, in two steps (the number, then the SMS code and a
/// password), in one of three modes: registration, password reset, or registration bound at
/// once to the game account the player is signed in with. The resend countdown belongs to the
/// page object, so it runs on across showings and modes.
class PopPage_AccountRegistration : public AbstractPage {
public:
    static constexpr float kRequestSmsCodeInterval = 60.0f;
    static constexpr std::size_t kSmsCodeLength = 6;
    static constexpr std::size_t kMinPasswordLength = 6;

    void OnTapNextStep();
    void RequestSmsCode();
    void OnTapCommit();
    void OnTapBack();
    void OnTapClose() override;
    void SignUpCallback(const Zarn::AccountResult& result);
    bool BindingCallback(const Zarn::AccountResult& result);
    void SignUpSuccess(const Zarn::AccountResult& result);

    std::int32_t Step() const { return _privateStepProperty.Value; }
    const std::string& PhoneNum() const { return _privatePhoneNumProperty.Value; }
    void SetPhoneNum(std::string value) { _privatePhoneNumProperty.SetValue(std::move(value)); }
    const std::string& SmsCode() const { return _privateSmsCodeProperty.Value; }
    void SetSmsCode(std::string value) { _privateSmsCodeProperty.SetValue(std::move(value)); }
    const std::string& Password() const { return _privatePasswordProperty.Value; }
    void SetPassword(std::string value) { _privatePasswordProperty.SetValue(std::move(value)); }
    const std::string& RequestSmsCodeText() const { return _privateRequestSmsCodeTextProperty.Value; }
    bool CanRequestSmsCode() const { return _privateCanRequestSmsCodeProperty.Value; }
    const std::string& Title() const { return _privateTitleProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFrame() override;
    void OnDismiss(bool destroyed) override;

private:
    /// A refused binding or profile call leaves the login scene with this page already gone.
    static void GiveUpBinding();

    Zarn::IntProperty _privateStepProperty;
    Zarn::Property<std::string> _privatePhoneNumProperty;
    Zarn::Property<std::string> _privateSmsCodeProperty;
    Zarn::Property<std::string> _privatePasswordProperty;
    Zarn::Property<std::string> _privateRequestSmsCodeTextProperty;
    Zarn::BoolProperty _privateCanRequestSmsCodeProperty;
    // A reset is no new account: the frame says which of the two the page is doing.
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTipsProperty;
    Zarn::BoolProperty _privateSilenceProperty;
    bool _isResetPassword = false;
    bool _isBindingAccount = false;
    bool _isCcommunication = false;
    float _lastRequestSmsCodeTime = -kRequestSmsCodeInterval;
    float _requestSmsCodeInterval = kRequestSmsCodeInterval;
};

} // namespace ZarnGUI
