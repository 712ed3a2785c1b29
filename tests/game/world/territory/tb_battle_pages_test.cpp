// The pages around a territory battle: the week's battle row and its join button, the group's
// seats, the last seconds' countdown, the notice of removal, the loading page's sides and the
// result of a battle the server settled without a fight.
#include "engine/assets/scene_template.h"
#include "engine/assets/xml_element.h"
#include "engine/base/json.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/battle/result/pop_page_game_over_territory.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/teams/team_profile.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/territory/battle/pages/confirm_page_be_kickout.h"
#include "game/world/territory/battle/pages/pop_page_game_quick_over_territory.h"
#include "game/world/territory/battle/pages/pop_page_tb_group_detail.h"
#include "game/world/territory/battle/pages/pop_page_territory_battle_loading.h"
#include "game/world/territory/battle/pages/pop_page_territory_count_time.h"
#include "game/world/territory/battle/pages/war_scroll_item.h"
#include "game/world/territory/battle/tb_group_mgr.h"
#include "game/world/territory/data/real_territory_cfg_data.h"

#include "territory_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Zarn {
namespace {

// The player's own squadron. The same number serves as a side's id in a group and as the members'
// "69" entry, and matching the two decides which seats are ours.
constexpr std::int32_t kMine = 12;

// Gives each test a signed-in player, the realtime objects and a page tree. Tests send groups in
// through the same event a server push uses, then read the rows or pages that draw on TBGroupMgr.
class TBBattlePagesTest : public testing_support::TerritoryFixture {
protected:
    void SetUp() override {
        TerritoryFixture::SetUp();
        // The removal notice test steps by whole seconds, so the limit on a frame's time has to
        // lie above 1 s or the countdown would fall behind.
        engine::Time::SetMaximumDeltaTime(10.0f);
        SignIn(7);
        // The squadron id is held both here and in TeamProfile, so the two are set together to
        // agree.
        UserProfile::Inst().SetTeamId(kMine);
        ProfileMgr::Get<TeamProfile>()->id = kMine;
        // Friday 20:00, one hour before the battle time that Group uses by default; the 3600 s and
        // "1 h" expected below come from this gap.
        SetNow(At(4, 20));
        engine::GameObject& realtime = engine::GameObject::Create("Realtime");
        realtime.AddComponent<Realtime::Realtime>();
        // Members in "aps" are keyed by client id, so an entry named "me" is the local player.
        realtime.AddComponent<Realtime::RealtimeMgr>().ClientId = "me";
        realtime.AddComponent<TBGroupMgr>();
        engine::GameObject& ui = engine::GameObject::Create("UIParent");
        for (const char* root : {"BaseParent", "PopParent", "SurfaceParent", "BlockParent"})
            engine::GameObject::Create(root, &ui.GetTransform());
        ZarnGUI::PageMgr::SetUIParent(&ui.GetTransform());
        // Stands in for page files: a known name gets a template with a single object that carries
        // a RectTransform, a RootModelView and the page's component. An unknown name gets null.
        // Pages opened through PageMgr in a new test need an entry in the map.
        ZarnGUI::PageMgr::PageLoader = [](const std::string& name) -> std::shared_ptr<engine::SceneTemplate> {
            static const std::map<std::string, std::string> classes{{"ConfirmPage_BeKickout", "ConfirmPage_BeKickout"},
                                                                    {"PopPage_TBGroupDetail", "PopPage_TBGroupDetail"}};
            const auto found = classes.find(name);
            if (found == classes.end())
                return nullptr;
            const std::string text =
                "<Object name=\"P\"><RectTransform/><RootModelView/><" + found->second + "/></Object>";
            return std::make_shared<engine::SceneTemplate>(
                engine::SceneTemplate::FromXml(engine::XmlElement::Parse(text, name), name));
        };
    }
    void TearDown() override {
        // The loader and the parent are static and would outlive the test, with the parent
        // pointing into a scene that is gone, so both are reset before the base class tears down.
        ZarnGUI::PageMgr::PageLoader = nullptr;
        ZarnGUI::PageMgr::SetUIParent(nullptr);
        engine::Tweens::Clear();
        TerritoryFixture::TearDown();
    }
    /// The group of region 1001's battle at Friday 21:00, with these members ("aps" entries).
    static void Group(const std::string& id, std::int32_t attacker, std::int32_t defender, const std::string& aps,
                      double battleTime = At(4, 21)) {
        // The id goes in twice, as the key and inside the record. The region stays 1001 whatever
        // the id ends in, and the aps text is pasted in as raw JSON, so it must be valid by
        // itself.
        const std::string json = R"({"cmd":"UpdateGroups_TB","groups":{")" + id + R"(":{"id":")" + id +
                                 R"(","territoryId":1001,"battleTime":)" +
                                 std::to_string(static_cast<std::int64_t>(battleTime)) + R"(,"attackerId":)" +
                                 std::to_string(attacker) + R"(,"ATN":"Red Wings","ATV":"5","defenderId":)" +
                                 std::to_string(defender) + R"(,"DTN":"Blue Sky","DTV":"6","aps":)" + aps + "}}}";
        // Listeners receive the parsed dictionary and the raw text, so both are built from one
        // string.
        Realtime::RealtimeMgr::OnCommandReceived.Invoke(*engine::Json::Parse(json).AsDict(), json);
    }
    // The row is tied to its group only by id, so the group is pushed with Group before the row is
    // made.
    static std::shared_ptr<ZarnGUI::WarScrollItem> Row(const std::string& id) {
        auto row = std::make_shared<ZarnGUI::WarScrollItem>();
        row->SetUp(id);
        return row;
    }
};

