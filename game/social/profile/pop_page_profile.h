#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>

namespace ZarnGUI {

/// The player's own profile pop-up: his information first, his friends second; the avatar
/// choice opens inside it with a way back.
class PopPage_Profile : public AbstractPage {
public:
    /// The friends tab is the social page's friends page, lent to the pop-up while it shows.
    static constexpr std::array<const char*, 3> kTabs{"", "Profile_Person", "Social_Friend"};
    static constexpr int kPersonTab = 1;
    static constexpr int kFriendsTab = 2;

    int ActiveIndex() const { return _privateActiveIndexProperty.Value; }
    bool BackButtonVisible() const { return _privateBackButtonVisibleProperty.Value; }
    void SetBackButtonVisible(bool visible) { _privateBackButtonVisibleProperty.SetValue(visible); }

    void ClickTabBtn(engine::ValueList args);
    void ClickBack();
    void OnTapClose() override;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::IntProperty _privateActiveIndexProperty;
    Zarn::BoolProperty _privateIsFaceBookProperty;
    Zarn::BoolProperty _privateBackButtonVisibleProperty;
};

} // namespace ZarnGUI
