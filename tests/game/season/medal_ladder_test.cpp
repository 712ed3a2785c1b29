/*
 * Checks how medal counts become ranks, stages, claimable nodes and bar positions, over one small
 * rank table and reward ladder. Config texts go in through the fixture and a player's record
 * through LoadProfile; the results are read from the tables, the profile and the interface
 * components. Loading a record also compares its season start with the running season's and writes
 * flags to the local preferences, so the season has to be set before a record is loaded. The
 * profile manager is shared, so the fixture unloads its profiles around each test.
 */
#include "game/battle/pvp/pop_page_choose_pvp.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/ladder/leaderboard_my_rank.h"
#include "game/season/ladder/league_medal_stage_reward_context.h"
#include "game/season/ladder/main_medal_ladder_context.h"
#include "game/season/league_medal_stage_reward_cfg_data.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/world/territory/season_profile.h"

#include "engine/device/paths.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/data/tables/config_fixture.h"

namespace Zarn {
namespace {

/// A small rank table and ladder, as in the designers' examples, with a season running since
/// the 16th.
class MedalLadderTest : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        ProfileMgr::UnloadAll();
        // Rank 4 is left out, and ranks 3 and 5 share the threshold 200; the lookups below depend
        // on both.
        WriteConfig("rankEtcData", R"({
            "1":{"minMedal":50,"winRwd":100,"bpReq":{"C":2,"B":0},"bpDon":{"C":5,"dl":3}},
            "2":{"minMedal":100,"1v1Rwd":"33","bpReq":{"C":2,"B":1},"bpDon":{"C":5,"B":2,"dl":4}},
            "3":{"minMedal":200,"bpReq":{"C":3,"B":1,"A":1},"bpDon":{"dl":5}},
            "5":{"minMedal":200,"fg":900}})");
        // The first entry names the columns: the key is the medal count, and the value holds
        // stage, node and reward. The node at 260 has an empty reward and so can never be claimed.
        WriteConfig("leagueMedalStageReward", R"({"medal":"stage/node/rwd","120":"2/0/gold:100",
            "150":"2/1/diamond:5","200":"3/0/gold:200","260":"3/1/"})");
        // A record counts as in season when its startAt equals this text, so the records below
        // repeat it or differ from it deliberately.
        ProfileMgr::Get<SeasonProfile>()->SetStartAt("2026-12-16 00:00:00");
    }
    void TearDown() override {
        ProfileMgr::UnloadAll();
        ConfigFixture::TearDown();
    }
    // Makes a profile apart from the one ProfileMgr holds. Its loading still writes to the shared
    // local preferences, which lets one record's flags affect the next.
    static std::shared_ptr<MedalProfile> Load(const std::string& record) {
        auto profile = std::make_shared<MedalProfile>();
        profile->LoadProfile(record);
        return profile;
    }
    static std::shared_ptr<RankEtcCfgData> Ranks() { return CfgDataCollection::GetTextCfg<RankEtcCfgData>(); }

    testing_support::TempFolder _data;
    // Takes its value from _data, so it must be declared after it. Members are destroyed in
    // reverse order, so the folder outlives this setting.
    testing_support::ScopedEnv _dataEnv{engine::Paths::kDataDirVariable, _data.Path().string()};
};

