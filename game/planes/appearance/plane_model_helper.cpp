/*
 * Copies the set-up of one plane model onto another whose parts have the same paths.
 * CloneComponent lists the active parts of both, pairs them by path and lets the Set methods copy
 * from source to target. The order matters: the pairs need both lists, the copying needs the
 * pairs, and the two references are cleared last because SetOther still reads them.
 */
#include "game/planes/appearance/plane_model_helper.h"

#include "engine/animation/animation.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/battle/flight/rotate_wing.h"

#include <functional>

namespace Zarn {

void PlaneModelHelper::CloneComponent() {
    ParseTransform(sourceDetail, sourceTrans.Get());
    ParseTransform(targetDetail, targetTrans.Get());
    FindMatch();
    SetMaterial();
    SetComponent_RotateWing();
    SetOther();
    sourceTrans = {};
    targetTrans = {};
}

// A null root leaves the list empty, so nothing from an earlier run is matched again.
void PlaneModelHelper::ParseTransform(Detail& detail, engine::Transform* root) {
    detail.clear();
    if (root == nullptr)
        return;
    const std::function<void(engine::Transform&)> visit = [&](engine::Transform& transform) {
        // Returning here drops the whole subtree of an inactive part, not just the part.
        if (!transform.GetGameObject().IsActiveInHierarchy())
            return;
        detail.emplace_back(&transform, GetPath(transform, root));
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
            visit(transform.GetChild(i));
    };
    visit(*root);
}

std::string PlaneModelHelper::GetPath(const engine::Transform& transform, const engine::Transform* root) {
    std::string path;
    // Climbs from the part to the root and puts each name in front: WingL gives "/WingL", then
    // Body makes it "/Body/WingL". The root's own name stays out, so two roots with different
    // names still match on the empty path.
    for (const engine::Transform* node = &transform; node != nullptr && node != root; node = node->GetParent())
        path = "/" + node->GetGameObject().GetName() + path;
    return path;
}

void PlaneModelHelper::FindMatch() {
    matchList.clear();
    for (const auto& [from, path] : sourceDetail) {
        for (const auto& [to, otherPath] : targetDetail) {
            // The first target part with the path wins, so source siblings of the same name all
            // pair with the same target part.
            if (otherPath == path) {
                matchList.push_back({from, to});
                break;
            }
        }
    }
    engine::Log::Info("Find match :" + std::to_string(matchList.size()));
    for (const MacthPair& pair : matchList)
        engine::Log::Info(pair.fromTrans->GetGameObject().GetName() + "  : " + pair.toTrans->GetGameObject().GetName());
}

void PlaneModelHelper::SetMaterial() {
    for (const MacthPair& pair : matchList) {
        auto* from = pair.fromTrans->GetGameObject().GetComponent<engine::MeshRenderer>();
        auto* to = pair.toTrans->GetGameObject().GetComponent<engine::MeshRenderer>();
        if (from != nullptr && to != nullptr)
            to->SetSharedMaterial(from->SharedMaterial());
    }
}

void PlaneModelHelper::SetComponent_RotateWing() {
    for (const MacthPair& pair : matchList) {
        const auto* from = pair.fromTrans->GetGameObject().GetComponent<RotateWing>();
        if (from == nullptr)
            continue;
        engine::GameObject& target = pair.toTrans->GetGameObject();
        // An existing component is reused, so a second run adds no duplicate; isLeft is the one
        // value copied.
        auto* to = target.GetComponent<RotateWing>();
        if (to == nullptr)
            to = &target.AddComponent<RotateWing>();
        to->isLeft = from->isLeft;
    }
}

void PlaneModelHelper::SetOther() {
    // A run without both models matched nothing; there is nothing to copy then.
    if (!sourceTrans || !targetTrans) {
        engine::Log::Error("PlaneModelHelper needs a source and a target model");
        return;
    }
    targetTrans->GetGameObject().SetName(sourceTrans->GetGameObject().GetName());
    // Position and scale are copied, but the target keeps its own local rotation.
    targetTrans->SetLocalPosition(sourceTrans->GetLocalPosition());
    targetTrans->SetLocalScale(sourceTrans->GetLocalScale());
    if (auto* animator = targetTrans->GetGameObject().GetComponent<engine::Animation>())
        engine::Object::DestroyImmediate(animator);
}

} // namespace Zarn
