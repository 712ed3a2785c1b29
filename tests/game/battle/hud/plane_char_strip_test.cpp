// The HUD's strip of plane characters and its bubble, over a campaign battle's player plane
// (hash code 9): what each item shows, how the masks tick, and what the bubble says.
#include "../flight/flight_fixture.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/xml_element.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/hud/hud_plane_char_bubble.h"
#include "game/battle/hud/hud_plane_char_item.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"
#include "game/planes/characters/battle/plane_char_property.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/page_mgr.h"

#include <gtest/gtest.h>

namespace Zarn::testing_flight {
namespace {

// Tests hand records to Broadcast, which sends them as a message to the HUD page, and then read
// the outcome back from the page's strip through Item. The page manager, game mode, messenger,
// language and clock are reached through static access, so whatever SetUp installs there has to be
// taken out again in TearDown.
class PlaneCharStripTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        // The headLine row names the columns, and each following row fills them in that order,
        // separated by bars; an empty cell means no value. SUBBURNC1 therefore has dispType 2, a
        // time of 20 and an attr1 of 0.03, while SUBHUNTC1 has dispType 1 and no time.
        WriteConfig(
            "planeCharacter",
            R"({"headLine": "type|planeNature|dispType|attrType|attrType2|quality|useMode|conId|time|attr1|attr2",
            "SUBBURNC1": "1|1|2|Speed||C|1|T_23|20|0.03|",
            "SUBHUNTC1": "3|1|1|CritProb||C|1|T_45||0.01|",
            "SUBWALLC1": "2|1|1|MDmgRdc|CDmgRdc|C|1|T_12|20|0.01|0.02",
            "SUBWINGC1": "5|1|4|TeammateCPrecisionAddScale|TeammateCPrecisionAddArea|C|1|T_53||0.02|400"})");
        I18N::LoadLanguage(R"({"LeftIn": "Time left: ", "SUBBURN": "Afterburner",
            "SUBBURN_Des_InGame": "Speed {0}", "SUBHUNT_Des_InGame": "Crits {0} on {1} enemies",
            "SUBWALL_Des_InGame": "Missiles {0}, shells {1}", "SUBWING_Des_Self": "Wingmen aim {0}",
            "SUBWING_Des_Other": "Aims {0} better"})");
        // The parent and its four roots have to exist before ShowBasePage is called further down,
        // because the page manager is given this transform as the place for its pages.
        engine::GameObject& ui = engine::GameObject::Create("UIParent");
        for (const char* root : {"BaseParent", "PopParent", "SurfaceParent", "BlockParent"})
            engine::GameObject::Create(root, &ui.GetTransform());
        ZarnGUI::PageMgr::SetUIParent(&ui.GetTransform());
        // The loader answers any page name with the same small inline template, so the test needs
        // no page asset. The Zarn.HUDPage element is what makes the later cast to HUDPage succeed.
        ZarnGUI::PageMgr::PageLoader = [](const std::string& name) -> std::shared_ptr<engine::SceneTemplate> {
            const std::string text = "<Object name=\"P\"><RectTransform/><RootModelView/><Zarn.HUDPage/></Object>";
            const engine::XmlElement root = engine::XmlElement::Parse(text, name);
            return std::make_shared<engine::SceneTemplate>(engine::SceneTemplate::FromXml(root, name));
        };
        GameRoomMgr::Inst()->SetGameMode(GameMode::Map_Defence);
        MakePlane();
        // The cast gives null when the page lacks the HUD component, and the assertion below then
        // stops the test before anything dereferences it.
        hud = dynamic_cast<HUDPage*>(ZarnGUI::PageMgr::ShowBasePage(HUDPage::kPageName));
        ASSERT_NE(hud, nullptr);
        // Records keep their end in whole seconds while the clock is set in milliseconds, hence
        // the division by 1000.
        now = static_cast<std::int32_t>(kMondayNoonMs / 1000);
    }
    // Time is resumed first, so that a test which ended while paused does not hand a stopped clock
    // to the next one. The loader, UI parent and language are reset before the base fixture takes
    // down its own part.
    void TearDown() override {
        TimeEx::ResumeTime();
        GameRoomMgr::Inst()->ClearGameMode();
        ZarnGUI::PageMgr::PageLoader = nullptr;
        ZarnGUI::PageMgr::SetUIParent(nullptr);
        I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
        FlightTest::TearDown();
    }

    // Builds a running effect with a total of 20 seconds. The end is an absolute time: with 15
    // seconds left it is now + 15, which means 5 seconds have already passed. An untimed record
    // still gets both times, but IgnoreTime tells the strip to disregard them.
    PlaneCharPropertyItem Record(const char* id, std::uint8_t plane, std::int32_t secondsLeft, bool timed = true) {
        PlaneCharPropertyItem record;
        record.CharFullTypeId = id;
        record.PlaneHashCode = plane;
        record.Active = true;
        record.IgnoreTime = !timed;
        record.TotalTime = 20;
        record.EndTime = now + secondsLeft;
        // These shares are what the bubble prints, as 3% and 2%. They differ from some configured
        // values on purpose of the check: SUBHUNTC1 has 0.01 in its row, yet its text shows 3%.
        record.Char01Addition = 0.03f;
        record.Char02Addition = 0.02f;
        return record;
    }
    // Each call replaces the whole list. The message carries a pointer to the fixture's own
    // property, not a copy, so the records stay alive for as long as the fixture does.
    void Broadcast(std::vector<PlaneCharPropertyItem> records) {
        property.ActivatePlaneChars = std::move(records);
        Messenger<PlaneCharProperty*>::Broadcast("MSG_RefreshPlaneChars", &property);
    }
    /// The item of a character of a plane; the strip sorts what it is given.
    std::shared_ptr<HudPlaneCharItem> Item(const char* id, std::uint8_t plane = 9) const {
        // The type alone is not enough to find an item, since the same character can be listed for
        // two planes, such as SUBWINGC1 for planes 9 and 30.
        for (const auto& item : hud->PlaneCharList().Items())
            if (item->PlaneCharPropertyItem.CharFullTypeId == id && item->PlaneCharPropertyItem.PlaneHashCode == plane)
                return item;
        // The failure is recorded without leaving the function, and a blank item is returned so
        // that the caller can still dereference the result.
        ADD_FAILURE() << "no item for " << id << " of plane " << int(plane);
        return std::make_shared<HudPlaneCharItem>();
    }

    HUDPage* hud = nullptr;
    PlaneCharProperty property;
    // Set once in SetUp and left alone when a test moves the server clock, so Record counts from
    // noon even after a jump.
    std::int32_t now = 0;
};