TEST_F(MedalLadderTest, RanksOfMedalCountsAndRowLookups) {
    const auto ranks = Ranks();
    EXPECT_EQ(ranks->MaxRank(), 5);
    struct Case {
        std::int32_t medal, rank;
    };
    // A single medal already gives rank 1, though that row's minMedal is 50; 0 and negative counts
    // give rank 0.
    for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{1, 1}, Case{99, 1}, Case{100, 2}, Case{250, 5}})
        EXPECT_EQ(ranks->GetRank(c.medal), c.rank) << c.medal << " (equal thresholds go to the higher rank)";
    EXPECT_EQ(ranks->Get1v1KillGold(2), 33) << "a numeric text";
    EXPECT_EQ(ranks->GetPvPWinRwdGold(-4), 100) << "clamped to rank 1";
    EXPECT_EQ(ranks->GetFreeGold(99), 900) << "clamped to the top";
    EXPECT_EQ(ranks->GetMinVSPoint(4), RankEtcCfgItem::kUnreachableMedal) << "a skipped rank reads the default row";
    EXPECT_EQ(ranks->GetBpRequestLimit(3, PlaneCategory::A), 1);
    EXPECT_EQ(ranks->GetBpRequestLimit(1, PlaneCategory::S), 0);
    EXPECT_EQ(ranks->GetBpDonateLimit(2, PlaneCategory::B), 2);
    EXPECT_EQ(ranks->GetDonateLimit(3), 5);
    // The answer is the lowest rank whose bpReq for the category is above 0. Rank 1 lists B as 0,
    // so B needs rank 2; S is listed nowhere and gives 0.
    EXPECT_EQ(ranks->GetRequestBpNeedRankLevel(PlaneCategory::C), 1);
    EXPECT_EQ(ranks->GetRequestBpNeedRankLevel(PlaneCategory::B), 2);
    EXPECT_EQ(ranks->GetRequestBpNeedRankLevel(PlaneCategory::A), 3);
    EXPECT_EQ(ranks->GetRequestBpNeedRankLevel(PlaneCategory::S), 0);
    EXPECT_EQ(RankEtcCfgData::GetMedal(-1), 100);
    EXPECT_EQ(RankEtcCfgData::GetMedal(250), 250);
}

TEST_F(MedalLadderTest, StageTracksAreDrawnWithTheirBoundaries) {
    const auto table = CfgDataCollection::GetTextCfg<LeagueMedalStageRewardCfgData>();
    EXPECT_EQ(table->MaxStage(), 3);
    const auto medalsOf = [](const std::vector<LeagueMedalStageRewardItem>& nodes) {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        for (const auto& node : nodes)
            out.emplace_back(node.needMedal, node.node);
        return out;
    };
    using Nodes = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // The ends at 100 and 199 are added for drawing and carry node -1, which sets them apart from
    // reward nodes. 199 is one below the 200 where stage 3 begins. Stage 3 already has a node on
    // its start, and nothing is added after its last node.
    EXPECT_EQ(medalsOf(table->GetDisplayRewardItemInStage(2)), (Nodes{{100, -1}, {120, 0}, {150, 1}, {199, -1}}));
    EXPECT_EQ(medalsOf(table->GetDisplayRewardItemInStage(3)), (Nodes{{200, 0}, {260, 1}}));
    // The ladder has no stage below 2, so a count under stage 2's start still gives 2.
    EXPECT_EQ(table->GetStageByMedal(99), 2);
    EXPECT_EQ(table->GetStageByMedal(200), 3);
    CfgDataCollection::GetTextCfg<LeagueMedalStageRewardCfgData>()->LoadConfig(std::string("[1]"));
    EXPECT_EQ(table->GetAllRewardItem().size(), 4u) << "a text that is not an object keeps the rows";
}

TEST_F(MedalLadderTest, TheTrackFillsAsFarAsTheMedalsReach) {
    struct Case {
        std::int32_t medals, min, max;
        float fill;
    };
    for (const Case& c :
         {Case{100, 100, 200, 0.0f}, Case{150, 100, 200, 0.5f}, Case{180, 100, 249, 80.0f / 149.0f},
          Case{90, 100, 200, 0.0f}, Case{5000, 100, 200, 1.0f}, Case{200, 200, 200, 1.0f}, Case{199, 200, 200, 0.0f}}) {
        // The fill is (medals - min) / (max - min), held between 0 and 1: 180 in 100..249 gives 80
        // / 149. When min equals max there is no span to divide by, so the track is full from that
        // count on and empty below it.
        EXPECT_FLOAT_EQ(ZarnGUI::MyRankItem::TrackProgress(c.medals, c.min, c.max), c.fill)
            << c.medals << " in " << c.min << ".." << c.max;
    }
}

