/*
 * Checks the unlock bubbles that HangarGuider::UnlockBubbleOf gives for tutorial stages, each made
 * of an area, the path it hangs on, and a text key. One test compares the areas with the expected
 * buttons, the other walks the stage numbers and looks at the keys.
 */
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/tutorial_stage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Zarn {
namespace {

using Stage = TutorialStage;

// Each bubble hangs on the button a player taps to reach what has opened.
TEST(UnlockBubbleTest, EachBubbleHangsOnTheButtonThatLeadsToItsFeature) {
    const struct {
        Stage stage;
        const char* button;
    } cases[] = {
        {Stage::PilotAcademyTip, "/Bottom/Btns/Map"},
        {Stage::PrototypeEquip, "/Bottom/Weapon/Missile"},
        {Stage::TeamUnlock, "/Right/Btns/Btn_Social"},
        {Stage::FriendUnlock, "/Right/Btns/Btn_Social"},
        {Stage::GroupUnlock, "/Right/Btns/Btn_Social"},
        {Stage::VS_4, "/State/Owned/Versus"},
        // The territory war opens from the squadron's tab, not from the campaign map.
        {Stage::TerritoryUnlock, "/Right/Btns/Btn_Social"},
    };
    for (const auto& c : cases) {
        const std::string area = HangarGuider::UnlockBubbleOf(c.stage).area;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(area.rfind("BaseParent/MainPage/", 0), 0u) << static_cast<int>(c.stage);
        EXPECT_NE(area.find(c.button), std::string::npos) << static_cast<int>(c.stage) << " hangs on " << area;
    }
}

TEST(UnlockBubbleTest, NoTwoUnlocksShareALineAndOtherStagesShowNone) {
    std::set<std::string> keys;
    int shown = 0;
    // SznManUnlock is included and sets the end of the walk; a stage numbered above it would not
    // be visited.
    for (int i = 0; i <= static_cast<int>(Stage::SznManUnlock); ++i) {
        const HangarGuider::UnlockBubble bubble = HangarGuider::UnlockBubbleOf(static_cast<Stage>(i));
        // Area and key are either both filled or both empty.
        EXPECT_EQ(bubble.area.empty(), bubble.key.empty()) << i;
        if (bubble.key.empty())
            continue;
        ++shown;
        EXPECT_TRUE(keys.insert(bubble.key).second) << "stage " << i << " repeats " << bubble.key;
    }
    // The same seven stages that the table above lists.
    EXPECT_EQ(shown, 7);
}

} // namespace
} // namespace Zarn
