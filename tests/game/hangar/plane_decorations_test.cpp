/*
 * Checks the hangar's engine flames and the plane detail panel through what they show after
 * messages and frames. The fixture writes the config tables first and then imports a profile that
 * owns C01, which leaves C02 as the plane not owned. The flame test steers its objects with
 * ChangePlane and MainUICloseUpUpdate and reads back the object's active flag and the particle
 * emission. The panel test sends no message: it activates the panel and lets frames pass until the
 * list is full.
 */
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "game/battle/effects/i_engine_flame.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/decorations/plane_engine_in_menu.h"
#include "game/hangar/info/view_plane_detail_page.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "tests/game/planes/shipped_catalogue.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

/// A flame that only remembers that it was coloured.
class StillFlame : public IEngineFlame {
public:
    void ResetColor(engine::Color, engine::Vector2) override {}
    void SetEmitterLocalVelocity(SpeedStatus) override {}
    void SetPlaneOwner(bool) override {}
};

class PlaneDecorationsTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        WriteConfig("planeEtcInfo", testing_support::ShippedCatalogueText());
        for (const auto& [name, text] : testing_support::ShippedSeasonTables())
            WriteConfig(name, text);
        for (const char* name :
             {"planeUpgradeData", "planeUpgradeAttr", "planeBasicAttr", "planeSpecAttr", "techProperty", "techMaxLev",
              "techPath", "techExp", "techPrice", "techEtc", "equipmentAttr", "premiumData"})
            WriteConfig(name, testing_support::ShippedConfigText(name));
        UserProfile::Inst().ImportKey("OwnerPlanes", engine::Value(std::string(R"(["C01"])")));
    }
    /// A hangar flame bound to a plane, as the plane appearance makes it.
    static PlaneEngineInMenu& Flame(const std::string& plane) {
        engine::GameObject& object = engine::GameObject::Create("Flame_" + plane);
        object.AddComponent<engine::ParticleSystem>();
        // The particle system and the flame go on the object before the menu component, so both
        // exist when Init is handed the flame's address.
        auto& flame = object.AddComponent<StillFlame>();
        auto& menu = object.AddComponent<PlaneEngineInMenu>();
        menu.Init(plane, &flame);
        return menu;
    }
    // A flame counts as lit only when its object is active and the emission is on. For an inactive
    // object the particle system is not read at all, so a false result does not tell which of the
    // two is off.
    static bool Lit(PlaneEngineInMenu& menu) {
        return menu.GetGameObject().IsActiveSelf() && menu.particle.Get()->emission.enabled;
    }
};

TEST_F(PlaneDecorationsTest, OnlyTheShownOwnedPlanesFlameLightsInTheCloseUp) {
    PlaneEngineInMenu& owned = Flame("C01");
    PlaneEngineInMenu& other = Flame("C02");
    Frames(2);
    EXPECT_FALSE(Lit(owned)) << "every flame starts off";
    // Starts as true so that the check for false further down can pass only if a message carrying
    // false has reached the listener.
    bool opened = true;
    const Messenger<bool>::Callback listener([&opened](bool on) { opened = on; });
    Messenger<bool>::AddListener("PlaneEngineFlameOpen", listener);

    Messenger<std::string>::Broadcast("ChangePlane", std::string("C01"), MessengerMode::DontRequireListener);
    Messenger<bool>::Broadcast("MainUICloseUpUpdate", true);
    EXPECT_TRUE(Lit(owned));
    EXPECT_FALSE(Lit(other));

    Messenger<bool>::Broadcast("MainUICloseUpUpdate", false);
    EXPECT_FALSE(Lit(owned));
    EXPECT_FALSE(opened);

    // Shown but not owned: it stays off in the close-up.
    Messenger<std::string>::Broadcast("ChangePlane", std::string("C02"), MessengerMode::DontRequireListener);
    Messenger<bool>::Broadcast("MainUICloseUpUpdate", true);
    EXPECT_FALSE(Lit(other));
    EXPECT_FALSE(Lit(owned));
    // The listener holds a reference to the local variable opened, so it must be gone before the
    // test returns; a later broadcast would write to a dead variable.
    Messenger<bool>::RemoveListener("PlaneEngineFlameOpen", listener);
}

TEST_F(PlaneDecorationsTest, TheDetailPanelFillsItsThirtyRowsOneAFrame) {
    engine::GameObject& object = engine::GameObject::Create("PlaneDetail");
    // Kept inactive while the components go on, so that the panel first becomes active with
    // RootModelView already beside it.
    object.SetActive(false);
    object.AddComponent<RootModelView>();
    auto& panel = object.AddComponent<ZarnGUI::ViewPlaneDetailPage>();
    object.SetActive(true);
    EXPECT_EQ(panel.PlaneCode(), CfgDataCollection::GetPlaneEtcInfoCfgData()->GetBasicPlane())
        << "no hangar: the basic plane";
    EXPECT_LT(panel.DetailAttr().Count(), 30) << "the list is still filling";
    // At one row a frame the thirty rows need thirty frames; 35 leaves a margin of five.
    Frames(35);
    ASSERT_EQ(panel.DetailAttr().Count(), 30);
    int hidden = 0;
    for (int i = 0; i < 30; ++i)
        hidden += panel.DetailAttr().GetItem(i)->Visible() ? 0 : 1;
    // Separators are rows of the same list that are not visible, so 25 of the 30 carry text.
    EXPECT_EQ(hidden, 5) << "the group separators";
    EXPECT_NE(panel.DetailAttr().GetItem(0)->Value().find(LocalizeUtils::GetPlaneAttrName(PlaneAttrType::Agility)),
              std::string::npos);
    // The gains are signed as on the information page.
    for (int i = 0; i < panel.MainAttr().Count(); ++i)
        EXPECT_NE(panel.MainAttr().GetItem(i)->Value().find_first_of("+-"), std::string::npos);
}

} // namespace
} // namespace Zarn