TEST_F(MedalLadderTest, TheSeasonRecordAndTheLocalUpdate) {
    auto profile = Load(R"({"cur":{"T":30,"max":160,"startAt":"2026-12-16 00:00:00","rank":1},
        "last":{"T":400,"max":420,"rank":3,"sb":"1"},"best":{"T":900,"max":1200},"medal":7,"open":1,"hmm":"x"})");
    EXPECT_TRUE(profile->IsInSeason());
    EXPECT_EQ(profile->GetCurrentSeasonMaxMedal(), 160);
    EXPECT_TRUE(profile->HasChestRewardInLastSeason());
    EXPECT_EQ(profile->GetMaxMedalInHistory(), 1200);
    EXPECT_TRUE(profile->IsGeneralMedalOpen());
    // Loading the record also copies its open flag into the local preferences.
    EXPECT_TRUE(ProfileMgr::LocalUserProfile()->Prefs().GetBool("GeneralMedalOpen", false));
    profile->UpdateMedal(-50);
    EXPECT_EQ(profile->GetCurrentSeasonMedal(), 0) << "medals never go below 0";
    // The rank follows the updated count, not the rank of 1 written in the record.
    EXPECT_EQ(profile->GetMilitaryRank(), 0);

    // Without a "cur" part there is no season to add to, so the 10 medals are dropped, and the
    // outer "medal" is not taken for the season's count.
    auto empty = Load(R"({"medal":1})");
    empty->UpdateMedal(10);
    EXPECT_EQ(empty->GetCurrentSeasonMedal(), 0);
    EXPECT_FALSE(empty->IsInSeason());
}

// The versus choice shows a rank badge only when there is one: in the season and ranked. A pilot
// whose first battle of the season left 0 medals is in the season but below the first rank.
TEST_F(MedalLadderTest, TheVersusChoiceShowsARankBadgeOnlyForARankedPilotInTheSeason) {
    struct Case {
        const char* record;
        bool badge;
        const char* icon;
    };
    engine::ManualClock clock;
    // The engine is given the clock's address, so the clock must be declared first and outlive it.
    engine::Engine running{&clock};
    auto& page = engine::GameObject::Create("Choice").AddComponent<ZarnGUI::PopPage_ChoosePvp>();
    // The icon follows the medals alone, while the badge also needs the season to match: the last
    // record keeps League_1 but loses its badge for its older start.
    for (const Case c : {Case{R"({"cur":{"T":0,"startAt":"2026-12-16 00:00:00"}})", false, "League_0"},
                         Case{R"({"cur":{"T":60,"startAt":"2026-12-16 00:00:00"}})", true, "League_1"},
                         Case{R"({"cur":{"T":60,"startAt":"2026-12-01 00:00:00"}})", false, "League_1"}}) {
        ProfileMgr::Get<MedalProfile>()->LoadProfile(c.record);
        page.RefreshRankInfo();
        EXPECT_EQ(page.HasMilitary(), c.badge) << c.record;
        EXPECT_EQ(page.RankIcon(), c.icon) << c.record;
    }
}

TEST_F(MedalLadderTest, FallingOutOfTheSeasonResetsItOnce) {
    const PlayerPrefsWithKeyWrapper& prefs = ProfileMgr::LocalUserProfile()->Prefs();
    Load(R"({"cur":{"T":30,"startAt":"2026-12-16 00:00:00"}})");
    // The default passed here, as in the checks below, is the opposite of the expected value, so a
    // key that was never written fails the test.
    EXPECT_TRUE(prefs.GetBool("IsInLeague", false));
    prefs.SetBool("IsEnterLeague", true);
    // The reset needs both a remembered IsInLeague and a start that no longer matches. Each Load
    // makes a new profile, so only the preferences carry that memory across.
    Load(R"({"cur":{"T":30,"startAt":"2026-12-01 00:00:00"}})");
    EXPECT_TRUE(prefs.GetBool("IsSeasonReset", false));
    EXPECT_FALSE(prefs.GetBool("IsEnterLeague", true));
    EXPECT_FALSE(prefs.GetBool("IsInLeague", true));
    ProfileMgr::Get<SeasonProfile>()->SetStartAt("");
    EXPECT_TRUE(Load(R"({"cur":{"T":5}})")->IsInSeason()) << "two missing starts compare equal";
}