TEST_F(PlaneCharStripTest, ItemsShowTheListAndTheirMasksTickDownEverySecond) {
    // Inactive, but its row has dispType 1, which is enough for the item to count as affected. The
    // idle record below is inactive too, with dispType 2, and so covers the opposite outcome.
    PlaneCharPropertyItem shownAlways = Record("SUBWALLC1", 9, 0, false);
    shownAlways.Active = false;
    PlaneCharPropertyItem idle = Record("SUBBURNC1", 31, 10);
    idle.Active = false;
    Broadcast(
        {Record("SUBBURNC1", 9, 15), Record("SUBHUNTC1", 9, 0, false), shownAlways, Record("SUBWINGC1", 30, 5), idle});
    ASSERT_EQ(hud->PlaneCharList().Count(), 5);
    const auto burn = Item("SUBBURNC1");
    EXPECT_EQ(burn->Icon(), "Icon_GM_SUBBURN");
    EXPECT_TRUE(burn->Active());
    EXPECT_TRUE(burn->Affected());
    // The mask is the elapsed share of the total time: (20 - 15) / 20 = 0.25.
    EXPECT_NEAR(burn->MaskValue(), 0.25f, 1e-4f) << "5 of its 20 seconds have passed";
    EXPECT_FLOAT_EQ(Item("SUBHUNTC1")->MaskValue(), 0.0f) << "an untimed effect shows no mask";
    EXPECT_TRUE(Item("SUBWALLC1")->Affected()) << "display type 1 shows as acting";
    EXPECT_FALSE(Item("SUBBURNC1", 31)->Affected()) << "neither acting nor always shown";
    EXPECT_FLOAT_EQ(Item("SUBBURNC1", 31)->MaskValue(), 0.0f);

    // Ten seconds on, and the second the refresh waits: 4 s left of the player's effect; the
    // teammate's is over and its item goes dark.
    timeManager->ResetServerTime(kMondayNoonMs + 10000);
    // Running slightly over a second lets the once-a-second refresh fire. The server clock then
    // stands 11 seconds after noon, so the player's effect has 15 - 11 = 4 seconds left and a mask
    // of 16 / 20 = 0.8. The teammate's 5 seconds are exceeded.
    Seconds(1.05);
    EXPECT_NEAR(burn->MaskValue(), 0.8f, 1e-4f);
    EXPECT_FALSE(Item("SUBWINGC1", 30)->Active()) << "another plane's effect ran out";
    // The player's own, run out, stays with an empty mask.
    timeManager->ResetServerTime(kMondayNoonMs + 30000);
    Seconds(1.0);
    EXPECT_TRUE(burn->Active());
    // An expired effect drops back to 0 instead of staying at a full mask of 1.
    EXPECT_FLOAT_EQ(burn->MaskValue(), 0.0f);

    // A shorter list drops the surplus items; the tutorial shows none at all.
    Broadcast({Record("SUBHUNTC1", 9, 0, false)});
    ASSERT_EQ(hud->PlaneCharList().Count(), 1);
    EXPECT_EQ(hud->PlaneCharList().GetItem(0)->Icon(), "Icon_GM_SUBHUNT");
}

