/*
 * Subscribes to a link text's click event when the object is created, then passes each click
 * through the block and interval check before it calls the bound action with the link's name.
 */
#include "game/ui/widgets/text/link_text_on_click_binding.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/ui/binding/binding_utils.h"
#include "game/ui/widgets/text/link_image_text.h"

namespace Zarn {

void LinkTextOnClickBinding::OnValidate() {
    if (linkText.Get() == nullptr)
        linkText = GetComponent<LinkImageText>();
}

void LinkTextOnClickBinding::OnEdited() {
    ParamsActionBinding::OnEdited();
    OnValidate();
}

void LinkTextOnClickBinding::OnObjectCreated() {
    ParamsActionBinding::OnObjectCreated();
    if (LinkImageText* text = linkText.Get())
        text->onHrefClick().Add({this, &LinkTextOnClickBinding::OnClick});
}

bool LinkTextOnClickBinding::AcceptClick() {
    if (Block)
        return false;
    const double now = engine::Time::RealTimeSinceStartup();
    if (now - _lastClickTime < ClickInterval)
        return false;
    // Only an accepted click moves this time: with an interval of 0.5, clicks at 10.0, 10.3 and
    // 10.6 give accept, refuse, accept.
    _lastClickTime = now;
    return true;
}

void LinkTextOnClickBinding::OnClick(const std::string& clickArgs) {
    // The check comes first, so an accepted click uses up the interval even with no action bound.
    if (!AcceptClick() || !Action)
        return;
    try {
        Action(engine::ValueList{engine::Value(clickArgs)});
    } catch (const std::exception& error) {
        engine::Log::Exception(error, Utils::GetDisplayHierarchy(&GetTransform()));
    }
}

} // namespace Zarn