TEST_F(MedalLadderTest, NodesAreClaimableOnceReachedAndFoundStageByStage) {
    auto profile = Load(R"({"cur":{"T":90,"max":160,"startAt":"2026-12-16 00:00:00"},
        "ladder":{"2":[1,0],"3":[]}})");
    // The ladder lists one entry per node: [1,0] says that node 0 of stage 2 is taken and node 1
    // is not. The best of 160 reaches node 1 at 150 but not stage 3 at 200.
    EXPECT_EQ(profile->GetLadderStageState(2, 0), MedalProfile::NodeState::Received);
    EXPECT_EQ(profile->GetLadderStageState(2, 1), MedalProfile::NodeState::Claimable)
        << "the season's best counts, not today's medals";
    EXPECT_EQ(profile->GetLadderStageState(3, 0), MedalProfile::NodeState::Unreached);
    EXPECT_EQ(profile->GetLadderStageState(3, 1), MedalProfile::NodeState::Unreached) << "an empty reward";
    EXPECT_EQ(profile->GetLadderStageState(2, -1), MedalProfile::NodeState::Unreached);
    EXPECT_EQ(profile->GetMinStageHasReward(), 2);
    EXPECT_EQ(profile->GetAllCanReceiveItem().size(), 1u);

    // Starts at -1 so that the 0 expected below must have been written by the search.
    std::int32_t stage = -1;
    std::optional<std::vector<LeagueMedalStageRewardItem>> nodes;
    Load(R"({"cur":{"T":230,"max":230,"startAt":"2026-12-16 00:00:00"},"ladder":{"3":[]}})")
        ->SearchMinStageAndIndexCanReceive(stage, nodes);
    EXPECT_EQ(stage, 0) << "stage 3's empty list examines nothing, and stage 4 has no list";
    EXPECT_FALSE(nodes.has_value());
    Load(R"({"cur":{"T":230,"max":230,"startAt":"2026-12-16 00:00:00"},"ladder":{"2":[1,1],"3":[]}})")
        ->SearchMinStageAndIndexCanReceive(stage, nodes);
    // The stage reported is 2 although the node handed back, at 200 medals, belongs to stage 3.
    // Take the node's stage from the node, not from this number.
    EXPECT_EQ(stage, 2) << "stage 2 is done, and the next stage's first node is waiting";
    ASSERT_TRUE(nodes.has_value());
    ASSERT_EQ(nodes->size(), 1u);
    EXPECT_EQ(nodes->front().needMedal, 200);
    // An entry of 3 counts as received just as 1 does.
    EXPECT_EQ(Load(R"({"ladder":{"2":[0,3]}})")->GetLadderStageState(2, 1), MedalProfile::NodeState::Received);
}

TEST_F(MedalLadderTest, ABattlesMedalsNoteARankOrLadderChangeForTheHangarAndNothingElse) {
    // 90 medals, rank 1, nothing to receive; the record is the one the profile manager holds.
    ProfileMgr::Get<MedalProfile>()->LoadProfile(R"({"cur":{"T":90,"max":90,"startAt":"2026-12-16 00:00:00"}})");
    const auto noted = [] { return SGData::PopString("LeagueUpdate", {}, SGData::DataScope::Game); };
    const struct {
        std::int32_t medals;
        const char* note;
    } battles[] = {
        {5, ""},      // 95: still rank 1, nothing reached
        {10, "1/2"},  // 105: rank 2
        {20, "2/2"},  // 125: stage 2's first node is reached
        {-30, "2/1"}, // 95: rank 1 again; the node stays to receive
    };
    // The rounds build on each other: 90 + 5 = 95, then 105, 125 and 95 again. The order of the
    // rows therefore matters.
    for (const auto& battle : battles) {
        FightStatusDataMgr::NoteLeagueUpdate(battle.medals);
        // A note is the old rank, a slash and the new rank. "2/2" says that the rank stayed but a
        // node became claimable, while a battle that changes neither leaves no note.
        EXPECT_EQ(noted(), battle.note) << battle.medals;
    }
}

