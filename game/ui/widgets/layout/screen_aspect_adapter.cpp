/*
 * Compares the screen's width-to-height ratio with each condition once and applies those that hold
 * to the object's local position and scale.
 */
#include "game/ui/widgets/layout/screen_aspect_adapter.h"

#include "engine/render/screen.h"
#include "engine/scene/transform.h"

namespace Zarn {

bool ScreenAspectAdapterCondition::Holds(float r) const {
    // The comparison has no tolerance, so equality needs exactly the same float.
    CheckType relation = CheckType::EQUAL_TO_REFERENCE;
    if (r > reference)
        relation = CheckType::GREATER_THAN_REFERENCE;
    else if (r < reference)
        relation = CheckType::LESS_THAN_REFERENCE;
    return relation == checkType;
}

void ScreenAspectAdapterCondition::Adapt(float screenAspectRatio, engine::Transform& transform) const {
    if (Holds(screenAspectRatio))
        Do(transform);
}

void ScreenAspectAdapterCondition::Do(engine::Transform& transform) const {
    const engine::Vector3 p = transform.GetLocalPosition();
    // With x at 100 and position.x at 2, the relative form gives 200 and the other 102.
    transform.SetLocalPosition(isRelativePosition
                                   ? engine::Vector3{p.x * position.x, p.y * position.y, p.z * position.z}
                                   : engine::Vector3{p.x + position.x, p.y + position.y, p.z + position.z});
    const engine::Vector3 s = transform.GetLocalScale();
    transform.SetLocalScale(isRelativeScale ? engine::Vector3{s.x * scale.x, s.y * scale.y, s.z * scale.z} : scale);
}

float ScreenAspectAdapter::Aspect() {
    // Cast before dividing: 1920 by 1080 gives about 1.78, where integers would give 1.
    return static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
}

void ScreenAspectAdapter::OnFirstFrame() {
    curAspect = Aspect();
    // Conditions that hold add up, each starting from the transform the one before left.
    for (const ScreenAspectAdapterCondition& condition : conditions)
        condition.Adapt(curAspect, GetTransform());
}

} // namespace Zarn
