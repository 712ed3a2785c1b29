#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/ui/binding/command_binding.h"

namespace Zarn {

/// Calls a command when its button is clicked, at most once per `ClickInterval` seconds of real
/// time, so that a fast double tap does not buy twice. `Block` silences it.
class ViewOnClickBinding : public ActionBinding {
public:
    bool Block = false;
    engine::Ref<engine::Button> Button;
    float ClickInterval = 0.5f;

    void OnEdited() override;
    void Click();

protected:
    void OnObjectCreated() override;

private:
    float _lastClickTime = 0.0f;
};

/// As `ViewOnClickBinding`, for a command that takes the binding's arguments. What the command
/// throws is logged with this object.
class ViewOnClickParamsBinding : public ParamsActionBinding {
public:
    bool Block = false;
    engine::Ref<engine::Button> Button;
    float ClickInterval = 0.5f;

    void OnEdited() override;
    void OnClick();

protected:
    void OnObjectCreated() override;

private:
    float _lastClickTime = 0.0f;
};

/// Calls a command on the second of two clicks less than `ClickDuration` seconds apart; a third
/// quick click starts a new pair.
class ViewDoubleClickBinding : public ActionBinding {
public:
    bool Block = false;
    engine::Ref<engine::Button> Button;
    float ClickDuration = 0.5f;

    void OnEdited() override;
    void OnClick();

protected:
    void OnObjectCreated() override;

private:
    float _lastClickTime = 0.0f;
};

} // namespace Zarn
