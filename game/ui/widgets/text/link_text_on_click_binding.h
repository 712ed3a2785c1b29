#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/command_binding.h"

#include <string>

namespace Zarn {

class LinkImageText;

/// Forwards the link clicks of a link text to a model action, at most one click per
/// `ClickInterval` seconds of real time, and none while `Block` is set.
class LinkTextOnClickBinding : public ParamsActionBinding {
public:
    bool Block = false;
    float ClickInterval = 0.5f;
    engine::Ref<LinkImageText> linkText;
    /// Whether a click now passes the block and the interval (it then counts as the last one).
    bool AcceptClick();
    void OnClick(const std::string& clickArgs);
    void OnValidate();
    void OnEdited() override;

protected:
    void OnObjectCreated() override;

private:
    double _lastClickTime = -1000;
};

} // namespace Zarn
