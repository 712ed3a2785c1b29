/*
 * Drives the map's views from profile data to scene objects, with XML strings in place of the
 * bundled templates. Load imports the map's records, the building manager then lays out one view
 * for each position that has a marker, and the tests look at the result through Buildings. Bonus
 * packages, the win animation and the map page run on the same markers and template loader. Much
 * of the state is static, such as the page loader, the animation flag, the guide lock and the
 * relay room, so the tests that touch it have to put it back or start from a known value. Removed
 * objects leave the scene only with the next frame, while their records go at once.
 */
#include "engine/assets/scene_template.h"
#include "engine/assets/xml_element.h"
#include "engine/base/log.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/chests/bonus/view_rnd_bonus_pkg.h"
#include "game/chests/bonus/view_rnd_bonus_pkg_mgr.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/map/anim/view_collection_res_anim_mgr.h"
#include "game/world/map/map_building_profile.h"
#include "game/world/map/page/map_ui_page.h"
#include "game/world/map/page/pop_page_map_resource.h"
#include "game/world/map/views/map_building_pos_mgr.h"
#include "game/world/map/views/view_map_building_common.h"
#include "game/world/map/views/view_map_building_mgr.h"
#include "game/world/map/views/view_map_building_resource.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Zarn {
namespace {

// The map's pieces made from small templates, as the bundles would give them.
class MapViewsTest : public testing_support::ProfileFixture {
protected:
    // The templates, the loader and the markers are all in place before the first Load, since the
    // layout runs inside the import and skips a position whose marker it can't find.
    void SetUp() override {
        ProfileFixture::SetUp();
        engine::Time::SetMaximumDeltaTime(1.0f);
        SignIn(7);
        WriteConfig("map_resourceProduce",
                    R"({"12": {"itv": 120, "amt": 1, "cap": 500, "vcap": 900, "resCat": "gold", "resProb": "1"}})");
        // Both names share one markup, so a test tells them apart by the template name kept in the
        // record, not by the object.
        for (const char* name : {"UIMapBuilding_Common", "UIMapBuilding_Boss"})
            sources[name] = R"(<Object name="V"><RectTransform/><RootModelView/><ViewMapBuilding_Common/></Object>)";
        for (const char* name : {"UIMapBuilding_ResGold", "UIMapBuilding_ResPM"})
            sources[name] = R"(<Object name="V"><RectTransform/><RootModelView/><ViewMapBuilding_Resource/></Object>)";
        sources["MapUIPage"] = R"(<Object name="P"><RectTransform/><RootModelView/><MapUIPage/></Object>)";
        sources["MainPage"] = R"(<Object name="P"><RectTransform/></Object>)";
        sources["MapMaskPage"] = R"(<Object name="P"><RectTransform/></Object>)";
        // The sources are searched at each call, so a test can add or replace a template after the
        // set-up, as the win animation test does. An unknown name gives null, which stands for a
        // bundle without that template.
        ZarnGUI::PageMgr::PageLoader = [this](const std::string& name) -> std::shared_ptr<engine::SceneTemplate> {
            const auto found = sources.find(name);
            if (found == sources.end())
                return nullptr;
            const engine::XmlElement root = engine::XmlElement::Parse(found->second, name);
            return std::make_shared<engine::SceneTemplate>(engine::SceneTemplate::FromXml(root, name));
        };
        engine::GameObject& markers = engine::GameObject::Create("Markers");
        markers.AddComponent<MapBuildingPosMgr>();
        // A marker's name is its position id. The x values all differ, so comparing x is enough to
        // tell at which marker a view was placed.
        for (const auto& [id, x] : std::map<std::string, float>{{"p1", 100.0f}, {"bx2", 300.0f}, {"b1", 500.0f}})
            engine::GameObject::Create(id, &markers.GetTransform()).GetTransform().SetLocalPosition({x, 50.0f, 0.0f});
        mgr = &engine::GameObject::Create("UIMapBuildingMgr").AddComponent<ViewMapBuildingMgr>();
    }
    // The page manager's loader and parent are static and would outlive the test: the loader
    // captures this fixture, and the parent may be a transform that one test created.
    void TearDown() override {
        ZarnGUI::PageMgr::PageLoader = nullptr;
        ZarnGUI::PageMgr::SetUIParent(nullptr);
        engine::Tweens::Clear();
        ProfileFixture::TearDown();
    }
    // Takes the inner entries alone and wraps them, so "p1": {...} becomes {"pos": {"p1": {...}}}.
    // The list is complete each time: a position left out has left the map. The views can be
    // looked at straight after the call, without a frame in between.
    static void Load(const std::string& pos) {
        UserProfile::Inst().ImportKey("MapStatus", engine::Value(std::string(R"({"pos": {)") + pos + "}}"));
    }
    // Gives null both for a position without a record and for a record whose object is gone, so
    // tests that need to tell these apart look at Buildings directly.
    engine::GameObject* View(const std::string& posId) const {
        const auto found = mgr->Buildings().find(posId);
        return found == mgr->Buildings().end() ? nullptr : found->second.Obj.Get();
    }
    // Throws for a position without a record, so it suits only positions that a test knows are
    // laid out.
    std::string TemplateOf(const std::string& posId) const { return mgr->Buildings().at(posId).Template; }

