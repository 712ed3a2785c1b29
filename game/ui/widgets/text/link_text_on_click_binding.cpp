#include "game/ui/widgets/text/link_text_on_click_binding.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/ui/widgets/text/link_image_text.h"

namespace Zarn {

void LinkTextOnClickBinding::OnValidate() {
    if (linkText.Get() == nullptr)
        linkText = GetComponent<LinkImageText>();
}

void LinkTextOnClickBinding::OnObjectCreated() {
    OnValidate();
    if (LinkImageText* text = linkText.Get())
        text->onHrefClick().Add({this, &LinkTextOnClickBinding::OnClick});
}

bool LinkTextOnClickBinding::AcceptClick() {
    if (Block)
        return false;
    const double now = engine::Time::RealTimeSinceStartup();
    if (now - _lastClickTime < ClickInterval)
        return false;
    _lastClickTime = now;
    return true;
}

void LinkTextOnClickBinding::OnClick(const std::string& clickArgs) {
    if (!AcceptClick())
        return;
    // PENDING(ui/binding): invoke the bound action with [clickArgs], logging what it throws with this object
}

} // namespace Zarn
