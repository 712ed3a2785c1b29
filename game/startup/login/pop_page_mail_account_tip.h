#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// Tells the player that the account service mailed an address (to verify a new account, to
/// verify it again, or to reset its password) and lets the mail be sent again once a minute.
class PopPage_MailAccountTip : public AbstractPage {
public:
    static constexpr float kReSendInterval = 60.0f;

    void OnTapReSend();
    void OnTapBack();
    void OnTapClose() override;

    const std::string& Title() const { return _privateTitleProperty.Value; }
    const std::string& Msg() const { return _privateMsgProperty.Value; }
    const std::string& BtnLabel() const { return _privateBtnLabelProperty.Value; }
    bool CanReSend() const { return _privateCanReSendProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFrame() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMsgProperty;
    Zarn::Property<std::string> _privateBtnLabelProperty;
    Zarn::BoolProperty _privateCanReSendProperty;
    Zarn::BoolProperty _privateSilenceProperty;
    float _reSendCountDown = kReSendInterval;
    std::string _mail;
    bool _isResetPassword = false;
    bool _isReVerifyMail = false;
};

} // namespace ZarnGUI