TEST_F(TBBattlePagesTest, ARowNamesTheOtherSideAndTheSquadronsSeats) {
    // Our attack on a region of the computer guard, three of our four seats taken.
    Group("TerritoryBattle_231113_1001", kMine, 0,
          R"({"a":{"69":12,"177":"3"},"b":{"69":12,"177":"4"},"c":{"69":12,"177":"5"}})");
    auto row = Row("TerritoryBattle_231113_1001");
    EXPECT_TRUE(row->IsOffense());
    // The push names the defender "Blue Sky", yet defender id 0 makes the row show the guard
    // instead.
    EXPECT_NE(row->LegionName().find("Guard"), std::string::npos) << row->LegionName();
    EXPECT_EQ(row->MemberCnt(), "3/4");
    // Stops the test on a wrong count, since the lines below index up to seat 3.
    ASSERT_EQ(row->IconList().Count(), 4);
    EXPECT_FALSE(row->IconList().GetItem(2)->Image().empty());
    EXPECT_EQ(row->IconList().GetItem(3)->Image(), "") << "the free seat has no avatar";
    EXPECT_EQ(row->IconList().GetItem(3)->GroupId(), "TerritoryBattle_231113_1001");
    // All conditions hold at once: the player is in no group, the battle is an hour off and 3 of 4
    // seats are taken.
    EXPECT_EQ(row->JoinWar(), ZarnGUI::WarScrollItem::kCanJoin);
    EXPECT_EQ(row->LocalWarTime(), "Friday 13:00") << "21:00 at UTC+8 is 13:00 in the player's zone, UTC";

    // Another squadron attacks the region we hold.
    Group("TerritoryBattle_231113_1002", 6, kMine, R"({})");
    row = Row("TerritoryBattle_231113_1002");
    EXPECT_FALSE(row->IsOffense());
    // We are the defender here, so the row shows the attacker's name and avatar, sent as "ATN" and
    // "ATV".
    EXPECT_EQ(row->LegionName(), "Red Wings");
    EXPECT_EQ(row->LegionAvatar(), "5");
    EXPECT_EQ(row->MemberCnt(), "0/4");
}