    std::map<std::string, std::string> sources;
    // Belongs to its game object, not to the fixture; after that object is destroyed, as at the
    // end of the layout test, the pointer must not be used.
    ViewMapBuildingMgr* mgr = nullptr;
};

// An uncaptured boss on bx2 has the boss template; once captured, the same record goes by its
// position. bx1 to bx3 each have their own base, while b1 and the unlisted bx9 both fall back to
// gold.
TEST(MapBuildingTemplates, EachRecordGetsTheTemplateOfItsTypeAndState) {
    MapBuilding_Boss boss(MapBuildingType::Boss, "bx2");
    EXPECT_EQ(ViewMapBuildingMgr::GetBuildingTemplate(boss), "UIMapBuilding_Boss");
    boss.SetCaptured(true);
    const struct {
        const char* pos;
        const char* expected;
    } cases[] = {{"bx1", "UIMapBuilding_ResChip"},
                 {"bx2", "UIMapBuilding_ResPM"},
                 {"bx3", "UIMapBuilding_ResParts"},
                 {"b1", "UIMapBuilding_ResGold"},
                 {"bx9", "UIMapBuilding_ResGold"}};
    for (const auto& c : cases) {
        boss.PosId = c.pos;
        EXPECT_EQ(ViewMapBuildingMgr::GetBuildingTemplate(boss), c.expected) << c.pos;
    }
    EXPECT_EQ(ViewMapBuildingMgr::GetBuildingTemplate(MapBuilding_Common(MapBuildingType::Normal, "p1")),
              "UIMapBuilding_Common");
    EXPECT_EQ(ViewMapBuildingMgr::GetBuildingTemplate(MapBuilding(MapBuildingType::Empty, "p1")), "");
}

// Three loads in a row act on the same manager, so each step depends on the views left by the one
// before. The level shown is the part of the code after the underscore: "1_3" gives 3 and "1_4"
// gives 4.
TEST_F(MapViewsTest, TheLayoutKeepsViewsMakesNewOnesAndDropsThoseThatLeftTheMap) {
    EXPECT_FALSE(ViewMapBuildingMgr::LoadMapRecord);
    Load(R"("p1": {"bt": 2, "code": "1_3"}, "bx2": {"bt": 3, "code": "9_12"}, "p7": {"bt": 2, "code": "1_1"})");
    EXPECT_TRUE(ViewMapBuildingMgr::LoadMapRecord);
    // Kept to compare addresses after the next load: an equal pointer proves that the view was
    // reused and not rebuilt at the same place.
    engine::GameObject* mission = View("p1");
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->GetName(), "p1");
    EXPECT_EQ(mission->GetTransform().GetPosition().x, 100.0f) << "at its position's marker";
    EXPECT_EQ(mission->GetComponent<ViewMapBuilding_Common>()->Level(), "3");
    EXPECT_EQ(View("p7"), nullptr) << "a position without a marker gets no view";
    const engine::GameObject* boss = View("bx2");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(TemplateOf("bx2"), "UIMapBuilding_Boss");

