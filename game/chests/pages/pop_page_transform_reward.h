#pragma once

#include "engine/base/delegate.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Asks before a blueprint prop is received while the player's stock of it is already full: a
/// card turns into random blueprints of its class, a scroll or super gold into gold. Only the
/// confirm receives; closing the page any other way receives nothing.
class PopPage_TransformReward : public AbstractPage {
public:
    using Action = engine::Delegate<void()>;

    std::string fromResId;

    void OnTapConfirm();
    void OnTapClose() override;

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string FromIcon() const { return _privateFromIconProperty.Value; }
    std::string ToIcon() const { return _privateToIconProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }
    std::int32_t FromAmt() const { return _privateFromAmtProperty.Value; }
    std::int32_t ToAmt() const { return _privateToAmtProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Action _handle;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateFromIconProperty;
    Zarn::Property<std::string> _privateToIconProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::IntProperty _privateFromAmtProperty;
    Zarn::IntProperty _privateToAmtProperty;
};

} // namespace ZarnGUI
