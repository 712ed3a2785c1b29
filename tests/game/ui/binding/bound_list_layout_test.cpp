// A bound list under a layout group: items added while the list is up are placed by the group,
// also when the item's root draws nothing (a bare rectangle that only holds its item view).
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/ui/binding/item_model_view.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/binding/view_item_collection_binding.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/game/ui/binding/binding_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Zarn::testing {
namespace {

class BoundListLayoutTest : public engine::testing::UITest {};

TEST_F(BoundListLayoutTest, ItemsAddedToAShownListAreLaidOutByItsGroup) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& page = Child(canvas.GetRectTransform(), "Page", {0, 0}, {400, 300});
    ShopModel model;
    page.GetGameObject().AddComponent<RootModelView>().SetContext(&model, false);

    engine::RectTransform& prototype = engine::RectTransform::Create("Row");
    prototype.SetSizeDelta({100, 40});
    prototype.GetGameObject().SetActive(false);
    prototype.GetGameObject().AddComponent<ItemModelView>();

    engine::RectTransform& list = Child(page, "List", {0, 0}, {400, 300});
    list.GetGameObject().SetActive(false);
    auto& group = Add<engine::VerticalLayoutGroup>(list);
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(false);
    group.SetChildForceExpandHeight(false);
    auto& binding = Add<ViewItemCollectionBinding>(list);
    binding.Path = "Goods";
    binding.Template = &prototype.GetGameObject();
    list.GetGameObject().SetActive(true);
    Frame();

    model.Goods().Add(std::make_shared<ShopRow>());
    model.Goods().Add(std::make_shared<ShopRow>());
    Frame();
    ASSERT_EQ(list.GetTransform().ChildCount(), 2u);
    const engine::Vector3 first = list.GetTransform().GetChild(0).GetLocalPosition();
    const engine::Vector3 second = list.GetTransform().GetChild(1).GetLocalPosition();
    EXPECT_LT(std::abs(first.x) + std::abs(first.y), 400.0f) << "the first row is placed, not parked";
    EXPECT_FLOAT_EQ(first.y - second.y, 40.0f) << "the second row sits under the first";

    // Taking the first row out moves the second up into its place.
    model.Goods().Remove(0);
    Frame();
    EXPECT_FLOAT_EQ(list.GetTransform().GetChild(0).GetLocalPosition().y, first.y);
}

} // namespace
} // namespace Zarn::testing
