/*
 * Fits a scene object to its airframe: it moves its own anchors and wing lights to the airframe's
 * markers, removes those markers, then paints the remaining parts and wires up the tailpipes. A
 * part's name alone decides how it is treated. A marker that is missing is logged and passed over,
 * and without an airframe nothing happens.
 */
#include "game/battle/flight/position_scene_object.h"

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/flight/tailpipe_control.h"

#include <algorithm>
#include <cctype>

namespace Zarn {
namespace {

engine::Transform* DirectChild(engine::Transform& root, const std::string& name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (root.GetChild(i).GetGameObject().GetName() == name)
            return &root.GetChild(i);
    }
    return nullptr;
}

// Does nothing to an object without a mesh renderer.
void Paint(engine::GameObject& object, const std::shared_ptr<engine::Material>& material) {
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>())
        renderer->SetSharedMaterial(material);
}

} // namespace

void PositionSceneObject::PositionPlane() {
    if (!Airframe)
        return;
    engine::Transform& airframe = Airframe->GetTransform();
    engine::Transform& self = GetTransform();
    const std::pair<const char*, const char*> tips[] = {{"TL", "wingLightRed"}, {"TR", "wingLightGreen"}};
    for (const auto& [anchor, light] : tips) {
        engine::Transform* marker = DirectChild(airframe, anchor);
        if (marker == nullptr) {
            engine::Log::Warning(std::string(anchor) + " is null");
            continue;
        }
        // The anchor and its light go to the same spot: for "TL", this object's own "TL" and
        // "wingLightRed" both take the marker's world position.
        for (const char* part : {anchor, light}) {
            if (engine::Transform* own = DirectChild(self, part))
                own->SetPosition(marker->GetPosition());
        }
        // The position must be read before this, as the marker is gone at once. A second run on
        // the same airframe would therefore log it as null.
        engine::Object::DestroyImmediate(&marker->GetGameObject());
    }
    for (const char* mount : {"ML0", "MR0", "ML1", "MR1"}) {
        engine::Transform* marker = DirectChild(airframe, mount);
        if (marker == nullptr) {
            engine::Log::Warning(std::string(mount) + " is null");
            continue;
        }
        if (engine::Transform* own = DirectChild(self, mount))
            own->SetPosition(marker->GetPosition());
        engine::Object::DestroyImmediate(&marker->GetGameObject());
    }
    // Runs after the markers are destroyed, so it walks only the children that are left.
    AddOther();
    Airframe->SetName("Airframe");
}

void PositionSceneObject::AddOther() {
    if (!Airframe)
        return;
    engine::Transform& airframe = Airframe->GetTransform();
    for (std::size_t i = 0; i < airframe.ChildCount(); ++i) {
        engine::GameObject& child = airframe.GetChild(i).GetGameObject();
        const std::string& name = child.GetName();
        // The upper-case copy is for the "LZ" prefix alone, so "Lz" and "lz" both match; the other
        // name tests are case-sensitive.
        std::string upper = name;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        if (upper.starts_with("LZ")) {
            Paint(child, lzMat);
        } else if (name.find("Tail") != std::string::npos || name.find("Wing") != std::string::npos) {
            // A part with no renderer of its own is taken as a holder, and its first child is
            // painted instead.
            if (child.GetComponent<engine::MeshRenderer>() != nullptr)
                Paint(child, planeMat);
            else if (child.GetTransform().ChildCount() > 0)
                Paint(child.GetTransform().GetChild(0).GetGameObject(), planeMat);
        }
        // Tested apart from the painting above, so one part can be both painted and wired up.
        if (name.find("VN") == std::string::npos)
            continue;
        // The control sits on the airframe and is shared by its tailpipe parts: the first one adds
        // it, later ones find it.
        auto* control = Airframe->GetComponent<TailpipeControl>();
        if (control == nullptr)
            control = &Airframe->AddComponent<TailpipeControl>();
        if (child.GetTransform().ChildCount() == 0)
            continue;
        engine::Transform& petal = child.GetTransform().GetChild(0);
        // The order matters, because the first key found wins. "VN_R2" also contains "2", so the
        // two-character keys must come first for it to reach r2; "VN2", with no side letter, falls
        // through to l2.
        const std::pair<const char*, engine::Ref<engine::Transform>*> slots[] = {
            {"L1", &control->l1}, {"L2", &control->l2}, {"L3", &control->l3},
            {"R1", &control->r1}, {"R2", &control->r2}, {"R3", &control->r3},
            {"1", &control->l1},  {"2", &control->l2},  {"3", &control->l3}};
        for (const auto& [key, slot] : slots) {
            if (name.find(key) != std::string::npos) {
                *slot = &petal;
                Paint(petal.GetGameObject(), planeMat);
                // Stops at the first match, so a part fills one slot only.
                break;
            }
        }
    }
}

} // namespace Zarn
