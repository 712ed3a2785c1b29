/*
 * Plays a one-shot banner and publishes what it says. OnBringIn starts the animation through
 * ShowText, then copies the text, colour and cause from the page's parameters into the bound
 * properties. The Show routine goes through fade-in, hold and fade-out by real time, writing the
 * canvas group's alpha and the page's own scale, and ends by hiding the page.
 */
#include "game/battle/result/pop_page_game_over_msg_page.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

/// A colour written as six or eight hexadecimal digits ("FFFFFF", "#FF8869FF"); white otherwise.
engine::Color ColorOf(std::string text) {
    // One leading '#' is dropped before the length is judged. "#FF8869" becomes "FF8869", gains
    // "FF" as its alpha and is read as 0xFF8869FF: red 255, green 136, blue 105, opaque.
    if (!text.empty() && text.front() == '#')
        text.erase(0, 1);
    if (text.size() != 6 && text.size() != 8)
        return engine::Color::White();
    if (text.size() == 6)
        text += "FF";
    unsigned value = 0;
    for (const char c : text) {
        // The cast matters: std::isdigit has undefined behaviour for a negative char.
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                      : -1;
        if (digit < 0)
            return engine::Color::White();
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return {((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
            (value & 0xFF) / 255.0f};
}

// The outcome fills the band alone; with a cause it keeps the band's upper part and the cause
// stands under it.
constexpr float kHintFloorWithCause = 0.36f;

double Now() {
    return engine::Time::RealTimeSinceStartup();
}

} // namespace

void PopPage_GameOverMsgPage::OnBringIn() {
    ShowText();
    _privateHintProperty.SetValue(Param.TryPopGet<std::string>("text"));
    _privateHintColorProperty.SetValue(ColorOf(Param.TryPopGet<std::string>("color", "FFFFFF")));
    const std::string cause = Param.TryPopGet<std::string>("cause");
    _privateCauseProperty.SetValue(cause);
    _privateHasCauseProperty.SetValue(!cause.empty());
    if (engine::Transform* hint = GetTransform().Find("Banner/Hint"))
        if (auto* rect = hint->GetGameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchorMin({0.0f, cause.empty() ? 0.0f : kHintFloorWithCause});
}

void PopPage_GameOverMsgPage::ShowText() {
    // A run still going is stopped first; otherwise two would write alpha and scale at once, and
    // the older would hide the page during the newer.
    StopAllRoutines();
    if (cg)
        StartRoutine(Show());
}

engine::Routine PopPage_GameOverMsgPage::Show() {
    engine::Transform& transform = GetGameObject().GetTransform();
    auto apply = [&](float alpha, float scale) {
        if (engine::CanvasGroup* group = cg.Get())
            group->SetAlpha(alpha);
        transform.SetLocalScale({scale, scale, scale});
    };
    apply(0.0f, SCALE_FADEIN);
    double start = Now();
    float elapsed = 0.0f;
    // With a fadeInTime of 0 the `<=` still lets one pass in, where progress is taken as 1 instead
    // of dividing by zero.
    while (elapsed <= fadeInTime) {
        const float p = std::clamp(fadeInTime > 0.0f ? elapsed / fadeInTime : 1.0f, 0.0f, 1.0f);
        const float eased = engine::Easing::Evaluate(engine::Ease::OutCirc, p);
        // At eased 0.5 the scale is 3 + (1 - 3) * 0.5 = 2.
        apply(eased, SCALE_FADEIN + (1.0f - SCALE_FADEIN) * eased);
        co_await engine::NextFrame{};
        elapsed = static_cast<float>(Now() - start);
    }
    // The last pass of the loop usually falls short of the end, so the exact end state is set
    // here.
    apply(1.0f, 1.0f);
    start = Now();
    while (Now() - start < showTime)
        co_await engine::NextFrame{};
    start = Now();
    elapsed = 0.0f;
    // The strict `<` keeps a fadeOutTime of 0 out of the loop and so out of the division.
    while (elapsed < fadeOutTime) {
        apply(1.0f - elapsed / fadeOutTime, 1.0f);
        co_await engine::NextFrame{};
        elapsed = static_cast<float>(Now() - start);
    }
    Hide(false);
}

} // namespace ZarnGUI
