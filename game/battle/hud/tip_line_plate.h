#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace Zarn {

/// The solid plate under one line of the battle's short warnings ("Not enough energy", a spent
/// special weapon): it shows while its line does, as wide as the line's words, and fades with
/// them, so that a warning reads as the missile warning does over a bright sky or snow. It stands
/// before its line, which draws over it.
class TipLinePlate : public engine::Component {
public:
    /// Room on each side of the words, in canvas units.
    static constexpr float kPadding = 32.0f;

    engine::Ref<engine::Text> line;

protected:
    void OnLateFrame() override;
};

} // namespace Zarn
