/*
 * Checks how a versus battle is shown before and during play: the page that seats a group's
 * members, a single seat card, and the score text of two battle controllers. The page test loads a
 * group into the group manager, then creates and refreshes the page, which splits the members by
 * camp. The score tests set the player's camp on the shared room manager and feed both controllers
 * the same battlefield message.
 */
#include "engine/scene/scene_fixture.h"
#include "game/battle/modes/game_ctl_score_challenge.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/pvp/pop_page_versus.h"
#include "game/battle/pvp/pvp_controller.h"
#include "game/battle/pvp/view_versus_item.h"
#include "game/realtime/groups/group.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"

#include "engine/base/json.h"
#include "engine/scene/game_object.h"

#include <gtest/gtest.h>

namespace {

using Zarn::Realtime::Group;
using Zarn::Realtime::GroupMgr;
using ZarnGUI::PopPage_Versus;
using ZarnGUI::ViewVersusItem;

/// The page as the page manager makes it, without its template.
class TestVersusPage : public PopPage_Versus {
public:
    void Create() { OnCreate(); }
};

class Versus : public SceneTest {
protected:
    // The id "me" ties the fixture to the test data: it is a member's key, that member's 217 value
    // and the group's "mid".
    void SetUp() override {
        SceneTest::SetUp();
        engine::GameObject& realtime = engine::GameObject::Create("Realtime");
        realtime.AddComponent<Zarn::Realtime::Realtime>();
        realtime.AddComponent<Zarn::Realtime::RealtimeMgr>().ClientId = "me";
        realtime.AddComponent<GroupMgr>();
    }
};

// Members by client id: 37 is the camp, 208 the room join time, 207 the group join time, 7 the name,
// 217 the client id.
TEST_F(Versus, SeatsPutThePlayerFirstAndOrderOthersByJoinTimes) {
    // Both orders can be told from the plain one. Me has room time 9 and Mate 1, so by time alone
    // Mate would lead; Late and Early share room time 5, so 2 against 9 in 207 puts Early first
    // although Late is listed before it.
    GroupMgr::Inst()->CurrentGroup = Group::FromDictionary(engine::Json::Parse(R"({"id":"g","mid":"me","gameMode":3,
        "aps":{"e1":{"7":"Late","37":1,"208":5,"207":9},"me":{"7":"Me","37":2,"208":9,"217":"me"},
               "e2":{"7":"Early","37":1,"208":5,"207":2},"m1":{"7":"Mate","37":2,"208":1},
               "x":{"7":"Nobody","37":0}}})")
                                                               .AsDict());
    auto& page = engine::GameObject::Create("Page").AddComponent<TestVersusPage>();
    page.Create();
    page.RefreshPage();

    const auto alias = [](const auto& items, int i) { return items.GetItem(i)->Alias(); };
    EXPECT_EQ(alias(page.Friend(), 0), "Me");
    EXPECT_TRUE(page.Friend().GetItem(0)->IsMyself());
    EXPECT_EQ(alias(page.Friend(), 1), "Mate");
    // The own side has two members, so index 2 is a seat without one: the card is there but not
    // ready.
    EXPECT_FALSE(page.Friend().GetItem(2)->Readying()) << "the rest of the own side waits";
    EXPECT_EQ(alias(page.Enemy(), 0), "Early") << "equal room times go by the group join time";
    EXPECT_EQ(alias(page.Enemy(), 1), "Late");
    EXPECT_FALSE(page.Enemy().GetItem(2)->Readying()) << "a member of camp 0 is on neither side";
    EXPECT_TRUE(page.CancelVisible()) << "the group's master may cancel";
}

TEST_F(Versus, AnEmptySeatKeepsTheOldCardButIsNeitherReadyNorMine) {
    ViewVersusItem item;
    item.Init(true, "Waiting");
    // Key 182 is the medal count, read back below as 12.
    const auto member = engine::Json::Parse(R"({"7":"Ann","182":12,"217":"me"})").AsDict();
    item.Setup(member.get(), Zarn::GameMode::League_Group, {});
    EXPECT_TRUE(item.IsMyself());
    EXPECT_TRUE(item.CanChangePlane()) << "the player's own card in the group stage";
    // Member and card are unchanged, so the mode alone takes the plane change away.
    item.Setup(member.get(), Zarn::GameMode::League_Qualifying, {});
    EXPECT_FALSE(item.CanChangePlane()) << "not in the knock-out stage";

    // A null member empties the seat. Name and medals stay from the last Setup, so a card showing
    // "Ann" may have nobody in it: ask Readying, not Alias.
    item.Setup(static_cast<const engine::ValueDict*>(nullptr), Zarn::GameMode::PVP_1v1, {});
    EXPECT_EQ(item.Alias(), "Ann");
    EXPECT_EQ(item.Medal(), 12);
    EXPECT_FALSE(item.Readying());
    EXPECT_FALSE(item.IsMyself());
    EXPECT_FALSE(item.CanChangePlane());
    EXPECT_EQ(item.SlotHint(), "Waiting");
}

TEST_F(Versus, TheScoreReadsTheOwnCampFirst) {
    auto& room = *Zarn::GameRoomMgr::Inst();
    auto& controller = engine::GameObject::Create("Battle").AddComponent<Zarn::PvpController>();
    engine::ByteDict info;
    info.Set(Zarn::CloudMsgKey::RedScore, engine::Value(std::int32_t{3}));
    info.Set(Zarn::CloudMsgKey::BlueScore, engine::Value(std::int32_t{5}));
    // ScoreText is a stored string written by the update, so the camp is set before each call.
    room.MyCamp = Zarn::Camp::Blue;
    controller.UpdateBattlefieldInfo(info);
    EXPECT_EQ(controller.ScoreText, "5:3");
    room.MyCamp = Zarn::Camp::Red;
    controller.UpdateBattlefieldInfo(info);
    EXPECT_EQ(controller.ScoreText, "3:5");

    // The score challenge reads its score the same way, "0:0" before the room's first word.
    auto& challenge = engine::GameObject::Create("Challenge").AddComponent<Zarn::GameCtl_ScoreChallenge>();
    EXPECT_EQ(challenge.ScoreText, "0:0");
    room.MyCamp = Zarn::Camp::Blue;
    challenge.UpdateBattlefieldInfo(info);
    EXPECT_EQ(challenge.ScoreText, "5:3");
    // Without a camp the order is the one red sees, 3:5, not an empty text.
    room.MyCamp = Zarn::Camp::Null;
    challenge.UpdateBattlefieldInfo(info);
    EXPECT_EQ(challenge.ScoreText, "3:5") << "a player of no camp reads red first";
}

} // namespace
