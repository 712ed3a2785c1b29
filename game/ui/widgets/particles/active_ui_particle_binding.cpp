/*
 * The flag's value decides between building, playing, stopping and removing one effect instance.
 * Loading stores the instance and its particle group, and playing and stopping go through that
 * group alone. Removal empties both references, which returns the binding to its unloaded state.
 */
#include "game/ui/widgets/particles/active_ui_particle_binding.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/widgets/particles/particle_to_ui_group.h"

namespace Zarn {

void ActiveUIParticleBinding::ApplyNewValue(bool value) {
    if (value) {
        // Loading comes first because it fills in the group that Play needs; if no group results,
        // Play does nothing.
        LoadTemplate();
        Play();
    } else if (OneOff) {
        DestroyGo();
    } else {
        Stop();
    }
}

void ActiveUIParticleBinding::LoadTemplate() {
    // An instance already held is reused with its current placement, so a repeated true value
    // makes no second clone.
    if (Go)
        return;
    if (const engine::GameObject* source = Template.Get()) {
        engine::GameObject& clone = engine::Object::Instantiate(*source, &GetTransform());
        clone.SetName(source->GetName());
        Go = clone;
    }
    engine::GameObject* instance = Go.Get();
    if (instance == nullptr)
        return;
    instance->GetTransform().SetSiblingIndex(SiblingIndex);
    if (ResetPos) {
        // A UI rectangle is placed by its anchor; a plain transform takes the same two numbers as
        // local x and y, with z at 0.
        if (auto* rect = instance->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(AnchorPos);
        else
            instance->GetTransform().SetLocalPosition({AnchorPos.x, AnchorPos.y, 0});
    }
    if (ResetScale)
        instance->GetTransform().SetLocalScale(Scale);
    PTUController = instance->GetComponent<ParticleToUIGroup>();
}

void ActiveUIParticleBinding::Play() {
    if (ParticleToUIGroup* group = PTUController.Get())
        group->Play();
}

void ActiveUIParticleBinding::Stop() {
    if (ParticleToUIGroup* group = PTUController.Get())
        group->Stop();
}

void ActiveUIParticleBinding::DestroyGo() {
    if (engine::GameObject* instance = Go.Get())
        engine::Object::DestroyImmediate(instance);
    // Go must be empty for LoadTemplate to build again.
    Go = nullptr;
    PTUController = nullptr;
}

void ActiveUIParticleBinding::OnDisabled() {
    BooleanBinding::OnDisabled();
    if (DestroyOnDisable)
        DestroyGo();
}

} // namespace Zarn
