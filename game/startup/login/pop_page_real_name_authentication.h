#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// Where minor protection applies: the player's legal name and identity-card number, checked
/// for presence and length here and verified by the game server.
class PopPage_RealNameAuthentication : public AbstractPage {
public:
    static constexpr std::size_t kIdCardLength = 18;

    std::string RealName() const { return _privateRealNameProperty.Value; }
    void SetRealName(std::string value) { _privateRealNameProperty.SetValue(std::move(value)); }
    std::string IdCard() const { return _privateIdCardProperty.Value; }
    void SetIdCard(std::string value) { _privateIdCardProperty.SetValue(std::move(value)); }

    void OnTapConfirm();

protected:
    void OnCreate() override {}
    void OnBringIn() override {}

private:
    Zarn::Property<std::string> _privateRealNameProperty;
    Zarn::Property<std::string> _privateIdCardProperty;
};

} // namespace ZarnGUI
