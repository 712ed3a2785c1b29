/*
 * Switches a page's content between alpha 0 and 1 around its visits, adding up the time between
 * BringIn and Dismiss to tell whether hiding is still needed.
 */
#include "game/ui/pages/content_reveal.h"

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas_group.h"
#include "game/core/time/real_time.h"

namespace ZarnGUI {
namespace {

engine::Routine ShowAfterFrames(engine::Ref<engine::CanvasGroup> content) {
    for (int frame = 0; frame < ContentReveal::kHiddenFrames; ++frame)
        co_await engine::WaitForEndOfFrame{};
    // The content may have been destroyed during the wait, so it is fetched again.
    if (engine::CanvasGroup* group = content.Get())
        group->SetAlpha(1.0f);
}

float Now() {
    return static_cast<float>(Zarn::RealTime::time());
}

} // namespace

void ContentReveal::Hide(engine::CanvasGroup* content) {
    if (content != nullptr && pageTotalDisplayTime < kSettledSeconds)
        content->SetAlpha(0.0f);
}

void ContentReveal::BringIn(engine::Component& page, engine::CanvasGroup* content) {
    if (content != nullptr && content->GetAlpha() < 1.0f)
        page.StartRoutine(ShowAfterFrames(engine::Ref<engine::CanvasGroup>(*content)));
    enterPageTime = Now();
}

void ContentReveal::Dismiss(engine::CanvasGroup* content) {
    // Must precede Hide, which reads the total: 1.5 s plus 0.6 s leaves the content visible.
    pageTotalDisplayTime += Now() - enterPageTime;
    Hide(content);
}

} // namespace ZarnGUI
