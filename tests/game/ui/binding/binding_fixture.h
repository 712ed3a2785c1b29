#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/ui/binding/boolean_binding.h"
#include "game/ui/binding/numeric_binding.h"
#include "game/ui/binding/root_model_view.h"
#include "tests/game/ui/binding/binding_models.h"

#include <vector>

namespace Zarn::testing {

/// Records each value a boolean binding applies.
class RecordingBoolBinding : public BooleanBinding {
public:
    std::vector<bool> applied;

protected:
    void ApplyNewValue(bool value) override { applied.push_back(value); }
};

/// Records each value a numeric binding applies.
class RecordingNumberBinding : public NumericBinding {
public:
    std::vector<double> applied;

protected:
    void ApplyNewValue(double value) override { applied.push_back(value); }
};

/// Records each fraction a bounded numeric binding applies.
class RecordingBoundsBinding : public CustomBoundsNumericBinding {
public:
    std::vector<double> applied;

protected:
    void ApplyNewCustomBoundsValue(double fraction) override { applied.push_back(fraction); }
};

/// A page: an object with a root model view over a shop model, and bindings on its children.
class BindingTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        page = &engine::GameObject::Create("Page");
        root = &page->AddComponent<RootModelView>();
        root->SetContext(&model, false);
    }

    template <typename T>
    T& Bound(const char* path, engine::GameObject* parent = nullptr) {
        return Bound<T>(path, [](T&) {}, parent);
    }
    /// `setup` runs on the binding before its object comes to life.
    template <typename T, typename Setup>
    T& Bound(const char* path, Setup setup, engine::GameObject* parent = nullptr) {
        // As a template does it: the fields are set before the object comes to life.
        engine::GameObject& object =
            engine::GameObject::Create(path, &(parent != nullptr ? parent : page)->GetTransform());
        object.SetActive(false);
        T& binding = object.AddComponent<T>();
        binding.Path = path;
        setup(binding);
        object.SetActive(true);
        return binding;
    }

    ShopModel model;
    engine::GameObject* page = nullptr;
    RootModelView* root = nullptr;
};

} // namespace Zarn::testing
