#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace Zarn {

/// Scales its element by the factor of the screen's aspect band, once before its first frame.
class UIOffsetScaleAdapter : public engine::Component {
public:
    std::vector<float> splitAspects;
    std::vector<float> scales;

    /// Multiplies the local scale by the band's factor; each call multiplies once more.
    void Refresh();
    /// The band's factor for the screen, or 1 when the bands are not set up.
    float GetScale() const;
    float GetScale(float aspect) const;

protected:
    void OnFirstFrame() override { Refresh(); }
};

} // namespace Zarn
