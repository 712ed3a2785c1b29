/*
 * Gives a balloon bomb its look and its end. Missing references are collected on creation, a
 * material is drawn on every enabling, and death plays explosion and sound before the object goes.
 */
#include "game/battle/flight/ground/balloon_bomb_hierarchy_keeper.h"

#include "engine/math/random.h"
#include "engine/physics/scene_collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/flight/ground/balloon_bomb_control.h"

namespace Zarn {

void BalloonBombHierarchyKeeper::OnObjectCreated() {
    FillMissingReferences();
}

void BalloonBombHierarchyKeeper::OnEnabled() {
    SetRandomMat();
}

void BalloonBombHierarchyKeeper::SetRandomMat() {
    if (Materials.empty())
        return;
    // The list's size is the exclusive upper bound: three materials give an index from 0 to 2.
    const int index = engine::Random::Shared().Range(0, static_cast<int>(Materials.size()));
    const auto& material = Materials[static_cast<std::size_t>(index)];
    for (auto& renderer : Renderers)
        if (engine::Renderer* r = renderer.Get())
            r->SetSharedMaterial(material);
}

void BalloonBombHierarchyKeeper::FillMissingReferences() {
    UnitHierarchyKeeper::FillMissingReferences();
    // Each lookup runs only where nothing is set yet, so references assigned beforehand are kept.
    if (Renderers.empty())
        for (engine::Renderer* renderer : GetGameObject().GetComponentsInChildren<engine::Renderer>(true))
            Renderers.emplace_back(renderer);
    if (!Collider_)
        Collider_ = GetGameObject().GetComponent<engine::CapsuleCollider>();
    if (!Control)
        Control = GetGameObject().GetComponent<BalloonBombControl>();
}

void BalloonBombHierarchyKeeper::Die() {
    EtcUnitHierarchyKeeper::Die();
    // The sound takes its position from the model, so it comes before the object is destroyed or
    // hidden.
    UnitsAudioHelper::PlayClip("BalloonBomb_exp", ModelPosition());
    DestroyOrHideSceneObject();
}

} // namespace Zarn
