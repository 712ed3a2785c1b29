#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_behaviour.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// Keeps one element clear of the notch: it takes the paddings of a named screen area and
/// either insets the element's anchors by them or moves it away from the padded sides. With
/// `useDeviceOrientation` it follows the notch when the player turns the phone round. Every
/// application starts from the layout recorded at creation, so repeats never add up.
class CanvasPadding : public engine::UIBehaviour {
public:
    /// Which sides are padded.
    enum class Mode : std::uint8_t { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };
    enum class PosMoveMode : std::uint8_t { None = 0, Anchor = 1, Position = 2 };

    int GetTop() const;
    void SetTop(int value);
    int GetBottom() const;
    void SetBottom(int value);
    int GetLeft() const;
    void SetLeft(int value);
    int GetRight() const;
    void SetRight(int value);
    int TopAndBottom() const;
    int LeftAndRight() const;
    bool GetUseDeviceOrientation() const;
    void SetUseDeviceOrientation(bool value);
    PosMoveMode GetPosMoveMode() const;
    void SetPosMoveMode(PosMoveMode value);
    Mode GetMode() const;
    void SetMode(Mode value);

    engine::RectTransform& safeAreaTransform() const;
    int width() const;
    int height() const;
    /// The element's rectangle less the paddings, from its lower-left corner.
    engine::Rect SafeArea() const;

    /// Applies the paddings to the layout recorded at creation.
    void Handle();
    /// Takes up a turn of the device to the other landscape orientation.
    void Flipping();

    std::string id = "Main";

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;

private:
    bool Has(Mode flag) const;

    engine::Vector2 position;
    engine::Vector2 originalAnchorMin;
    engine::Vector2 originalAnchorMax;
    engine::Vector2 originalPadding;
    Mode originalMode = Mode::None;
    engine::ScreenOrientation deviceOrientation = engine::ScreenOrientation::Unknown;
    bool useDeviceOrientation = false;
    PosMoveMode posMoveMode = PosMoveMode::Anchor;
    Mode mode = Mode::None;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    bool _recorded = false;
};

/// Exchanges the left and right flags of a side set that has exactly one of them.
std::uint8_t SwapLeftRight(std::uint8_t flags);

} // namespace Zarn
