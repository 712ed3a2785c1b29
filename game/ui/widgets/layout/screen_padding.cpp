/*
 * Records the layout of the listed elements when enabled and applies one shared padding to them.
 * The padding is applied again when the re-adapt setting changes or, with that setting on, when a
 * frame finds a new landscape orientation.
 */
#include "game/ui/widgets/layout/screen_padding.h"

#include "game/ui/widgets/layout/canvas_padding_helper.h"

namespace Zarn {

bool ScreenPadding::GetReAdapt() const {
    return reAdapt;
}

void ScreenPadding::SetReAdapt(bool value) {
    if (value == reAdapt)
        return;
    reAdapt = value;
    PaddingSet();
}

engine::RectOffset ScreenPadding::GetPadding() const {
    return padding;
}

void ScreenPadding::SetPadding(engine::RectOffset value) {
    if (value.left != padding.left || value.right != padding.right || value.top != padding.top ||
        value.bottom != padding.bottom)
        padding = value;
}

void ScreenPadding::PaddingSet() {
    for (PaddingData& data : posList)
        data.PaddingSet(padding);
}

void ScreenPadding::OnObjectCreated() {
    UIBehaviour::OnObjectCreated();
    _deviceOrientation = engine::Screen::orientation;
    SetEnabled(CanvasPaddingHelper::IsFringeScreen());
}

void ScreenPadding::OnEnabled() {
    UIBehaviour::OnEnabled();
    // The layouts must be recorded before the first application, because PaddingData::PaddingSet
    // begins by restoring the recorded values.
    for (PaddingData& data : posList)
        data.Init();
    PaddingSet();
}

void ScreenPadding::OnDisabled() {
    posList.clear();
    UIBehaviour::OnDisabled();
}

void ScreenPadding::OnFrame() {
    const engine::ScreenOrientation now = engine::Screen::orientation;
    const bool landscape =
        now == engine::ScreenOrientation::LandscapeLeft || now == engine::ScreenOrientation::LandscapeRight;
    if (!reAdapt || !landscape || now == _deviceOrientation)
        return;
    // Stored only when acted on, so portrait is passed over: left, portrait, left applies nothing
    // new, while left, portrait, right applies the padding once.
    _deviceOrientation = now;
    PaddingSet();
}

void ScreenPadding::OnObjectDestroyed() {
    posList.clear();
    UIBehaviour::OnObjectDestroyed();
}

} // namespace Zarn
