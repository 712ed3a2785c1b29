#pragma once

#include "game/ui/pages/abstract_page.h"

#include <string>
#include <vector>

namespace ZarnGUI::testing {

/// A page that writes down each hook as it runs, for checking the order of a lifecycle. It follows
/// the player's and his team's profiles while shown.
class RecordingPage : public AbstractPage {
public:
    std::vector<std::string> hooks;

    void OnRefresh() override;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFinishDismiss(bool destroyed) override;
    void OnProfileUpdated() override;
};

} // namespace ZarnGUI::testing
