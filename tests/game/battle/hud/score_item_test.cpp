// The battle score page's rows: each pairs a player of the own camp with one of the other, and
// shows their names, tags, scores, deaths, badges and, in the champions league, hit points.
#include "engine/base/value_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/hud/score_item.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/player_agent.h"
#include "game/core/data/tag_utils.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

// Players are built as scene components with their properties filled in by hand, so a ScoreItem
// can be initialised from them without a room or a connection.
class ScoreItemTest : public SceneTest {
protected:
    // Level and team name are the same for every player; tests vary the name, the id and the two
    // badge lists. Premiums feed the row's prototypes and equipments its mysteries. The scene owns
    // the agent, so the returned reference is valid while its game object exists.
    PlayerAgent& Player(const char* name, std::int32_t id, std::vector<std::int32_t> premiums,
                        std::vector<std::string> equipments) {
        auto& agent = engine::GameObject::Create(name).AddComponent<PlayerAgent>();
        agent.ActorProperties.Set(CloudMsgKey::NickName, engine::Value(std::string(name)));
        agent.ActorProperties.Set(CloudMsgKey::PlayerId, engine::Value(id));
        agent.ActorProperties.Set(CloudMsgKey::Level, engine::Value(std::int32_t{12}));
        agent.ActorProperties.Set(CloudMsgKey::TeamName, engine::Value(std::string("Hawks")));
        // The list is held by a shared pointer inside the value. An empty vector still stores a
        // list with no entries, which differs from leaving the property unset.
        auto premiumList = std::make_shared<engine::ValueList>();
        for (std::int32_t p : premiums)
            premiumList->Add(engine::Value(p));
        agent.ActorProperties.Set(CloudMsgKey::Premiums, engine::Value(premiumList));
        auto equipList = std::make_shared<engine::ValueList>();
        for (const std::string& e : equipments)
            equipList->Add(engine::Value(e));
        agent.ActorProperties.Set(CloudMsgKey::StrengthEquip, engine::Value(equipList));
        return agent;
    }
    // Keeps the order of the items, so the comparisons in the tests check the order of the badges
    // as well as their presence.
    static std::vector<std::string> Sprites(Collection<BuffItem>& items) {
        std::vector<std::string> sprites;
        for (const auto& item : items.Items())
            sprites.push_back(item->Sprite());
        return sprites;
    }
};

TEST_F(ScoreItemTest, AVersusRowShowsBothPlayersWithKillsAndTheirBadges) {
    PlayerAgent& left = Player("Kestrel", 4711, {3, 5}, {"A_3_1_2_1"});
    PlayerAgent& right = Player("Raptor", 815, {}, {"R_2_0_1_1", "E_1_0_1_1"});
    // Kills and score are deliberately different numbers, 3 and 900, so the assertion on the score
    // column shows which of the two the mode picked.
    left.KillCount = 3;
    left.Score = 900;
    left.DieCount = 1;
    right.KillCount = 1;
    right.DieCount = 3;

    ScoreItem row;
    // Init binds the two players and the mode, and RefreshScores then reads the counters, so the
    // score columns are checked after both calls.
    row.Init(GameMode::PVP_2v2, &left, &right);
    row.RefreshScores();
    EXPECT_EQ(row.LeftName(), "Kestrel");
    // The tag is built from the player id, not from the name: a hash sign followed by the encoded
    // id.
    EXPECT_EQ(row.PlayerTag_L(), "#" + TagUtils::Encode(4711, 9));
    EXPECT_EQ(row.LeftLevel(), 12);
    EXPECT_EQ(row.LeftTeamName(), "Hawks");
    EXPECT_EQ(row.LeftScore(), 3) << "the versus modes count kills";
    EXPECT_EQ(row.LeftDeath(), 1);
    EXPECT_EQ(row.RightScore(), 1);
    EXPECT_EQ(row.RightDeath(), 3);
    EXPECT_EQ(row.ScoreSprite(), "Icon_Star2");
    EXPECT_FALSE(row.NoLeft() || row.NoRight() || row.IsChampionsMode());
    // Two premiums give two prototypes and one equipment gives one mystery. The right player has
    // the reverse mix, no premium and two equipments, so a swap of sides or of lists would show
    // up.
    EXPECT_EQ(Sprites(row.LeftPrototypes()), (std::vector<std::string>{"Buff_Attack_1", "Buff_Reload_1"}));
    EXPECT_EQ(Sprites(row.LeftMysteries()), (std::vector<std::string>{"Buff_E_Armor_1"}));
    EXPECT_EQ(Sprites(row.RightMysteries()), (std::vector<std::string>{"Buff_E_Radar_2", "Buff_E_Engine_2"}));
    EXPECT_TRUE(row.HasLeftPrototypes() && row.HasLeftMysteries() && row.HasRightMysteries());
    EXPECT_FALSE(row.HasRightPrototypes());
    EXPECT_EQ(row.RightPrototypes().Count(), 0);

    // Initialised again with fewer badges, the surplus goes.
    left.ActorProperties.Set(CloudMsgKey::Premiums, engine::Value(std::make_shared<engine::ValueList>()));
    // The new empty list is picked up by running Init again on the same row. This covers a row
    // that is reused, where badges from the previous filling must not linger.
    row.Init(GameMode::PVP_2v2, &left, &right);
    EXPECT_EQ(row.LeftPrototypes().Count(), 0);
    EXPECT_FALSE(row.HasLeftPrototypes());

    // A name tapped twice shows its tag and hides it again; closing the page hides it too.
    row.OnTapName_L();
    EXPECT_TRUE(row.PlayerTagVisible_L());
    row.OnTapName_L();
    EXPECT_FALSE(row.PlayerTagVisible_L());
    row.OnTapName_R();
    // The right tag is visible after a single tap, so the reset has something to hide.
    row.ResetOnClose();
    EXPECT_FALSE(row.PlayerTagVisible_R());
}

