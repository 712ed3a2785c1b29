#pragma once

#include "game/ui/binding/base_binding.h"

#include <string>

namespace ZarnGUI {

/// Calls a command of the page's model when the button on its object is clicked: `Path` names
/// a method that takes nothing, with the usual '/' prefixes. Clicks closer together than
/// `ClickInterval` (real time) count once, so a double tap does not close two pages.
class PageClickBinding : public Zarn::BaseBinding {
public:
    std::string Path;
    float ClickInterval = 0.3f;

    void Bind() override;
    void Unbind() override;
    void Click();

private:
    std::string _command;
    engine::Ref<Zarn::ModelView> _target;
    double _lastClick = -1.0;
    bool _listening = false;
};

} // namespace ZarnGUI