    // One import covers both paths: p1 keeps its template and so its view, while state 2 marks bx2
    // as captured, which changes its template and forces a new view at the same marker.
    Load(R"("p1": {"bt": 2, "code": "1_4"}, "bx2": {"bt": 3, "code": "9_12", "state": 2, "res": "gold"})");
    EXPECT_EQ(View("p1"), mission) << "the same template keeps its view";
    EXPECT_EQ(mission->GetComponent<ViewMapBuilding_Common>()->Level(), "4") << "and hands it the new record";
    EXPECT_EQ(TemplateOf("bx2"), "UIMapBuilding_ResPM") << "a captured boss becomes its base";
    ASSERT_NE(View("bx2"), nullptr);
    EXPECT_NE(View("bx2")->GetComponent<ViewMapBuilding_Resource>(), nullptr);
    EXPECT_EQ(View("bx2")->GetTransform().GetPosition().x, 300.0f);

    Load(R"("bx2": {"bt": 3, "code": "9_12", "state": 2, "res": "gold"})");
    EXPECT_EQ(mgr->Buildings().count("p1"), 0u) << "a position no longer listed loses its record";
    // The record went during the import, but the destroyed object stays under the manager until
    // the frame ends.
    Frame();
    EXPECT_TRUE(mgr->GetTransform().Find("p1") == nullptr) << "and its view, so it cannot be attacked";

    // The flag is static, so a destroyed manager must lower it, or it would go on reporting a
    // loaded map that has no manager.
    engine::Object::Destroy(&mgr->GetGameObject());
    Frame();
    EXPECT_FALSE(ViewMapBuildingMgr::LoadMapRecord);
}

// The bonus packages lie at their positions' markers; the refresh after a collect drops the one the
// reply no longer lists, and a position the map lacks gets none.
TEST_F(MapViewsTest, BonusPackagesLieAtTheirMarkersAndLeaveOnceCollected) {
    sources["UIRndBonusPkg"] = R"(<Object name="B"><RectTransform/><RootModelView/><ViewRndBonusPkg/></Object>)";
    WriteConfig("rndBonusPkg", R"({"bonus": {"2": {"t": "gold", "v": 800}}})");
    // Replaces the whole bonus list. The number after a position is the id of a row in the config,
    // here 2 for 800 gold, and it is accepted as a number or as a string.
    const auto packages = [](const std::string& bonus) {
        UserProfile::Inst().ImportKey("RndBonusPkg", engine::Value(R"({"last":0,"times":1,"bonus":{)" + bonus + "}}"));
    };
    packages(R"("p1":2,"b1":"2")");
    auto& layer = engine::GameObject::Create("UIRndBonusPkgMgr").AddComponent<ViewRndBonusPkgMgr>();
    Frame();
    ASSERT_EQ(layer.Items().size(), 2u);
    const engine::GameObject* first = layer.Items().at("p1").Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform().GetPosition().x, 100.0f) << "at its position's marker";
    EXPECT_EQ(first->GetComponent<ZarnGUI::ViewRndBonusPkg>()->Amount(), "×800");

    // The profile changes first, because the broadcast makes the layer lay out its packages from
    // what the profile holds at that moment.
    packages(R"("b1":2,"r9":2)");
    {
        // The capture spans the broadcast alone, so the error about r9 must come from this
        // refresh.
        engine::LogCapture log;
        Messenger<>::Broadcast(ViewRndBonusPkgMgr::kRndBonusPackageReceived);
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "r9 位置不存在"));
    }
    EXPECT_EQ(layer.Items().count("p1"), 0u) << "the collected package has gone";
    EXPECT_EQ(layer.Items().count("r9"), 0u);
    Frame();
    EXPECT_TRUE(layer.GetTransform().Find("p1") == nullptr);
    ASSERT_NE(layer.GetTransform().Find("b1"), nullptr);
}

// Ordering the attack is what ends the new state; no battle has to be won or even finished for it.
TEST_F(MapViewsTest, AMissionIsNewUntilItsAttackIsOrdered) {
    Load(R"("p1": {"bt": 2, "code": "1_3"})");
    auto* view = View("p1")->GetComponent<ViewMapBuilding_Common>();
    EXPECT_TRUE(view->IsNew());
    EXPECT_EQ(view->Icon(), "Icon_Mission1_Defensive");
    std::string target;
    EXPECT_EQ(view->GetInfoStr(target), view->GetInfoStr(target)) << "built again at each tap";
    // The mode is changed on the view's own record, so the same view answers differently at the
    // next call. It is set back before the attack so that the mission is attacked in its usual
    // mode.
    view->BuildingData->GameMode = 305;
    EXPECT_EQ(view->GetInfoStr(target), "") << "a spy flight has no briefing";
    EXPECT_EQ(target, "");
    view->BuildingData->GameMode = 301;

    // No camera: the button starts the battle at once; the building is flagged first.
    view->FocusThenStartBattle();
    EXPECT_FALSE(view->IsNew());
    EXPECT_TRUE(ProfileMgr::Get<MapBuildingProfile>()->IsAttackedBuilding("p1"));
}

