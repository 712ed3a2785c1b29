/*
 * Blends the curve values of one or more clips and applies them to a root object and its children.
 * Add puts each curve's value into a slot shared by curves with the same target; Write then
 * averages each slot and passes the result to WriteOne. Slots point into the clips' own curve
 * lists, so the clips must stay alive and unchanged from Add until Write.
 */
#include "engine/animation/clip_sampler.h"

#include "engine/animation/component_field.h"
#include "engine/base/log.h"
#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Component and field count too, because curves on different component fields share the one
// property value Field.
bool SameTarget(const ClipCurve& a, const ClipCurve& b) {
    return a.path == b.path && a.property == b.property && a.component == b.component && a.field == b.field;
}

void SetAxis(Vector3& v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

} // namespace

void ClipSampler::Add(const AnimationClip& clip, float time, float weight) {
    for (const ClipCurve& curve : clip.Curves()) {
        // The time is used as given, so a looping caller wraps it first.
        const float value = curve.curve.Evaluate(time);
        auto slot =
            std::find_if(_slots.begin(), _slots.end(), [&](const Slot& s) { return SameTarget(*s.curve, curve); });
        if (slot == _slots.end())
            slot = _slots.insert(_slots.end(), Slot{&curve});
        // Write divides by the summed weight, so 2 at weight 1 and 6 at weight 3 give 20 / 4 = 5.
        slot->sum += value * weight;
        slot->weight += weight;
    }
}

void ClipSampler::Write() {
    for (const Slot& slot : _slots) {
        // A target whose weights sum to zero keeps its present value, and the division never meets
        // a zero.
        if (slot.weight > 0.0f)
            WriteOne(slot, slot.sum / slot.weight);
    }
}

void ClipSampler::WriteOne(const Slot& slot, float value) {
    const ClipCurve& curve = *slot.curve;
    Transform* part = curve.path.empty() ? &_root->GetTransform() : _root->GetTransform().Find(curve.path);
    if (part == nullptr)
        return;
    const int property = static_cast<int>(curve.property);
    // These comparisons and subtractions rely on the order of ClipProperty: LocalEulerZ is 5 and
    // LocalEulerX is 3, so the axis is 2, which is z.
    if (curve.property <= ClipProperty::LocalPositionZ) {
        Vector3 p = part->GetLocalPosition();
        SetAxis(p, property - int(ClipProperty::LocalPositionX), value);
        part->SetLocalPosition(p);
    } else if (curve.property <= ClipProperty::LocalEulerZ) {
        Vector3 e = part->GetLocalEulerAngles();
        SetAxis(e, property - int(ClipProperty::LocalEulerX), value);
        part->SetLocalEulerAngles(e);
    } else if (curve.property <= ClipProperty::LocalScaleZ) {
        Vector3 s = part->GetLocalScale();
        SetAxis(s, property - int(ClipProperty::LocalScaleX), value);
        part->SetLocalScale(s);
    } else if (curve.property == ClipProperty::Active) {
        part->GetGameObject().SetActive(value > 0.5f);
    } else if (auto field = ComponentField::Find(part->GetGameObject(), curve.component, curve.field)) {
        try {
            field->Set(ToValue(value));
        } catch (const std::exception& error) {
            Log::Exception(error, "Animation field " + curve.component + "." + curve.field);
        }
    }
}

} // namespace engine
