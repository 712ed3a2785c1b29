#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <string>
#include <utility>
#include <vector>

namespace Zarn {

/// One matched part: the source model's part and the target's at the same path.
struct MacthPair {
    engine::Ref<engine::Transform> fromTrans;
    engine::Ref<engine::Transform> toTrans;
};

/// A preparation tool for plane models: given a model that is set up (`sourceTrans`) and one
/// with the same part structure (`targetTrans`, such as a fresh export of the same plane), a
/// run copies onto the target the shared material of every matching mesh part, the swing-wing
/// settings, and the root's name, position and scale, and strips the target's animator. Parts
/// match by their path below the root ("/Body/WingL"). Nothing in the game calls it; it runs on
/// demand, and both references are cleared after a run.
class PlaneModelHelper : public engine::Component {
public:
    using Detail = std::vector<std::pair<engine::Ref<engine::Transform>, std::string>>;

    engine::Ref<engine::Transform> sourceTrans;
    engine::Ref<engine::Transform> targetTrans;
    Detail sourceDetail;
    Detail targetDetail;
    std::vector<MacthPair> matchList;

    /// One whole run.
    void CloneComponent();
    /// Every active part of the root's subtree (the root too) with its path, depth first.
    static void ParseTransform(Detail& detail, engine::Transform* root);
    /// The empty text for the root, else "/" and the names from below the root down to it.
    static std::string GetPath(const engine::Transform& transform, const engine::Transform* root);
    void FindMatch();
    void SetMaterial();
    void SetComponent_RotateWing();
    void SetOther();
    /// Rudder controls are not copied.
    void SetComponent_RudderControl() {}
};

} // namespace Zarn
