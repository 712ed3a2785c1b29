#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Takes part in the highlight outlines a camera's HighlightEffect draws. An object is either
/// outlined (`SetHighlighted`) or, as an occluder, hides the outlines of what lies behind it;
/// whatever carries neither role never hides an outline, so outlines show through ordinary
/// scenery but not through occluders. The role covers the renderers of the object itself.
class HighlightableObject : public Component {
public:
    enum class Mode : std::uint8_t { None, Highlighted, Occluder };

    ~HighlightableObject() override;

    /// Every enabled one on an active object, in the order they were switched on.
    static const std::vector<HighlightableObject*>& All();
    /// Whether any enabled object is outlined now; the effect does nothing otherwise.
    static bool AnyHighlighted();

    Mode GetMode() const { return _mode; }
    Color OutlineColor() const { return _color; }
    void SetHighlighted(Color color);
    void SetOccluder(bool on);
    void Off() { _mode = Mode::None; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Mode _mode = Mode::None;
    Color _color{1.0f, 0.85f, 0.2f, 1.0f};
};

} // namespace engine