TEST_F(ScoreItemTest, AShortSideLeavesItsHalfEmptyAndModesPickTheScoreColumn) {
    PlayerAgent& left = Player("Kestrel", 1, {}, {});
    left.KillCount = 2;
    left.Score = 1500;
    // Territory shows the 2 kills and has no sprite, whereas the other four modes show the 1500
    // points and differ in their sprite.
    const struct {
        GameMode mode;
        std::int32_t score;
        const char* sprite;
    } cases[] = {
        {GameMode::Territory, 2, ""},
        {GameMode::CLG_SC, 1500, "Icon_Integral_2"},
        {GameMode::CLG_BB, 1500, "Icon_Balloonbomb_2"},
        {GameMode::CLG_SDW, 1500, "Icon_Shoot_Down_Wingman2"},
        {GameMode::League_Group, 1500, "Icon_Star2"},
    };
    for (const auto& c : cases) {
        // A fresh row for each mode keeps the sprite or score of the previous case from hiding a
        // missing update.
        ScoreItem row;
        // A null player is a valid argument for a side without a counterpart: the row reports
        // NoRight and both right badge lists count as empty.
        row.Init(c.mode, &left, nullptr);
        row.RefreshScores();
        EXPECT_EQ(row.LeftScore(), c.score) << static_cast<int>(c.mode);
        EXPECT_EQ(row.ScoreSprite(), c.sprite) << static_cast<int>(c.mode);
        EXPECT_TRUE(row.NoRight());
        EXPECT_FALSE(row.HasRightPrototypes() || row.HasRightMysteries());
    }
}

TEST_F(ScoreItemTest, ChampionsRowsShowHitPointsAndADeadPlayerWithoutAUnitShowsNone) {
    PlayerAgent& alive = Player("Kestrel", 1, {}, {});
    alive.HP = 700.0f;
    PlayerAgent& dead = Player("Raptor", 2, {}, {});
    dead.HP = 0.0f;
    ScoreItem row;
    row.Init(GameMode::League_Final, &alive, &dead);
    EXPECT_TRUE(row.IsChampionsMode());
    // Without a unit in the registry the record is its own measure.
    EXPECT_EQ(row.LeftHp(), "100.0 %");
    EXPECT_EQ(row.RightHp(), "0.0 %");
    // 875 / 1000 = 0.875 gives 87.5 %: one decimal place and a space before the percent sign.
    EXPECT_EQ(ScoreItem::FormatHpPercent(875.0f, 1000.0f), "87.5 %");
}

} // namespace
} // namespace Zarn