TEST_F(TBBattlePagesTest, TheJoinButtonFollowsThePlayersGroupTheTimeAndTheSeats) {
    Group("TerritoryBattle_231113_1001", kMine, 0, R"({"me":{"69":12}})");
    Group("TerritoryBattle_231113_1002", kMine, 0, R"({})");
    EXPECT_EQ(Row("TerritoryBattle_231113_1001")->JoinWar(), ZarnGUI::WarScrollItem::kJoined);
    const auto other = Row("TerritoryBattle_231113_1002");
    EXPECT_EQ(other->JoinWar(), ZarnGUI::WarScrollItem::kCannotJoin) << "the player is in another group";
    other->OnTapJoin(); // nothing to explain: neither begun nor full

    // Sending the first group again without "me" takes the player out of it. Otherwise the next
    // refusal could come from his membership and would prove nothing about full seats.
    Group("TerritoryBattle_231113_1001", kMine, 0, R"({})");
    Group("TerritoryBattle_231113_1003", kMine, 0, R"({"a":{"69":12},"b":{"69":12},"c":{"69":12},"d":{"69":12}})");
    EXPECT_EQ(Row("TerritoryBattle_231113_1003")->JoinWar(), ZarnGUI::WarScrollItem::kCannotJoin)
        << "our seats are full";
    // The same group that showed as joined can be joined again, now that the player has left it
    // and four seats are free.
    EXPECT_EQ(Row("TerritoryBattle_231113_1001")->JoinWar(), ZarnGUI::WarScrollItem::kCanJoin);

    // At the battle's time the row empties its countdown and takes nobody more.
    const auto row = Row("TerritoryBattle_231113_1001");
    EXPECT_EQ(row->GetLeftTime(), 3600);
    EXPECT_NE(row->WarTime().find("FFF478"), std::string::npos) << row->WarTime();
    // The row made before the clock moved is asked again, which shows that the time left is worked
    // out on each call and not kept from SetUp.
    SetNow(At(4, 21));
    EXPECT_EQ(row->GetLeftTime(), 0);
    EXPECT_EQ(row->WarTime(), "");
    // The battle's own second already counts as begun: with 0 s left a new row refuses, though the
    // seats are free.
    EXPECT_EQ(Row("TerritoryBattle_231113_1001")->JoinWar(), ZarnGUI::WarScrollItem::kCannotJoin);
}

TEST_F(TBBattlePagesTest, TheGroupDetailShowsTheSquadronsSeatsAndClosesWithItsGroup) {
    Group("TerritoryBattle_231113_1001", kMine, 6, R"({"me":{"69":12},"x":{"69":6}})");
    ZarnGUI::PageParam param;
    param.Set("groupId", engine::Value(std::string("TerritoryBattle_231113_1001")));
    // The cast gives null both when no page was made and when it is of another class, so the
    // assertion below covers the two cases.
    auto* page =
        dynamic_cast<ZarnGUI::PopPage_TBGroupDetail*>(ZarnGUI::PageMgr::ShowPopPage("PopPage_TBGroupDetail", &param));
    ASSERT_NE(page, nullptr);
    Frame();
    auto& model = *page->StandardModel;
    EXPECT_EQ(model.ItemList().Count(), 4) << "one member of ours and three free seats; theirs are not shown";
    EXPECT_TRUE(model.ItemList().GetItem(0)->HasPlayer());
    EXPECT_FALSE(model.ItemList().GetItem(1)->HasPlayer());
    EXPECT_NE(model.TerritoryName().find("Territory_1001"), std::string::npos) << model.TerritoryName();
    EXPECT_NE(model.PlaneLimit().find('C'), std::string::npos) << model.PlaneLimit();
    EXPECT_EQ(model.LeftTm(), "1 h");

    // A null in place of a record removes that group from the table.
    const std::string gone = R"({"cmd":"UpdateGroups_TB","groups":{"TerritoryBattle_231113_1001":null}})";
    Realtime::RealtimeMgr::OnCommandReceived.Invoke(*engine::Json::Parse(gone).AsDict(), gone);
    Frames(20);
    // The page is still read through its pointer after closing, so this relies on the object being
    // switched off and not yet destroyed.
    EXPECT_FALSE(page->GetGameObject().IsActiveSelf()) << "the page goes with its group";
}

