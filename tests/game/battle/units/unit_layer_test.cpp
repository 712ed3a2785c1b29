#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/units/unit_layer.h"

#include <gtest/gtest.h>

namespace {

using UnitLayerTest = SceneTest;

// A model's parts join the unit's layer at every depth; a part on a layer of its own (an engine
// flame) keeps it, and so do the parts under it that are on the default layer still.
TEST_F(UnitLayerTest, AModelsDefaultPartsJoinTheUnitsLayerAndItsOwnLayersStay) {
    engine::GameObject& model = engine::GameObject::Create("Model");
    engine::GameObject& wing = engine::GameObject::Create("Wing", &model.GetTransform());
    engine::GameObject& light = engine::GameObject::Create("Light", &wing.GetTransform());
    engine::GameObject& flame = engine::GameObject::Create("Flame", &model.GetTransform());
    flame.SetLayer(13);
    engine::GameObject& shell = engine::GameObject::Create("Shell", &flame.GetTransform());

    Zarn::JoinUnitLayer(model, 10);
    EXPECT_EQ(model.GetLayer(), 10);
    EXPECT_EQ(wing.GetLayer(), 10);
    EXPECT_EQ(light.GetLayer(), 10);
    EXPECT_EQ(flame.GetLayer(), 13);
    EXPECT_EQ(shell.GetLayer(), 10);
}

} // namespace
