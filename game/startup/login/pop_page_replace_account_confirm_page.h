#pragma once

#include "engine/base/delegate.h"
#include "engine/scene/ref.h"
#include "engine/ui/input_field.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// Guards an irreversible account action (moving this device onto another account, deleting
/// the account): the action runs, once, only after the player has typed the given word exactly.
class PopPage_ReplaceAccountConfirmPage : public AbstractPage {
public:
    using Handle = engine::Delegate<void()>;

    /// The page's input field, set by the template; may be absent.
    engine::Ref<engine::InputField> Filter;

    void OnTapOk();

    const std::string& Title() const { return _privateTitleProperty.Value; }
    const std::string& Msg() const { return _privateMsgProperty.Value; }
    const std::string& Tip() const { return _privateTipProperty.Value; }
    const std::string& InputCode() const { return _privateInputCodeProperty.Value; }
    void SetInputCode(std::string value) { _privateInputCodeProperty.SetValue(std::move(value)); }
    bool CanClick() const { return _privateCanClickProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnObjectDestroyed() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMsgProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::Property<std::string> _privateInputCodeProperty;
    Zarn::BoolProperty _privateCanClickProperty;
    Zarn::BoolProperty _privateSilenceProperty;
    Handle handle;
    std::string keyCode;
    std::string wrongTips;
};

} // namespace ZarnGUI
