/*
 * Instantiates a row holding an image and a child text, and checks that the clone carries over
 * colour, sprite, type, raycast flag and text. A fade running on the source's renderer must not
 * carry over.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class GraphicCopyTest : public UITest {};

TEST_F(GraphicCopyTest, AnInstantiatedGraphicKeepsItsLook) {
    RectTransform& row = Child(MakeCanvas().GetRectTransform(), "Row", {0, 0}, {200, 80});
    auto& image = Add<UIImage>(row);
    image.SetColor({0.1f, 0.2f, 0.3f, 1});
    image.SetSprite(Sprite::Create(Vector2{64, 64}, Rect{0, 0, 32, 32}));
    image.SetType(UIImage::Type::Sliced);
    image.SetRaycastTarget(false);
    RectTransform& caption = Child(row, "Caption", {0, 0}, {200, 80});
    auto& text = Add<Text>(caption);
    text.SetText("Row");
    text.SetColor({0.9f, 0.8f, 0.7f, 1});
    // Started before the copy is made, and long enough at ten seconds to be still running when the
    // clone is checked one frame later.
    image.CrossFadeAlpha(0.0f, 10.0f, true);

    GameObject& clone = Object::Instantiate(row.GetGameObject(), row.GetTransform().GetParent());
    Frame();
    const auto* copied = clone.GetComponent<UIImage>();
    // An assertion that ends the test, because the lines after it read through the pointer.
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetColor(), image.GetColor());
    EXPECT_EQ(copied->GetSprite(), image.GetSprite());
    EXPECT_EQ(copied->GetType(), UIImage::Type::Sliced);
    EXPECT_FALSE(copied->GetRaycastTarget());
    // The text sits on the child object, so finding it also shows that the hierarchy below the row
    // was cloned.
    const auto* copiedText = clone.GetComponentInChildren<Text>();
    ASSERT_NE(copiedText, nullptr);
    EXPECT_EQ(copiedText->GetText(), "Row");
    EXPECT_EQ(copiedText->GetColor(), text.GetColor());
    // The original's fade runs on the original alone.
    EXPECT_FLOAT_EQ(const_cast<UIImage*>(copied)->GetCanvasRenderer().GetColor().a, 1.0f);
}

} // namespace
} // namespace engine::testing
