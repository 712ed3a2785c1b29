#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {

/// Draws its object, and everything below it, after the rest of the ancestor `over`: a hint hung
/// under one control of a row then covers the row's later controls too, and takes the touches
/// there as it covers them. Without `over`, or when `over` is not an ancestor, it draws in
/// hierarchy order as usual.
class DrawOver : public Component {
public:
    Ref<Transform> over;
};

} // namespace engine
