#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/binding/root_model_view.h"
#include "tests/game/ui/binding/controls_model.h"

namespace Zarn::testing {

/// A page over a controls model; `Control` makes a child object with the controls it needs and
/// the binding, whose fields `setup` fills before the object comes to life, as a template does.
class ControlsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        page = &engine::GameObject::Create("Page");
        engine::RectTransform::Of(*page);
        root = &page->AddComponent<RootModelView>();
        root->SetContext(&model, false);
    }

    template <typename Binding, typename... Controls, typename Setup>
    Binding& Control(const char* path, Setup setup) {
        engine::GameObject& object = engine::GameObject::Create(path, &page->GetTransform());
        object.SetActive(false);
        engine::RectTransform::Of(object);
        (object.AddComponent<Controls>(), ...);
        Binding& binding = object.AddComponent<Binding>();
        binding.Path = path;
        setup(binding);
        object.SetActive(true);
        return binding;
    }
    template <typename Binding, typename... Controls>
    Binding& Control(const char* path) {
        return Control<Binding, Controls...>(path, [](Binding&) {});
    }

    ControlsModel model;
    engine::GameObject* page = nullptr;
    RootModelView* root = nullptr;
};

} // namespace Zarn::testing
