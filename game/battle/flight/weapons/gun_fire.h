#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Zarn {

/// The muzzle flash's flicker: while it shows, each frame draws it at a random size and a
/// random turn about the barrel, so a burst never looks like a sticker.
class GunFire : public engine::Component {
public:
    static constexpr float kBaseScale = 2.0f;
    static constexpr int kMaxTurn = 90;

protected:
    void OnObjectCreated() override;
    void OnFrame() override;

private:
    engine::Vector3 _euler;
};

} // namespace Zarn