TEST_F(PlaneCharStripTest, OfflineAPausedBattleFreezesTheMasks) {
    Broadcast({Record("SUBBURNC1", 9, 15)});
    const auto burn = Item("SUBBURNC1");
    TimeEx::PauseTime();
    timeManager->ResetServerTime(kMondayNoonMs + 10000);
    // The refresh is called directly, so the unchanged mask comes from the pause and not from a
    // refresh that was never due.
    hud->RefershPlaneCharLeftTime();
    EXPECT_NEAR(burn->MaskValue(), 0.25f, 1e-4f);
    TimeEx::ResumeTime();
    // The first refresh after resuming reads the moved clock and catches up in one step: 5 seconds
    // left of 20 give 0.75.
    hud->RefershPlaneCharLeftTime();
    EXPECT_NEAR(burn->MaskValue(), 0.75f, 1e-4f);
}

TEST_F(PlaneCharStripTest, TheBubbleDescribesTheCharacterWithItsValues) {
    // SUBWINGC1 is listed twice because its text depends on the plane: the player's own plane 9
    // takes the Des_Self entry and plane 30 takes Des_Other.
    Broadcast({Record("SUBBURNC1", 9, 15), Record("SUBHUNTC1", 9, 0, false), Record("SUBWALLC1", 9, 0, false),
               Record("SUBWINGC1", 9, 0, false), Record("SUBWINGC1", 30, 0, false)});
    // The count is written straight into the strip's item after the broadcast, and it fills the
    // second placeholder of the SUBHUNT text.
    Item("SUBHUNTC1")->PlaneCharPropertyItem.MeetCnt = 2;
    auto& bubble = engine::GameObject::Create("Bubble").AddComponent<ZarnGUI::HudPlaneCharBubble>();
    bubble.Refersh(Item("SUBBURNC1"));
    EXPECT_EQ(bubble.Title(), "Afterburner");
    EXPECT_EQ(bubble.Msg(), "Speed <color=#AF6709FF>3%</color>");
    // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
    // test. The remaining text is not pinned down; it merely has to differ from the text for zero
    // seconds.
    EXPECT_EQ(bubble.LeftTime().rfind("Time left: ", 0), 0u) << bubble.LeftTime();
    EXPECT_NE(bubble.LeftTime(), ZarnGUI::HudPlaneCharBubble::LeftTimeText(0)) << "it counts the 15 s left";
    EXPECT_FALSE(bubble.IgnoreTime());

    // The expected texts cover one placeholder, two shares, and a share combined with a count. The
    // colour tags surround each inserted value and leave the rest of the sentence alone.
    const struct {
        std::shared_ptr<HudPlaneCharItem> item;
        std::string msg;
    } cases[] = {
        {Item("SUBHUNTC1"), "Crits <color=#AF6709FF>3%</color> on <color=#AF6709FF>2</color> enemies"},
        {Item("SUBWALLC1"), "Missiles <color=#AF6709FF>3%</color>, shells <color=#AF6709FF>2%</color>"},
        {Item("SUBWINGC1"), "Wingmen aim <color=#AF6709FF>3%</color>"},
        {Item("SUBWINGC1", 30), "Aims <color=#AF6709FF>3%</color> better"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZarnGUI::HudPlaneCharBubble::getCharBubbleMsg(*c.item), c.msg);

    // Another plane's disabled character hides its values.
    auto other = Item("SUBWINGC1", 30);
    // The shared pointer refers to the strip's own item, so the flag takes effect without another
    // broadcast. The asterisk replaces the whole value, percent sign included, inside the same
    // colour tags.
    other->PlaneCharPropertyItem.Disabled = true;
    EXPECT_EQ(ZarnGUI::HudPlaneCharBubble::getCharBubbleMsg(*other), "Aims <color=#AF6709FF>*</color> better");
}

} // namespace
} // namespace Zarn::testing_flight