TEST_F(TBBattlePagesTest, TheRemovalNoticeCountsWholeSecondsAndClosesAtNone) {
    ZarnGUI::ConfirmPage_BeKickout::ShowWarnPage(95.2f);
    // A frame of zero length lets the page come up without using any of the 95.2 s, so the first
    // reading is still 96.
    Frame(0.0);
    // Asking for the page by name is how the test gets hold of the notice that ShowWarnPage
    // raised; the 96 s read below are the ones given there.
    auto* page = dynamic_cast<ZarnGUI::ConfirmPage_BeKickout*>(
        ZarnGUI::PageMgr::ShowPopPage(ZarnGUI::ConfirmPage_BeKickout::kPageName));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->BtnNum(), 1);
    EXPECT_EQ(page->ShownSeconds(), 96) << "a part of a second counts as a whole one";
    EXPECT_FALSE(page->SubMessage().empty());
    Frames(10, 1.0);
    // 95.2 - 10 leaves 85.2, which rounds up to 86.
    EXPECT_EQ(page->ShownSeconds(), 86);
    // With the ten before, 100 s have now passed, more than the 95.2 given.
    Frames(90, 1.0);
    EXPECT_FALSE(page->GetGameObject().IsActiveSelf()) << "closed once the time is up";
}

TEST_F(TBBattlePagesTest, TheCountdownNeverShowsLessThanNone) {
    engine::GameObject& object = engine::GameObject::Create("Count");
    // The model view goes on before the page, the same order as in the template that PageLoader
    // builds.
    object.AddComponent<RootModelView>();
    auto& page = object.AddComponent<ZarnGUI::PopPage_TerritoryCountTime>();
    page.SetTime(-3);
    EXPECT_EQ(page.Time(), 0);
    page.SetTime(5);
    // Setting the same value twice must leave it as it is.
    page.SetTime(5);
    EXPECT_EQ(page.Time(), 5);
    EXPECT_EQ(page.TimeText(), "5 s") << "the seconds carry the language's short unit";
}

TEST_F(TBBattlePagesTest, TheLoadingPageSplitsTheRoomBySquadronAndComputerPilotsByCamp) {
    // Team 0 leaves the team entry out altogether, which marks a computer pilot; the camp is then
    // all that tells his side.
    auto pilot = [](std::int32_t team, std::uint8_t camp) {
        auto actor = std::make_shared<engine::ByteDict>();
        if (team != 0)
            actor->Set(CloudMsgKey::TeamId, engine::Value(team));
        actor->Set(CloudMsgKey::Camp, engine::Value(static_cast<std::int32_t>(camp)));
        return actor;
    };
    // Three of ours and four of theirs in red against blue; one computer wingman in ours.
    const std::vector<std::shared_ptr<engine::ByteDict>> room{pilot(kMine, 1), pilot(6, 2), pilot(kMine, 1),
                                                              pilot(6, 2),     pilot(0, 1), pilot(6, 2),
                                                              pilot(kMine, 1), pilot(6, 2)};
    // The lists hold plain pointers to actors owned by room, so room has to outlive them.
    std::vector<const engine::ByteDict*> friends;
    std::vector<const engine::ByteDict*> enemies;
    // Ours are entries 0, 2 and 6 by team and entry 4 by camp 1, which makes entry 6 the fourth
    // friend. Entries 1, 3, 5 and 7 are the opponents.
    ZarnGUI::PopPage_TerritoryBattleLoading::Split(room, kMine, 1, friends, enemies);
    EXPECT_EQ(friends.size(), 4u);
    EXPECT_EQ(enemies.size(), 4u);
    EXPECT_EQ(friends[3], room[6].get()) << "each side keeps the room's order";

    // Dropping one friend leaves three pilots for four seats, so FillSeats has to make up the last
    // one.
    friends.pop_back();
    Collection<ZarnGUI::ViewVersusItem> seats;
    ZarnGUI::PopPage_TerritoryBattleLoading::FillSeats(seats, friends, true);
    ASSERT_EQ(seats.Count(), 4);
    EXPECT_EQ(seats.GetItem(2)->SlotHint(), "");
    EXPECT_NE(seats.GetItem(3)->SlotHint(), "") << "the fourth seat is marked absent";
    EXPECT_EQ(seats.GetItem(2)->SeatAvatar(), "") << "a pilot's seat shows his own portrait";
    EXPECT_NE(seats.GetItem(3)->SeatAvatar(), "") << "the computer pilot's seat shows a portrait, not a silhouette";

    // Opponents' computer pilots count on from the squadron's, so the two sides' faces differ.
    Collection<ZarnGUI::ViewVersusItem> theirs;
    // With no pilots at all the side still gets its four seats, each taken by a computer pilot.
    ZarnGUI::PopPage_TerritoryBattleLoading::FillSeats(theirs, {}, false);
    ASSERT_EQ(theirs.Count(), 4);
    EXPECT_NE(theirs.GetItem(0)->SeatAvatar(), theirs.GetItem(1)->SeatAvatar());
    EXPECT_NE(theirs.GetItem(0)->SeatAvatar(), "");
}

