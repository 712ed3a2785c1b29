/*
 * Tests a horizontal scroll view nested in a vertical one, where the first movement of a drag
 * settles which of them takes it. One test passes single movements to DecideTarget, which answers
 * 1 for the nested strip and 2 for the outer list. The other makes whole drags with the pointer
 * and checks that only one content moves. Both views are unrestricted and have no inertia, so no
 * bounds or gliding disturb the positions.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/event_data.h"
#include "game/ui/widgets/tools/nested_scroll_rect.h"
#include "tests/engine/ui/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using engine::RectTransform;
using engine::Vector2;

/// A horizontal strip of cards inside a vertical list: the strip is the nested view.
class NestedScrollRectTest : public engine::testing::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        RectTransform& listRect = Box("List", {0, 0}, {600, 600});
        list = &Add<engine::ScrollRect>(listRect);
        // The list has to scroll one way only, since a view that scrolls both ways is never handed
        // a drag.
        list->horizontal = false;
        RectTransform& listContent = Child(listRect, "Content", {0, 0}, {600, 1800});
        list->content = &listContent;
        list->movementType = engine::ScrollRect::MovementType::Unrestricted;
        list->inertia = false;

        // The strip sits inside the list's content, so it moves along when the list scrolls.
        RectTransform& stripRect = Box("Strip", {0, 0}, {600, 200}, &listContent);
        strip = &Add<NestedScrollRect>(stripRect);
        strip->vertical = false;
        strip->associateScrollRect = list;
        strip->movementType = engine::ScrollRect::MovementType::Unrestricted;
        strip->inertia = false;
        RectTransform& stripContent = Child(stripRect, "Cards", {0, 0}, {1800, 200});
        strip->content = &stripContent;
        Frame();
    }
    static engine::PointerEventData Moved(Vector2 delta) {
        engine::PointerEventData e;
        e.delta = delta;
        return e;
    }

    engine::ScrollRect* list = nullptr;
    NestedScrollRect* strip = nullptr;
};

TEST_F(NestedScrollRectTest, TheFirstMovementPicksWhoTakesTheDrag) {
    // The list takes a drag only if two conditions hold: the movement is within 30° of vertical,
    // and its vertical part is at least 10 * (1 - sensitivity) pixels, which is 5 at 0.5 and 0 at
    // 1. The angle limit is inclusive: 5.7735 is 10 * tan 30°.
    const struct {
        Vector2 delta;
        float sensitivity;
        int target;
    } cases[] = {
        {{2, 12}, 0.5f, 2},                           // 9.5° off vertical, 12 ≥ 5: the list
        {{12, 2}, 0.5f, 1},                           // 80.5°: the strip
        {{1, 4}, 0.5f, 1},                            // within the angle but 4 < 5
        {{1, 4}, 1.0f, 2},                            // no threshold at full sensitivity
        {{0, 9}, 0.0f, 1},                            // sensitivity 0 needs 10 pixels
        {{0, 10}, 0.0f, 2}, {{5.7735f, 10}, 1.0f, 2}, // exactly 30°
    };
    for (const auto& c : cases) {
        strip->sensitivity = c.sensitivity;
        EXPECT_EQ(strip->DecideTarget(Moved(c.delta)), c.target) << c.delta.x << "," << c.delta.y;
    }
    list->horizontal = true;
    EXPECT_EQ(strip->DecideTarget(Moved({0, 12})), 1) << "a view scrolling both ways never takes a drag";
    strip->associateScrollRect = nullptr;
    EXPECT_EQ(strip->DecideTarget(Moved({0, 12})), 1) << "alone, every drag stays";
}

TEST_F(NestedScrollRectTest, AnUpwardDragMovesOnlyTheListASidewaysOneOnlyTheStrip) {
    RectTransform& listContent = *list->content;
    RectTransform& cards = *strip->content;
    const Vector2 listStart = listContent.GetAnchoredPosition(), cardsStart = cards.GetAnchoredPosition();
    // About 4° off vertical over the whole drag, so the list should take it.
    DragTo({0, 0}, {10, 150}, 10);
    Release({10, 150});
    // Asks for only 50 of the 150 units, which leaves room for movement used up before the drag is
    // recognised.
    EXPECT_GT(listContent.GetAnchoredPosition().y, listStart.y + 50);
    EXPECT_EQ(cards.GetAnchoredPosition(), cardsStart) << "the strip stays while the list moves";
    EXPECT_FALSE(list->IsDragging()) << "the list saw the drag end";

    const Vector2 listNow = listContent.GetAnchoredPosition();
    const float stripY = listNow.y - listStart.y; // the strip rode up with the list
    // Starts where the strip is now and runs almost level, 200 sideways against 10 up, so the
    // strip keeps the drag.
    DragTo({0, stripY}, {-200, stripY + 10}, 10);
    Release({-200, stripY + 10});
    EXPECT_LT(cards.GetAnchoredPosition().x, cardsStart.x - 100);
    // Compared exactly: even the 10 units of upward movement must not reach the list.
    EXPECT_EQ(listContent.GetAnchoredPosition(), listNow);
}

} // namespace
} // namespace Zarn
