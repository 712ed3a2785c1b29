#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

namespace ZarnGUI {

/// Invites a guest, right after the guest login, to bind an account so that the game can be
/// signed in to again on another device; "later" goes on into the game unbound.
class PopPage_AccountBindingTips : public AbstractPage {
public:
    void OnTapBinding();
    void OnTapLater();
    void OnTapClose() override;

    bool CanUseGuest() const { return _privateCanUseGuestProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::BoolProperty _privateSilenceProperty;
    Zarn::BoolProperty _privateCanUseGuestProperty;
};

} // namespace ZarnGUI
