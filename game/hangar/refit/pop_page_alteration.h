#pragma once

#include "game/hangar/refit/pop_page_alteration_model.h"
#include "game/ui/pages/abstract_page_of.h"

namespace ZarnGUI {

/// The refit page: the hangar base page on which the player develops the plane the hangar shows,
/// through its technology, blueprint and laboratory tabs. It is opened with the parameter "Index"
/// (the tab, 1 when absent); coming back to it shows the tab it showed before.
class PopPage_Alteration : public AbstractPageOf<PopPage_AlterationModel> {
public:
    void RefreshEconomy();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;
};

} // namespace ZarnGUI
