#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Zarn {

/// Puts its object back into an initial state on its first frame and each time it is switched
/// off, so that it starts from that state whenever it shows again (after an animation moved it).
class SetInitBase : public engine::Component {
protected:
    void OnFirstFrame() override { SetInit(); }
    void OnDisabled() override { SetInit(); }

private:
    virtual void SetInit() = 0;
};

/// Restores the opacity of the object's canvas group.
class SetInitAlpha : public SetInitBase {
public:
    float alpha = 1.0f;

private:
    void SetInit() override;
};

class SetInitLocalPosition : public SetInitBase {
public:
    engine::Vector3 localPotion = engine::Vector3::Zero();

private:
    void SetInit() override;
};

class SetInitScale : public SetInitBase {
public:
    engine::Vector3 initScale = engine::Vector3::One();

private:
    void SetInit() override;
};

} // namespace Zarn
