#include "engine/base/json.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/teams/team_profile.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/map/map_data.h"
#include "game/world/territory/map/map_mgr.h"
#include "game/world/territory/map/map_mgr_interaction.h"
#include "game/world/territory/map/map_mount_point_ui.h"

#include "../territory_fixture.h"

namespace Zarn {
namespace {

/// A map of markers for three regions, on the Wednesday evening when the west zone (1001 to
/// 1003) takes declarations and the middle zone does not yet.
class GuideArrowTest : public testing_support::TerritoryFixture {
protected:
    void SetUp() override {
        TerritoryFixture::SetUp();
        WriteConfig("miscCfg", R"({"MaxBidCnt": 3})");
        SignIn(7);
        SetNow(At(2, 20, 30));
        engine::GameObject& cameraObject = engine::GameObject::Create("MapCamera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        engine::GameObject& object = engine::GameObject::Create("WorldMap");
        object.AddComponent<MapMgrInteraction>().mapCamera = &camera;
        map = &object.AddComponent<MapMgr>();
        for (const std::int32_t id : {1001, 1002, 2002}) {
            engine::GameObject& marker =
                engine::GameObject::Create("Ctry" + std::to_string(id), &object.GetTransform());
            auto& ui = marker.AddComponent<MapMountPointUI>();
            ui.InitRegionUI(id, 1, Meridane::MPData{});
            map->territoryUIDic[id] = &ui;
        }
        ProfileMgr::Get<TerritoryProfile>()->LoadProfile(*engine::Json::Parse(R"({"#Territory": [
            [1001, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", 0, 0], [1002, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", 0, 0],
            [2002, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", 0, 0]]})")
                                                              .AsDict());
    }
    /// The player in squadron 12 with that title.
    static void Title(std::int32_t title) {
        UserProfile::Inst().SetTeamId(12);
        auto team = ProfileMgr::Get<TeamProfile>();
        team->TeamMembers.clear();
        for (int id = 7; id < 11; ++id) {
            TeamMember member;
            member.id = id;
            member.TeamTitle = id == 7 ? title : 10;
            team->TeamMembers[id] = member;
        }
    }
    std::vector<std::int32_t> Shown() {
        map->GuideArrowControl();
        std::vector<std::int32_t> shown;
        for (const auto& [id, marker] : map->territoryUIDic)
            if (marker->GuideArrowVisible())
                shown.push_back(id);
        return shown;
    }
    MapMgr* map = nullptr;
};

TEST_F(GuideArrowTest, OnlyAnOfficerIsInvitedAndOnlyWhereHisSquadronMayDeclareNow) {
    Title(30);
    // A squadron that holds nothing in a zone may declare on its level 1 regions, while the zone
    // takes declarations: 1001, not the level 2 region 1002 nor 2002 of the closed middle zone.
    EXPECT_EQ(Shown(), std::vector<std::int32_t>{1001});
    Title(15);
    EXPECT_EQ(Shown(), std::vector<std::int32_t>{1001}) << "a diplomat is an officer";
    Title(10);
    EXPECT_TRUE(Shown().empty()) << "a member is not invited";
    Title(30);
    // Once the squadron holds the highest bid there is nothing more to invite it to.
    ProfileMgr::Get<TerritoryProfile>()->LoadProfile(
        *engine::Json::Parse(
             R"({"#Territory": [[1001, 0, 500, 1, 12, 231113, 1, 1699964000, 0, 0, "", 0, 0, "Us", 3]]})")
             .AsDict());
    EXPECT_TRUE(Shown().empty());
    UserProfile::Inst().SetTeamId(0);
    EXPECT_TRUE(Shown().empty()) << "outside a squadron";
}

} // namespace
} // namespace Zarn