TEST_F(MapViewsTest, ASecondAttackWhileTheFirstBattleOpensStartsNothing) {
    // The relay client is static: a room left open by an earlier test would make the InRoom check
    // pass without any attack. The shutdown at the end does the same for the tests that follow.
    engine::RelayClient::Shutdown();
    WriteConfig("map_defence", R"({"1": {"aiLev": 1, "maxAiAmt": 2, "tgtAiAmt": 3, "rScale": "1", "time": 420,
        "rwd": "gold:300"}, "3": {"aiLev": 4, "maxAiAmt": 3, "tgtAiAmt": 5, "rScale": "1", "time": 330, "rwd": "gold:420"}})");
    WriteConfig("mapPosCfg", R"({"p1": "0,2,1_1,1_2,1_3"})");
    Load(R"("p1": {"bt": 2, "code": "1_3"})");
    std::vector<std::string> errors;
    const auto listener = engine::Log::AddListener([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Error)
            errors.push_back(entry.message);
    });
    View("p1")->GetComponent<ViewMapBuilding_Common>()->FocusThenStartBattle();
    ASSERT_TRUE(engine::RelayClient::InRoom()) << "the first attack opens the battle's room";
    errors.clear(); // what the fixture lacks for a whole battle
    // With the list just emptied, an error recorded from here on belongs to the second attack,
    // which has to be turned away silently while the room stays open.
    View("p1")->GetComponent<ViewMapBuilding_Common>()->FocusThenStartBattle();
    engine::Log::RemoveListener(listener);
    // The message part is evaluated only when the expectation fails, so front is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(engine::RelayClient::InRoom());
    engine::RelayClient::Shutdown();
}

// The arguments are the last collect time, the present, the units made, the capacity and the
// seconds per unit. In the first case 96000 s at 120 s make 800 units, more than the store holds,
// so the surplus time is dropped.
TEST(ResourceBaseCollect, TheCollectTimeKeepsTheUnfinishedUnit) {
    const double now = 100000.0;
    // Full store: 800 made, 500 kept; the clock restarts now.
    EXPECT_EQ(ViewMapBuilding_Resource::NextCollectTime(now - 96000, now, 800, 500, 120), now);
    // 30 units at 120 s, 50 s into the 31st: those 50 s count towards the next collection.
    const double last = now - (30 * 120 + 50);
    // 3650 s have passed and 30 units account for 3600 of them, so the clock moves to 50 s before
    // now. Setting it to now would cost the player those 50 s at each collection.
    EXPECT_EQ(ViewMapBuilding_Resource::NextCollectTime(last, now, 30, 500, 120), last + 3600);
}

// The interval is the seconds per unit: 1800 s gives two units in one hour, and 5400 s, an hour
// and a half, is shown as one unit in two hours. Only the start of the text is compared, as more
// text may follow the figures.
TEST(ResourceBaseSheet, SpeedIsUnitsPerWholeHours) {
    const struct {
        std::int32_t interval;
        const char* prefix;
    } cases[] = {{1800, "2/1"}, {5400, "1/2"}, {3600, "1/1"}};
    for (const auto& c : cases) {
        Map_ResourcesProduceData row;
        row.interval = c.interval;
        EXPECT_TRUE(ZarnGUI::PopPage_MapResource::SpeedText(row, false, 0.0f).starts_with(c.prefix)) << c.interval;
    }
    // The flag and the 0.5 add a bonus part in colour: half of one unit per hour is +0.5, and half
    // of a capacity of 40 is +20. The base figure itself stays unchanged.
    Map_ResourcesProduceData row;
    row.interval = 3600;
    row.capacity = 40;
    EXPECT_TRUE(
        ZarnGUI::PopPage_MapResource::SpeedText(row, true, 0.5f).starts_with("1<color=#00FF00FF>(+0.5)</color>/1"));
    EXPECT_EQ(ZarnGUI::PopPage_MapResource::StorageText(row, true, 0.5f), "40<color=#00FF00FF>(+20)</color>");
}

