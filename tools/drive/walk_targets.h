#pragma once

#include "engine/math/vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace walks {

/// An object a walk names, and whether it was named by its visible text.
struct WalkTarget {
    engine::GameObject* object = nullptr;
    bool byText = false;
};

/// How a walk finds what it touches: by scene path (or name) first, then by the exact text of
/// an active label. A tap goes to the centre of the object's rectangle on screen, and only when
/// the hit test at that point reaches the object (or, for a label, the control it sits on).
class WalkTargets {
public:
    /// The object, or null when nothing has that path or text. Two labels with the text fail.
    static WalkTarget Find(std::string_view pathOrText);
    /// Like `Find`, but fails the walk when there is nothing.
    static WalkTarget Get(std::string_view pathOrText);
    /// The centre of the object's rectangle in screen pixels (origin bottom-left).
    static engine::Vector2 ScreenCentre(const engine::GameObject& object);
    /// Fails the walk unless the UI hit test at `point` reaches the target: the object itself or
    /// a child, and for a target named by text also the control it belongs to.
    static void CheckHit(const WalkTarget& target, engine::Vector2 point, std::string_view name);

    /// A control that a tap at its centre would reach.
    struct Tappable {
        std::string path;
        engine::Vector2 point;
    };
    /// Every interactable control on screen whose centre the hit test reaches, in scene order.
    static std::vector<Tappable> Tappables();

    /// A control on show, whether or not it takes a tap now, with the colour its plate is drawn in.
    struct ShownControl {
        std::string path;
        engine::Vector2 point;
        bool interactable = false;
        engine::Color color;
    };
    /// Every control on screen, interactable or not, whose centre the hit test reaches (a control
    /// that is not interactable still stands in the way of a tap), in scene order.
    static std::vector<ShownControl> ShownControls();

    /// A label a player can see now, with its box and what its text needs, in canvas units, at
    /// the size it is drawn (best fit applied).
    struct Label {
        std::string path;
        std::string text;
        float width = 0.0f;
        float height = 0.0f;
        /// The widest line, unwrapped.
        float needWidth = 0.0f;
        /// Every line, wrapped at the box's width when the label wraps.
        float needHeight = 0.0f;
        /// The widest run of text without a blank: wider than a wrapping box, it breaks mid-word.
        float widestWord = 0.0f;
        bool wraps = false;
        /// Whether lines below the box are dropped (else they are drawn past it).
        bool truncates = false;
        /// How far the drawn glyphs reach past the box's edges at most; 0 within it.
        float spill = 0.0f;
        /// The characters, in UTF-8, that no face of the label's font draws.
        std::string missing;
    };
    /// Every active label with a text that shows on screen: not faded out, not clipped away by a
    /// mask, its centre within the window.
    static std::vector<Label> Labels();
    /// A rectangle in screen pixels (origin bottom-left).
    struct ScreenRect {
        float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    };
    /// A text as the last drawn frame shows it: the box round its glyphs, clipped by the masks
    /// above it, its place in the drawing order, and what the hit test at its centre reaches when
    /// that is neither the text nor anything it stands on (empty otherwise).
    struct DrawnText {
        std::string path;
        std::string text;
        ScreenRect box;
        int order = 0;
        std::string over;
        int overOrder = 0;
        bool overControl = false;
    };
    /// Every active text with glyphs on screen whose groups leave it visible.
    static std::vector<DrawnText> DrawnTexts();
    /// The object's place in the drawing order of the canvases (later draws over earlier), or -1
    /// for an object on no active canvas.
    static int DrawOrder(const engine::GameObject& object);
    /// The object's rectangle in screen pixels.
    static ScreenRect RectOnScreen(const engine::GameObject& object);
    /// The part of the object's rectangle that the screen and the masks above it leave drawn; an
    /// empty rectangle (left at right, bottom at top) when nothing of it is.
    static ScreenRect ShownRect(const engine::GameObject& object);
};

} // namespace walks
