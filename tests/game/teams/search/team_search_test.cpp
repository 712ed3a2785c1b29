#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "game/teams/search/team_item_context.h"
#include "game/teams/search/team_search.h"
#include "game/teams/search/team_search_result_mgr.h"
#include "game/teams/team_leaderboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZarnGUI {
namespace {

engine::Value TeamList(std::int32_t id, const std::string& name, int fields = 9) {
    const std::vector<engine::Value> all{engine::Value(1200), engine::Value(1),   engine::Value("37"),
                                         engine::Value(30),   engine::Value(id),  engine::Value(18),
                                         engine::Value(name), engine::Value(300), engine::Value(1)};
    auto list = std::make_shared<engine::ValueList>();
    for (int i = 0; i < fields; ++i)
        list->Add(all[i]);
    return engine::Value(list);
}

engine::Value Lists(std::vector<engine::Value> teams) {
    auto list = std::make_shared<engine::ValueList>();
    for (engine::Value& team : teams)
        list->Add(std::move(team));
    return engine::Value(list);
}

TEST(TeamSearch, AHashAndMoreSearchesATagAndBlanksAroundTheTextAreCut) {
    struct Case {
        std::string input;
        std::string field;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{{"#", "Name", "#"},
                                           {"#K3QX9A", "Tag", "K3QX9A"},
                                           {"  #K3QX9A ", "Tag", "K3QX9A"},
                                           {"  Night Owls  ", "Name", "Night Owls"},
                                           {"   ", "Name", ""},
                                           {"", "Name", ""}}) {
        const Team_Search::Query query = Team_Search::ParseQuery(c.input);
        EXPECT_EQ(query.field, c.field) << "'" << c.input << "'";
        EXPECT_EQ(query.text, c.text) << "'" << c.input << "'";
    }
}

TEST(TeamSearch, SteppersWrapPastEitherEndToTheValueTheirRuleGives) {
    // The medal stepper between 0 and a limit of 30 steps wraps to the other end.
    EXPECT_EQ(Team_Search::StepWrapped(-1, 0, 30, 30, 0), 30);
    EXPECT_EQ(Team_Search::StepWrapped(31, 0, 30, 30, 0), 0);
    EXPECT_EQ(Team_Search::StepWrapped(12, 0, 30, 30, 0), 12);
    // The largest member count below the least one jumps to the member limit, above the limit
    // back to the least count.
    EXPECT_EQ(Team_Search::StepWrapped(4, 5, 50, 50, 5), 50);
    EXPECT_EQ(Team_Search::StepWrapped(51, 5, 50, 50, 5), 5);
}

TEST(TeamSearchResults, AShorterListReusesTheRecordsInPlaceAndCountsOnlyItsOwn) {
    Zarn::TeamRecords records(Zarn::TeamSearchResultMgr::kSearchCapacity);
    std::vector<engine::Value> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back(TeamList(100 + i, "Team " + std::to_string(i)));
    const engine::Value first = Lists(ten);
    ASSERT_EQ(Zarn::TeamSearchResultMgr::LoadTeamLists(&first, records), 10);
    const auto* kept = records[0].get();

    const engine::Value second = Lists({TeamList(7, "Owls"), TeamList(8, "Hawks"), TeamList(9, "Kites")});
    EXPECT_EQ(Zarn::TeamSearchResultMgr::LoadTeamLists(&second, records), 3);
    EXPECT_EQ(records[0].get(), kept) << "the slot's record is updated, not replaced";
    EXPECT_EQ(records[0]->TeamName, "Owls");
    EXPECT_EQ(records[2]->TeamId, 9);
    EXPECT_EQ(records[3]->TeamId, 103) << "slots past the count keep the earlier team until reused";
}

TEST(TeamSearchResults, MalformedRepliesLoadWhatCameBeforeTheFault) {
    Zarn::TeamRecords records(Zarn::TeamSearchResultMgr::kRecommendCapacity);
    const engine::Value text("not a list");
    EXPECT_EQ(Zarn::TeamSearchResultMgr::LoadTeamLists(&text, records), 0);
    EXPECT_EQ(Zarn::TeamSearchResultMgr::LoadTeamLists(nullptr, records), 0) << "a reply without the key";

    const engine::Value shortOne = Lists({TeamList(1, "A"), TeamList(2, "B", 5), TeamList(3, "C")});
    EXPECT_EQ(Zarn::TeamSearchResultMgr::LoadTeamLists(&shortOne, records), 1)
        << "a record of fewer than nine values ends the load";

    std::vector<engine::Value> many;
    for (int i = 0; i < 60; ++i)
        many.push_back(TeamList(i + 1, "T"));
    const engine::Value tooMany = Lists(many);
    EXPECT_EQ(Zarn::TeamSearchResultMgr::LoadTeamLists(&tooMany, records), 50) << "the list holds no more";
}

// A team that asks for medals names them beside how it takes pilots; a closed team, or one that
// asks for none, is named by its rule alone. (The test has no language texts: a text shows as its key.)
TEST(TeamRows, TheJoinRuleNamesTheMedalsATeamAsksFor) {
    const struct {
        std::int32_t type, medals;
        const char* text;
    } cases[] = {
        {0, 0, "TeamType0"},
        {0, 300, "TeamType0Medals"},
        {1, 300, "TeamType1Medals"},
        {2, 300, "TeamType2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TeamItemContext::JoinRule(c.type, c.medals), c.text) << c.type << " " << c.medals;
}

} // namespace
} // namespace ZarnGUI
