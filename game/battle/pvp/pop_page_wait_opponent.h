#pragma once

#include "engine/scene/routine.h"
#include "game/ui/pages/abstract_page.h"

namespace ZarnGUI {

/// A small page that holds game time still while it is up.
class PopPage_WaitOpponent : public AbstractPage {
public:
    engine::Routine YieldTime(float seconds);
    void OnClickCancel();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    /// What the page waits for; nothing by default.
    virtual void WaitForEnd() {}

private:
    engine::Routine WaitOneFrame();
};

} // namespace ZarnGUI