// Each case is a server result, the reward rows expected from it and the caption above each. The
// gold total includes the victory bonus: 170 with a bonus of 50 is shown as "+50" and "+120". A
// bonus of -1 is a marker for the daily limit and is not subtracted, so 120 stays "+120". A medal
// change of 0 gives no row.
TEST_F(TBBattlePagesTest, TheQuickResultListsWhatTheBattlePaid) {
    engine::GameObject& object = engine::GameObject::Create("Quick");
    object.AddComponent<RootModelView>();
    auto& page = object.AddComponent<ZarnGUI::PopPage_GameQuickOverTerritory>();
    struct Case {
        const char* result;
        std::vector<std::string> numbers;
        std::vector<std::string> tops;
    };
    for (const Case& c : {Case{R"({"vicGold": -1, "gold": 120})", {"DailyRewardLimit", "+120"}, {"WinBonus", "Kill"}},
                          Case{R"({"vicGold": 50, "gold": 170})", {"+50", "+120"}, {"WinBonus", "Kill"}},
                          Case{R"({"#Medal": -5})", {"-5"}, {""}}, Case{R"({"#Medal": 0})", {}, {}}}) {
        // The manager's state is static, so a new battle is begun for each case to keep the last
        // case's rewards out of this one. The result is analysed before FillRewards, which reads
        // it from there.
        FightStatusDataMgr::BeginNewBattle();
        FightStatusDataMgr::StartBattle();
        FightStatusDataMgr::AnalyseGameResult(engine::Json::Parse(c.result).AsDict(), R"({"GameMode": "Territory"})");
        // One page serves all four cases, so FillRewards has to replace the rows of the call
        // before; the last case goes from one row to none.
        page.FillRewards();
        ASSERT_EQ(page.Bounds().Count(), static_cast<int>(c.numbers.size())) << c.result;
        for (int i = 0; i < page.Bounds().Count(); ++i) {
            EXPECT_EQ(page.Bounds().GetItem(i)->RewardNum(), c.numbers[static_cast<std::size_t>(i)]) << c.result;
            EXPECT_EQ(page.Bounds().GetItem(i)->TopText(), c.tops[static_cast<std::size_t>(i)]) << c.result;
        }
        // The tip is there exactly when no reward is listed.
        EXPECT_EQ(page.BoundsTip().empty(), !c.numbers.empty()) << c.result;
    }
}

// The first flag is for attacking and the second for winning. The four scores all differ, so
// mixing up the flags would show in some line. The function is static and works on a row filled by
// hand, so no fixture is needed.
TEST(PopPage_GameOverTerritory, TheScoreFollowsTheSideAndTheOutcome) {
    TerritoryCfgItem row;
    row.score_OffensiveSuccess = 20;
    row.score_OffensiveFailure = -5;
    row.score_DefenceSucces = 10;
    row.score_DefenceFailure = -8;
    EXPECT_EQ(ZarnGUI::PopPage_GameOverTerritory::GetGainScore(row, true, true), 20);
    EXPECT_EQ(ZarnGUI::PopPage_GameOverTerritory::GetGainScore(row, true, false), -5);
    EXPECT_EQ(ZarnGUI::PopPage_GameOverTerritory::GetGainScore(row, false, true), 10);
    EXPECT_EQ(ZarnGUI::PopPage_GameOverTerritory::GetGainScore(row, false, false), -8);
}

} // namespace
} // namespace Zarn
