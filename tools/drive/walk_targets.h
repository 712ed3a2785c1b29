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
};

} // namespace walks
