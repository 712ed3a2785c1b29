// The online kill feed: a deadly hit names its players from the room's agents, and goes to the
// panel of the side that lost the plane.
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/hud/kill_info.h"
#include "game/battle/hud/kill_info_mgr.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/damage_data.h"
#include "game/battle/net/damage_source.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/npc_plane_agent.h"
#include "game/battle/net/player_agent.h"
#include "game/battle/units/unit.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

// Stands in for a player on the Blue side of an online 2v2 room. Damage messages go straight into
// the feed, and the two panels' texts are read back, so no network is needed.
class KillFeedOnlineTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        // Mode and camp live in the room manager, not in the fixture, so TearDown has to put both
        // back or they would carry over into later tests.
        GameRoomMgr::Inst()->SetGameMode(GameMode::PVP_2v2);
        GameRoomMgr::Inst()->MyCamp = Camp::Blue;
        field = &engine::GameObject::Create("Battle").AddComponent<BattlefieldMgr>();
        feed = &engine::GameObject::Create("KillFeed").AddComponent<KillInfoMgr>();
        feed->LeftKillInfo = &Panel("Left");
        feed->RightKillInfo = &Panel("Right");
    }
    void TearDown() override {
        GameRoomMgr::Inst()->ClearGameMode();
        GameRoomMgr::Inst()->MyCamp = Camp::Null;
        SpendingFixture::TearDown();
    }
    static KillInfo& Panel(const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& panel = object.AddComponent<KillInfo>();
        panel.Info = &engine::GameObject::Create("Info", &object.GetTransform()).AddComponent<engine::Text>();
        return panel;
    }
    // The nickname is written for a PlayerAgent alone. For an NPCPlaneAgent the name argument
    // merely labels the object, and a test that wants a call sign sets it in UnitData itself.
    template <typename Agent>
    Agent& Join(std::uint8_t hashCode, Camp camp, const char* name = "") {
        auto& agent = engine::GameObject::Create(name).AddComponent<Agent>();
        Unit& unit = agent;
        unit.HashCode = hashCode;
        unit.Camp = camp;
        if constexpr (std::is_same_v<Agent, PlayerAgent>)
            agent.ActorProperties.Set(CloudMsgKey::NickName, engine::Value(std::string(name)));
        field->AllUnits.emplace_back(&agent);
        return agent;
    }
    // The victim comes first here, while the "Killed" text takes the attacker first. Deadly is set
    // to 1 so that the hit counts as a kill, and the source is narrowed to the byte the message
    // carries.
    void Kill(std::uint8_t victim, std::uint8_t attacker, DamageSource source) {
        BroadcastDamageData data;
        data.HashCode = victim;
        data.AttackHashCode = attacker;
        data.DamageSource = static_cast<std::uint8_t>(source);
        data.Deadly = 1;
        feed->UnitDecreaseHP(data);
    }
    std::string Left() const { return feed->LeftKillInfo->Info->GetText(); }
    std::string Right() const { return feed->RightKillInfo->Info->GetText(); }

    BattlefieldMgr* field = nullptr;
    KillInfoMgr* feed = nullptr;
};

TEST_F(KillFeedOnlineTest, NamesThePlayersAndPutsALossOfTheOwnSideOnTheRight) {
    Join<PlayerAgent>(1, Camp::Blue, "Kestrel");
    Join<PlayerAgent>(2, Camp::Red, "Raptor");
    Join<NPCPlaneAgent>(3, Camp::Red);
    Join<NPCPlaneAgent>(4, Camp::Blue);

    // Kestrel is Blue, as is MyCamp, so this loss lands on the right. The Red victims of the next
    // two kills land on the left, the later text replacing the earlier one.
    Kill(1, 2, DamageSource::Missile);
    EXPECT_EQ(Right(), LanguageManager::GetValue("Killed", "Raptor", "Kestrel"));
    EXPECT_FALSE(Right().empty());
    EXPECT_EQ(Left(), "");
    Kill(3, 1, DamageSource::Cannon);
    EXPECT_EQ(Left(), LanguageManager::GetValue("Killed", "Kestrel", LanguageManager::GetValue("EnemyPlane")));
    Kill(2, 0, DamageSource::Terrain);
    EXPECT_EQ(Left(), LanguageManager::GetValue("Crashed", "Raptor")) << "a crash needs no attacker";

    // Both panels are compared as one string, so a change on either side shows. The three hits
    // cover a computer plane downing another, a computer plane crashing, and hash code 9, which
    // nobody joined with.
    const std::string before = Left() + Right();
    Kill(4, 3, DamageSource::Missile);
    Kill(3, 0, DamageSource::Terrain);
    Kill(1, 9, DamageSource::Missile);
    EXPECT_EQ(Left() + Right(), before) << "computer planes among themselves, and an unknown attacker, show nothing";
}

TEST_F(KillFeedOnlineTest, NamesAComputerPilotByTheCallSignTheRoomGaveIt) {
    // With known templates the expected lines can be spelled out: {0} takes the attacker and {1}
    // the victim.
    I18N::LoadLanguage(R"({"Killed": "{0} shot down {1}", "EnemyPlane": "Enemy plane"})");
    Join<PlayerAgent>(1, Camp::Blue, "Kestrel");
    Join<NPCPlaneAgent>(3, Camp::Red).UnitData.Set(CloudMsgKey::NickName, engine::Value(std::string("Hatchet")));
    Join<NPCPlaneAgent>(4, Camp::Red);

    Kill(3, 1, DamageSource::Cannon);
    EXPECT_EQ(Left(), "Kestrel shot down Hatchet");
    Kill(1, 3, DamageSource::Missile);
    EXPECT_EQ(Right(), "Hatchet shot down Kestrel");
    Kill(4, 1, DamageSource::Cannon);
    EXPECT_EQ(Left(), "Kestrel shot down Enemy plane") << "one the room named none for goes by what it is";
    // The loaded table outlives the fixture, so it is dropped here. The EXPECT checks above carry
    // on after a failure and still reach this line.
    I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
}

} // namespace
} // namespace Zarn
