#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Zarn {

/// Turns its object about its own axes at a constant rate: `Speed` × `SpinAxis` degrees a second,
/// on real time unless `IgnoreTimeScale` is off.
class SimpleSpin : public engine::Component {
public:
    engine::Vector3 SpinAxis{0, 0, 1};
    float Speed = 0.0f;
    bool IgnoreTimeScale = true;

protected:
    void OnFrame() override;
};

} // namespace Zarn
