/*
 * Applies side paddings to a rectangle, as an anchor inset or as a shift. Creation records the
 * layout, looks up the paddings for id and only then lets Handle work; enabling applies them for
 * the first time. The setters store a value and call Handle again, while the late frame watches
 * for a landscape turn and exchanges the sides. The getters filter the stored paddings through
 * mode, so a side that is switched off counts as zero everywhere.
 */
#include "game/ui/widgets/layout/canvas_padding.h"

#include "engine/ui/rect_transform.h"
#include "game/ui/widgets/layout/canvas_padding_helper.h"

#include <cmath>

namespace Zarn {

namespace {

// These two bits must match Mode::Left and Mode::Right, since modes are cast to raw flags before
// the swap.
constexpr std::uint8_t kLeft = 1;
constexpr std::uint8_t kRight = 2;

bool IsLandscape(engine::ScreenOrientation orientation) {
    return orientation == engine::ScreenOrientation::LandscapeLeft ||
           orientation == engine::ScreenOrientation::LandscapeRight;
}

} // namespace

std::uint8_t SwapLeftRight(std::uint8_t flags) {
    const bool left = (flags & kLeft) != 0, right = (flags & kRight) != 0;
    if (left == right)
        return flags;
    // Exactly one bit is set here, so flipping both moves it across: Left and Top (5) becomes
    // Right and Top (6). Other bits are untouched.
    return static_cast<std::uint8_t>(flags ^ (kLeft | kRight));
}

bool CanvasPadding::Has(Mode flag) const {
    return (static_cast<std::uint8_t>(mode) & static_cast<std::uint8_t>(flag)) != 0;
}

// The stored value survives while its side is switched off and counts again once mode includes it.
int CanvasPadding::GetTop() const {
    return Has(Mode::Top) ? top : 0;
}

// The comparison is with the stored value, not the filtered one, so a padding can be set while its
// side is off.
void CanvasPadding::SetTop(int value) {
    if (value != top)
        top = value, Handle();
}

int CanvasPadding::GetBottom() const {
    return Has(Mode::Bottom) ? bottom : 0;
}

void CanvasPadding::SetBottom(int value) {
    if (value != bottom)
        bottom = value, Handle();
}

int CanvasPadding::GetLeft() const {
    return Has(Mode::Left) ? left : 0;
}

void CanvasPadding::SetLeft(int value) {
    if (value != left)
        left = value, Handle();
}

int CanvasPadding::GetRight() const {
    return Has(Mode::Right) ? right : 0;
}

void CanvasPadding::SetRight(int value) {
    if (value != right)
        right = value, Handle();
}

int CanvasPadding::TopAndBottom() const {
    return GetTop() + GetBottom();
}

int CanvasPadding::LeftAndRight() const {
    return GetLeft() + GetRight();
}

bool CanvasPadding::GetUseDeviceOrientation() const {
    return useDeviceOrientation;
}

// Switching this on does not turn the sides at once; the next late frame does that through
// Flipping.
void CanvasPadding::SetUseDeviceOrientation(bool value) {
    useDeviceOrientation = value;
    Handle();
}

CanvasPadding::PosMoveMode CanvasPadding::GetPosMoveMode() const {
    return posMoveMode;
}

void CanvasPadding::SetPosMoveMode(PosMoveMode value) {
    if (value != posMoveMode)
        posMoveMode = value, Handle();
}

CanvasPadding::Mode CanvasPadding::GetMode() const {
    return mode;
}

void CanvasPadding::SetMode(Mode value) {
    if (value != mode)
        mode = value, Handle();
}

engine::RectTransform& CanvasPadding::safeAreaTransform() const {
    return GetRectTransform();
}

int CanvasPadding::width() const {
    return static_cast<int>(std::floor(safeAreaTransform().GetRect().width));
}

int CanvasPadding::height() const {
    return static_cast<int>(std::floor(safeAreaTransform().GetRect().height));
}

// A 1920 by 1080 element with all sides on and paddings left 85, right 85, bottom 38, top 0 gives
// x 85, y 38, width 1750, height 1042.
engine::Rect CanvasPadding::SafeArea() const {
    return {static_cast<float>(GetLeft()), static_cast<float>(GetBottom()),
            static_cast<float>(width() - LeftAndRight()), static_cast<float>(height() - TopAndBottom())};
}

void CanvasPadding::OnObjectCreated() {
    UIBehaviour::OnObjectCreated();
    engine::RectTransform& rect = GetRectTransform();
    position = rect.GetAnchoredPosition();
    originalAnchorMin = rect.GetAnchorMin();
    originalAnchorMax = rect.GetAnchorMax();
    originalMode = mode;
    // The lookup overwrites all four paddings, so it must precede the recording of
    // originalPadding, where x holds the left and y the right.
    CanvasPaddingHelper::SafeArea(top, bottom, left, right, id);
    originalPadding = {static_cast<float>(left), static_cast<float>(right)};
    _recorded = true;
}

void CanvasPadding::OnEnabled() {
    UIBehaviour::OnEnabled();
    Handle();
}

void CanvasPadding::OnLateFrame() {
    Flipping();
}

void CanvasPadding::Handle() {
    // Until the layout is recorded there is nothing to start from.
    if (!_recorded)
        return;
    engine::RectTransform& rect = GetRectTransform();
    // The recorded anchors go back before anything is measured, because width() and height() read
    // the current rectangle and would otherwise see one already inset.
    rect.SetAnchors(originalAnchorMin, originalAnchorMax);
    rect.SetAnchoredPosition(position);
    // Opposite sides offset each other: left 85 and right 0 move the element 85 to the right,
    // while 85 on both leaves x unchanged.
    if (posMoveMode == PosMoveMode::Position) {
        // Away from the padded sides.
        rect.SetAnchoredPosition({position.x - static_cast<float>(GetRight() - GetLeft()),
                                  position.y - static_cast<float>(GetTop() - GetBottom())});
    } else if (posMoveMode == PosMoveMode::Anchor) {
        const engine::Rect s = SafeArea();
        const auto w = static_cast<float>(width()), h = static_cast<float>(height());
        // A rectangle without area would divide by zero; the element then stays in its recorded
        // layout.
        if (w <= 0 || h <= 0)
            return;
        // Paddings become fractions of the measured size: 85 on each side of 1920 gives about
        // 0.044 and 0.956.
        rect.SetAnchors({s.x / w, s.y / h}, {(s.x + s.width) / w, (s.y + s.height) / h});
    }
}

void CanvasPadding::Flipping() {
    const engine::ScreenOrientation now = engine::Screen::orientation;
    // The remembered orientation starts as Unknown, so the first landscape frame applies once.
    // Portrait is ignored and not remembered, so returning from it to the same landscape side
    // changes nothing.
    if (!useDeviceOrientation || !IsLandscape(now) || now == deviceOrientation)
        return;
    // Both branches start from the recorded pair, so repeated turns cannot drift, but a left or
    // right padding set since creation is replaced.
    const int first = static_cast<int>(std::floor(originalPadding.x));
    const int second = static_cast<int>(std::floor(originalPadding.y));
    if (now == engine::ScreenOrientation::LandscapeLeft) {
        left = first;
        right = second;
        mode = originalMode;
    } else {
        left = second;
        right = first;
        const auto original = static_cast<std::uint8_t>(originalMode);
        // Only an original mode with exactly one of the two sides needs mirroring; otherwise the
        // current mode stands.
        if (SwapLeftRight(original) != original)
            mode = static_cast<Mode>(SwapLeftRight(original));
    }
    deviceOrientation = now;
    Handle();
}

} // namespace Zarn
