#pragma once

#include "engine/scene/component.h"

namespace ZarnGUI {

/// Answers the device's back key outside battles by asking whether to quit. It never closes
/// pages or walks the navigation path back: pages have their own close and return commands.
/// The desktop counts as a phone here, with Escape as its back key.
class Back : public engine::Component {
protected:
    void OnFrame() override;

private:
    static bool PlatformHasBackKey();
};

} // namespace ZarnGUI
