#pragma once

#include "game/ui/pages/abstract_page.h"

#include <functional>
#include <string>
#include <vector>

namespace ZarnGUI::testing {

/// A page that writes down each hook as it runs, for checking the order of a lifecycle. It follows
/// the player's and his team's profiles while shown.
class RecordingPage : public AbstractPage {
public:
    std::vector<std::string> hooks;
    /// What `StillValid` answers: false once the thing the page shows is gone.
    bool valid = true;
    /// How many bring-ins came by the way back rather than by a show.
    int returns = 0;
    /// Runs in the bring-in, after it is written down (a parent showing its tab).
    std::function<void(RecordingPage&)> onBringIn;

    void OnRefresh() override;
    bool StillValid() override;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFinishDismiss(bool destroyed) override;
    void OnProfileUpdated() override;
};

} // namespace ZarnGUI::testing
