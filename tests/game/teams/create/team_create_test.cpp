/*
 * Checks the input rules for creating a team. Stepping and parsing an avatar index need no setup,
 * while the cleaning of names and descriptions takes its character limits from miscCfg, which has
 * to be written first.
 */
#include "game/teams/create/team_create.h"
#include "game/teams/create/team_edit_avatar.h"
#include "tests/game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZarnGUI {
namespace {

TEST(TeamAvatarEditor, StepsWrapBetweenOneAndNineAndAnOutsideIndexComesBackToOne) {
    struct Case {
        std::int32_t index;
        std::int32_t step;
        std::int32_t next;
    };
    // The step is applied before the range is checked: 10 by -1 lands on 9 and stays, 12 by -1
    // gives 11 and falls back to 1, and 1 by -1 gives 0, which wraps to 9.
    for (const Case& c : std::vector<Case>{{1, -1, 9}, {9, 1, 1}, {4, 1, 5}, {12, 1, 1}, {12, -1, 1}, {10, -1, 9}})
        EXPECT_EQ(Team_EditAvatar::Stepped(c.index, c.step), c.next) << c.index << " by " << c.step;
    EXPECT_EQ(Team_EditAvatar::IndexOf("12"), 12);
    EXPECT_EQ(Team_EditAvatar::IndexOf("x"), 1);
    EXPECT_EQ(Team_EditAvatar::IndexOf(""), 1);
}

class TeamCreate : public testing_support::ProfileFixture {};

TEST_F(TeamCreate, ANameIsOneLineWithEmojiMaskedAndCutToTheLimit) {
    WriteConfig("miscCfg", R"({"TeamNameCharacterLimit": 12, "TeamDescCharacterLimit": 60})");
    EXPECT_EQ(Team_Create::ProcessNameInput("Night\nOwls\r"), "NightOwls");
    EXPECT_EQ(Team_Create::ProcessNameInput("Owls \xF0\x9F\xA6\x89"), "Owls **") << "an emoji counts as two";
    EXPECT_EQ(Team_Create::ProcessNameInput("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKL");
    // The opening tag takes 3 of the 12 characters and the quoted name 8, so one bracket of the
    // closing tag still fits.
    EXPECT_EQ(Team_Create::ProcessNameInput("<b>\"O'Neil\"</b>"), "<b>\"O'Neil\"<") << "tags and quotes are text";
    EXPECT_EQ(Team_Create::ProcessNameInput(""), "");
    EXPECT_EQ(Team_Create::ProcessDescInput(std::string(70, 'a')), std::string(60, 'a'))
        << "the description has its own limit";
}

} // namespace
} // namespace ZarnGUI
