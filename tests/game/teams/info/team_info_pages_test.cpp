#include "game/teams/info/pop_page_join_team_request.h"
#include "game/teams/info/pop_page_team_helper.h"
#include "game/teams/info/pop_page_upgrade_team.h"
#include "game/teams/info/team_bubble.h"
#include "game/teams/info/team_team_info.h"
#include "game/teams/team_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZarnGUI {
namespace {

constexpr std::int32_t kMate = 10;
constexpr std::int32_t kDiplomat = 15;
constexpr std::int32_t kDeputy = 20;
constexpr std::int32_t kCommander = 30;

TEST(TeamBubble, OffersEachActionOnlyToTheTitlesThatHoldIt) {
    struct Case {
        std::int32_t mine;
        std::int32_t member;
        bool kickout, demote, promote;
    };
    for (const Case& c : std::vector<Case>{{kCommander, kMate, true, false, true},
                                           {kCommander, kDeputy, true, true, true},
                                           {kCommander, kDiplomat, true, false, false},
                                           {kDeputy, kMate, true, false, false},
                                           {kDeputy, kDeputy, false, false, false},
                                           {kDeputy, kCommander, false, false, false},
                                           {kDiplomat, kMate, false, false, false},
                                           {kMate, kMate, false, false, false},
                                           {0, kMate, false, false, false}}) {
        const TeamBubble::Actions actions = TeamBubble::ActionsFor(c.mine, c.member);
        EXPECT_EQ(actions.kickout, c.kickout) << c.mine << " on " << c.member;
        EXPECT_EQ(actions.demote, c.demote) << c.mine << " on " << c.member;
        EXPECT_EQ(actions.promote, c.promote) << c.mine << " on " << c.member;
    }
}

TEST(TeamBubble, TheTitleRuleSendsOnlyWhatTheGiverMayGive) {
    struct Case {
        std::int32_t mine, receiver, newTitle, deputies;
        bool allowed, tooMany;
    };
    for (const Case& c :
         std::vector<Case>{{kCommander, kMate, kDeputy, 1, true, false},
                           {kCommander, kMate, kDeputy, 4, false, true}, // four deputies already: the tip, nothing sent
                           {kCommander, kDeputy, kCommander, 4, true, false}, // the command handed over
                           {kCommander, kDeputy, kMate, 4, true, false},
                           {kDeputy, kMate, kDeputy, 0, false, false}, // a deputy gives only titles below his own
                           {kDeputy, kDiplomat, kMate, 0, true, false},
                           {kDeputy, kCommander, kMate, 0, false, false}, // never to a higher title
                           {kMate, kMate, kMate, 0, false, false}}) {
        bool tooMany = true;
        EXPECT_EQ(TeamBubble::MayChangeTitle(c.mine, c.receiver, c.newTitle, c.deputies, tooMany), c.allowed)
            << c.mine << " gives " << c.newTitle << " to " << c.receiver;
        EXPECT_EQ(tooMany, c.tooMany) << c.mine << " gives " << c.newTitle << " to " << c.receiver;
    }
}

TEST(TeamJoinRequests, ListNewestFirstAndNameTheDialogOfEachRefusal) {
    std::map<std::int32_t, Zarn::PendingData> pending;
    EXPECT_TRUE(PopPage_JoinTeamRequest::DictionarySort(pending).empty());
    pending[7].time = 100;
    pending[8].time = 300;
    pending[9].time = 200;
    EXPECT_EQ(PopPage_JoinTeamRequest::DictionarySort(pending), (std::vector<std::int32_t>{8, 9, 7}));

    EXPECT_EQ(TeamJoinRequestModel::DialogFor("AgreeJoinTeamFailedForProcessed"), "RequestProcessed");
    EXPECT_EQ(TeamJoinRequestModel::DialogFor("AgreeJoinTeamFailedForTeamCount"), "JoinTeamFailed_3");
    EXPECT_EQ(TeamJoinRequestModel::DialogFor("AgreeJoinTeamFailedForJoinOtherTeam"), "JoinTeamFailed_7");
    EXPECT_EQ(TeamJoinRequestModel::DialogFor("AgreeJoinTeamSuccess"), "");
    EXPECT_EQ(TeamJoinRequestModel::DialogFor(""), "");
}

TEST(UpgradeTeam, TheStepToTwentyCostsGoldAndEveryLaterStepDiamonds) {
    struct Case {
        std::int32_t count, max, target;
        const char* cost;
        std::int32_t value;
    };
    for (const Case& c : std::vector<Case>{{10, 50, 20, "gold", 100000},
                                           {20, 50, 30, "diamond", 300},
                                           {25, 30, 30, "diamond", 300},
                                           {50, 50, 50, "diamond", 300},
                                           {0, 50, 10, "diamond", 300}}) {
        const std::int32_t target = PopPage_UpgradeTeam::TargetCount(c.count, c.max);
        EXPECT_EQ(target, c.target) << c.count;
        const Zarn::ResCost price = PopPage_UpgradeTeam::PriceFor(target, 100000, 300);
        EXPECT_EQ(price.CostType, c.cost) << c.count;
        EXPECT_EQ(price.CostValue, c.value) << c.count;
    }
}

TEST(TeamInfoPage, SizesTheListByItsRowsAndSortsMembersByMedals) {
    const engine::Vector2 twelve = Team_TeamInfo::MemberSizeFor(12, true);
    EXPECT_FLOAT_EQ(twelve.y, 1354.0f);
    EXPECT_FLOAT_EQ(Team_TeamInfo::ContentSizeFor(twelve).y, 1814.0f);
    EXPECT_FLOAT_EQ(Team_TeamInfo::MemberSizeFor(17, false).y, 10.0f) << "a record without members lists none";

    Zarn::TeamProfile team;
    for (const auto& [id, medals] : std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 50}, {2, 900}, {3, 300}}) {
        team.TeamMembers[id].id = id;
        team.TeamMembers[id].VSPoint = medals;
    }
    std::vector<std::int32_t> order;
    for (const auto& member : Team_TeamInfo::SortedMembers(team))
        order.push_back(member->PlayerId());
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 3, 1}));
}

TEST(TeamHelper, ALineListTakesTheLinesOfItsTextAndNoMore) {
    Zarn::Collection<RuleTips> list;
    PopPage_TeamHelper::FillLines(list, "a\nb\nc\nd\ne");
    ASSERT_EQ(list.Count(), 5);
    PopPage_TeamHelper::FillLines(list, "one\ntwo\nthree");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetItem(2)->Tips(), "three");
    PopPage_TeamHelper::FillLines(list, "");
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
} // namespace ZarnGUI