// Others wait on the static finished flag, so each way of failing has to leave it raised. The
// three calls go from no template, through one that has nothing to play, to one that really runs.
TEST_F(MapViewsTest, AWinAnimationThatCannotPlayEndsAtOnce) {
    auto& anims = engine::GameObject::Create("Anim").AddComponent<ViewCollectionResAnimMgr>();
    anims.DisplayMissionCompleteAnim("p1");
    EXPECT_TRUE(ViewCollectionResAnimMgr::isMissionCompleteAnimFinished) << "no template: nobody may wait for it";

    sources["MapWinAnim"] = R"(<Object name="W"><RectTransform/></Object>)";
    anims.DisplayMissionCompleteAnim("p1");
    EXPECT_TRUE(ViewCollectionResAnimMgr::isMissionCompleteAnimFinished) << "no tween player: the same";

    // Replaces the template under the same name, this time with a tween of half a second that can
    // be played.
    sources["MapWinAnim"] = R"(<Object name="W"><RectTransform/><MultiTweenManager autoDestroy="true"/>
        <TweenPlayer kind="Scale" to="2,2,1" duration="0.5"/></Object>)";
    anims.DisplayMissionCompleteAnim("p1");
    EXPECT_FALSE(ViewCollectionResAnimMgr::isMissionCompleteAnimFinished);
    EXPECT_EQ(anims.GetTransform().Find("MapWinAnim")->GetPosition().x, 100.0f) << "at the building's marker";
    // Sixty frames of a sixtieth make one second, twice the length of the tween, so the end is
    // reached with time to spare.
    Frames(60, 1.0 / 60.0);
    EXPECT_TRUE(ViewCollectionResAnimMgr::isMissionCompleteAnimFinished);
}

// The page's entry runs over several frames and holds the guide lock meanwhile. The first half
// leaves the page in the middle of it, the second lets it finish; both must end with the lock
// released.
TEST_F(MapViewsTest, LeavingTheMapDuringItsEntryFreesTheHangarGuides) {
    engine::GameObject& ui = engine::GameObject::Create("UIParent");
    for (const char* root : {"BaseParent", "PopParent", "SurfaceParent", "BlockParent"})
        engine::GameObject::Create(root, &ui.GetTransform());
    ZarnGUI::PageMgr::SetUIParent(&ui.GetTransform());

    ZarnGUI::PageMgr::ShowBasePage("MapUIPage");
    Frame();
    EXPECT_TRUE(TutorialUtils::BanChestKey_MapDialog) << "no guide stage starts while the map settles";
    // Only one frame has passed since the page was shown, so the entry is still under way and
    // can't release the lock by finishing.
    ZarnGUI::PageMgr::Hide("MapUIPage", false);
    ASSERT_FALSE(ZarnGUI::PageMgr::IsPageActive("MapUIPage"));
    Frames(30);
    EXPECT_FALSE(TutorialUtils::BanChestKey_MapDialog) << "the stopped entry must not keep the guides out";
    // Still false after 30 more frames, which shows that the entry was stopped and did not run on
    // behind the hidden page.
    EXPECT_FALSE(ZarnGUI::MapUIPage::DelayOpenCPAPage);

    // With every lesson behind the pilot the entry runs to its end; a lesson that may start ends
    // it early and leaves the activity pages shut.
    std::string done;
    // Builds {"A":1,"B":1 piece by piece: the first stage brings the opening brace, later ones a
    // comma, and the closing brace is added when the profile is loaded.
    for (const TutorialStage stage : TutorialUtils::AllTutorialStages())
        done += (done.empty() ? "{\"" : ",\"") + TutorialProfile::StageName(stage) + "\":1";
    ProfileMgr::Get<TutorialProfile>()->LoadProfile(done + "}");
    ZarnGUI::PageMgr::ShowBasePage("MapUIPage");
    // Two seconds of frames give the entry time to reach its last step, which the second flag
    // confirms.
    Frames(60, 1.0 / 30.0);
    EXPECT_FALSE(TutorialUtils::BanChestKey_MapDialog) << "a finished entry clears it itself";
    EXPECT_TRUE(ZarnGUI::MapUIPage::DelayOpenCPAPage);
}

} // namespace
} // namespace Zarn
