#pragma once

#include "engine/base/delegate.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// Asks the player to rate the game, with a later and an OK button; OK runs its caller's
/// handler and leaves the page up.
class PopPage_Appraise : public AbstractPage {
public:
    void OnTapCancel();
    void OnTapOk();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Tips() const { return _privateTipsProperty.Value; }
    std::string CancelText() const { return _privateCancelTextProperty.Value; }
    std::string OKText() const { return _privateOKTextProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTipsProperty;
    Zarn::Property<std::string> _privateCancelTextProperty;
    Zarn::Property<std::string> _privateOKTextProperty;
    engine::Delegate<void()> okCallBack;
};

} // namespace ZarnGUI
