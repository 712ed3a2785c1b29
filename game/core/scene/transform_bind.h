#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
}

namespace Zarn {

/// What a `TransformBind` copies from the transform it follows.
enum class BindType : std::int32_t { None = 0, Position = 1, Rotation = 2, Both = 3 };

/// Keeps its object on another transform: every frame it copies that transform's world position,
/// rotation or both. Without a transform to follow it does nothing.
class TransformBind : public engine::Component {
public:
    engine::Ref<engine::Transform> bindTrans;
    BindType bindType = BindType::None;
    engine::Ref<engine::Transform> myTrans;

protected:
    void OnObjectCreated() override;
    void OnFrame() override;
};

} // namespace Zarn