TEST_F(MedalLadderTest, TheMainPageLadderShowsTheStageToReceiveAndThePlayersOwnMedals) {
    engine::ManualClock clock;
    engine::Engine running{&clock};
    // 230 medals, past stage 2, whose first node is not yet received: the bar shows stage 2.
    ProfileMgr::Get<MedalProfile>()->LoadProfile(
        R"({"cur":{"T":230,"max":230,"startAt":"2026-12-16 00:00:00"},"ladder":{"2":[0,1]}})");
    auto& ladder = engine::GameObject::Create("Ladder").AddComponent<ZarnGUI::MainMedalLadderContext>();
    ladder.Refresh();
    ASSERT_TRUE(ladder.Visible());
    EXPECT_TRUE(ladder.CanReceive());
    EXPECT_EQ(ladder.MaxMedal(), 199);
    // CurMedal is capped at MaxMedal, so 230 becomes 199; MyMedal is not capped.
    EXPECT_EQ(ladder.CurMedal(), 199) << "the bar is full at its stage's end";
    EXPECT_EQ(ladder.MyMedal(), 230) << "the label says the medals the player holds";
}

TEST_F(MedalLadderTest, APilotBelowTheFirstNodeSeesTheBarFromNoMedalsWithHisCountOnIt) {
    engine::ManualClock clock;
    engine::Engine running{&clock};
    for (const std::int32_t medals : {0, 60}) {
        ProfileMgr::Get<MedalProfile>()->LoadProfile(R"({"cur":{"T":)" + std::to_string(medals) +
                                                     R"(,"startAt":"2026-12-16 00:00:00"}})");
        auto& ladder = engine::GameObject::Create("Ladder").AddComponent<ZarnGUI::MainMedalLadderContext>();
        ladder.Refresh();
        ASSERT_TRUE(ladder.Visible()) << medals;
        // Both counts lie below the 100 where stage 2's track starts. A bar beginning there would
        // leave the player's count outside it, so this one begins at 0.
        EXPECT_EQ(ladder.MinMedal(), 0) << medals;
        EXPECT_LE(ladder.MinMedal(), ladder.MyMedal()) << "the count beside the bar lies on it";
        EXPECT_EQ(ladder.CurMedal(), medals);
        EXPECT_FLOAT_EQ(ladder.Progress(), static_cast<float>(medals) / static_cast<float>(ladder.MaxMedal()));
    }
}

TEST_F(MedalLadderTest, NodesSitAlongTheirTrackAndRowsStackWithRankSixteenTaller) {
    ProfileMgr::Get<MedalProfile>()->LoadProfile(R"({"cur":{"T":160,"max":160,"startAt":"2026-12-16 00:00:00"}})");
    ZarnGUI::LeagueMedalStageRewardContext node;
    node.SetUp({150, 2, 1, "diamond:5"}, 2, 1, 1, 3, 100, 199, 967.0f);
    // The node lies 50 / 99 along the track, and taking off one half makes the middle 0: about 4.9
    // at a width of 967.
    EXPECT_NEAR(node.Pos().x, (50.0 / 99.0 - 0.5) * 967.0, 1e-3);
    EXPECT_EQ(node.State(), 1) << "reached at 160, the season's best";
    EXPECT_TRUE(node.ShowLine());
    node.SetUp({100, 2, -1, ""}, 2, -1, 0, 3, 100, 199, 967.0f);
    EXPECT_FLOAT_EQ(node.Pos().x, -483.5f);
    EXPECT_EQ(node.State(), 0) << "a boundary pays nothing";
    // This item is the first on its track, so no line is shown for it, unlike the one at position
    // 1 above.
    EXPECT_FALSE(node.ShowLine());
    EXPECT_FALSE(node.HasReward());
    // A track of one medal count puts its node in the middle.
    node.SetUp({300, 9, 0, "gold:1"}, 9, 0, 0, 1, 300, 300, 967.0f);
    EXPECT_FLOAT_EQ(node.Pos().x, 0.0f);

    EXPECT_FLOAT_EQ(ZarnGUI::Leaderboard_MyRank::RowY(1), 0.0f);
    // Fifteen rows lie above rank 16 at 900 each, which gives 13500. Rank 16 itself takes 1000, so
    // rank 17 starts at 14500.
    EXPECT_FLOAT_EQ(ZarnGUI::Leaderboard_MyRank::RowY(16), 13500.0f);
    EXPECT_FLOAT_EQ(ZarnGUI::Leaderboard_MyRank::RowY(17), 14500.0f);
}

} // namespace
} // namespace Zarn
