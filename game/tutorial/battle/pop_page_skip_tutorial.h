#pragma once

#include "game/ui/pages/abstract_page.h"

namespace ZarnGUI {

/// Asks whether to leave the first battle. The battle stands still while it is up and runs on
/// by every way out; leaving is a surrender, which the lesson answers by going to the hangar.
class PopPage_SkipTutorial : public AbstractPage {
public:
    static constexpr const char* kPageName = "PopPage_SkipTutorial";
    static constexpr const char* kSkipLabel = "点跳过教程";

    void OnTapSkip();
    void OnTapCancel();
    void OnTapClose() override;
    /// Game time and the battle's sounds back on.
    static void StopPause();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool /*destroyed*/) override {}
};

} // namespace ZarnGUI
