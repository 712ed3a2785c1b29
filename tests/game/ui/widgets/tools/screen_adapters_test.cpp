/*
 * Checks components that fit a UI element to the screen's aspect ratio or to the language. Most
 * tests call the deciding method directly on an inactive element; one activates the element and
 * runs frames to see the result applied. Thresholds cut the aspect ratios into bands, so a value
 * list needs one entry more than there are thresholds.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/ui/widgets/tools/local_pos_adapter.h"
#include "game/ui/widgets/tools/ui_item_screen_pos_adapter.h"
#include "game/ui/widgets/tools/ui_offset_pos_adapter.h"
#include "game/ui/widgets/tools/ui_offset_scale_adapter.h"
#include "tests/engine/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using engine::RectTransform;
using engine::Vector2;

class ScreenAdaptersTest : public engine::testing::UITest {
protected:
    // Starts inactive so that an adapter's fields can be filled in before activation lets it act
    // on them.
    RectTransform& Element() {
        RectTransform& rect = RectTransform::Create("Element");
        rect.GetGameObject().SetActive(false);
        return rect;
    }
};

TEST_F(ScreenAdaptersTest, AspectBandsPickOneValuePerBand) {
    RectTransform& rect = Element();
    auto& pos = Add<UIOffsetPosAdapter>(rect);
    pos.splitAspects = {1.5f, 2.0f};
    pos.offsets = {{0, 0}, {10, 0}, {20, 0}};
    // 4:3 is 1.33, below 1.5, and takes the first offset; 16:9 is 1.78 and takes the second;
    // 19.5:9 is 2.17, above 2.0, and takes the third.
    EXPECT_EQ(pos.GetOffset(4.0f / 3.0f), (Vector2{0, 0}));
    EXPECT_EQ(pos.GetOffset(16.0f / 9.0f), (Vector2{10, 0}));
    EXPECT_EQ(pos.GetOffset(19.5f / 9.0f), (Vector2{20, 0}));
    EXPECT_EQ(pos.GetOffset(1.5f), (Vector2{10, 0})) << "a threshold belongs to the band above it";
    // Two offsets are now left for two thresholds. The band of 16:9 still has its entry {10, 0},
    // but the length is checked first and the result is zero.
    pos.offsets.pop_back();
    EXPECT_EQ(pos.GetOffset(16.0f / 9.0f), (Vector2{0, 0})) << "a list of the wrong length gives nothing";
    auto& scale = Add<UIOffsetScaleAdapter>(rect);
    scale.splitAspects = {1.5f};
    // Three scales for one threshold: 1.8 would pick 2, but the mismatch gives the neutral scale
    // 1.
    scale.scales = {1.0f, 2.0f, 3.0f};
    EXPECT_FLOAT_EQ(scale.GetScale(1.8f), 1.0f);
}

TEST_F(ScreenAdaptersTest, BothBandAdaptersScaleTheElementAndItsOffsetOnce) {
    SetScreen(1920, 1080);
    RectTransform& rect = Element();
    auto& pos = Add<UIOffsetPosAdapter>(rect);
    pos.splitAspects = {1.5f};
    pos.offsets = {{0, 0}, {10, 4}};
    auto& scale = Add<UIOffsetScaleAdapter>(rect);
    scale.splitAspects = {1.5f};
    scale.scales = {1.0f, 2.0f};
    rect.GetGameObject().SetActive(true);
    Frame();
    // 1920 / 1080 is 1.78, in the upper band of both adapters: offset {10, 4} and scale 2. The
    // offset is multiplied by the scale, which gives {20, 8}.
    EXPECT_EQ(rect.GetAnchoredPosition(), (Vector2{20, 8}));
    EXPECT_EQ(rect.GetTransform().GetLocalScale(), (engine::Vector3{2, 2, 2}));
    Frame();
    EXPECT_EQ(rect.GetAnchoredPosition(), (Vector2{20, 8})) << "once, before the first frame";
}

TEST_F(ScreenAdaptersTest, ScreenConditionsCompareExactlyAndExcludeTheEnds) {
    RectTransform& rect = Element();
    auto& adapter = Add<UIItemScreenPosAdapter>(rect);
    using C = UIItemScreenPosAdapter::CHECK_TYPE;
    // Where one reference is enough, b is left at 0. 16:9 is 1.7778, inside 1.7 to 1.8 but not
    // equal to 1.78, since no tolerance is applied.
    const struct {
        C type;
        float a, b, value;
        bool holds;
    } cases[] = {
        {C::BETWEEN, 1.7f, 1.8f, 16.0f / 9.0f, true},
        {C::BETWEEN, 1.7f, 1.8f, 1.8f, false},
        {C::EQUAL_TO_REFERENCE, 1.78f, 0, 1920.0f / 1080.0f, false},
        {C::GREATER_THAN_REFERENCE, 1.5f, 0, 1.6f, true},
        {C::LESS_THAN_REFERENCE, 1.5f, 0, 1.5f, false},
        {C::None, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        adapter.checkType = c.type;
        adapter.condA = c.a;
        adapter.condB = c.b;
        EXPECT_EQ(adapter.IsInCondition(c.value), c.holds) << static_cast<int>(c.type) << " " << c.value;
    }
}

TEST_F(ScreenAdaptersTest, LanguageOffsetsMoveOrPlaceTheElement) {
    RectTransform& rect = Element();
    // A start away from zero tells adding from replacing: adding -12 to 5 gives -7 and keeps x at
    // 5.
    rect.GetTransform().SetLocalPosition({5, 5, 0});
    auto& adapter = Add<LocalPosAdapter>(rect);
    adapter.localize = {{engine::SystemLanguage::ChineseSimplified, {0, -12, 0}}};
    adapter.Adapt(engine::SystemLanguage::English);
    EXPECT_EQ(rect.GetTransform().GetLocalPosition(), (engine::Vector3{5, 5, 0})) << "no entry, no move";
    adapter.Adapt(engine::SystemLanguage::ChineseSimplified);
    EXPECT_EQ(rect.GetTransform().GetLocalPosition(), (engine::Vector3{5, -7, 0}));
    // With direct set, the entry becomes the position itself. Adding once more would have given
    // {5, -19, 0}.
    adapter.direct = true;
    adapter.Adapt(engine::SystemLanguage::ChineseSimplified);
    EXPECT_EQ(rect.GetTransform().GetLocalPosition(), (engine::Vector3{0, -12, 0}));
}

} // namespace
} // namespace Zarn
