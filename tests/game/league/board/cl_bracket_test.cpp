#include "game/league/board/cl_bracket.h"

#include "tests/game/data/tables/config_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

class CLBracketAvatarTest : public testing_support::ConfigFixture {};

// A pilot the bracket sends without an avatar wears the free one of his id, not the first avatar
// that every such pilot would otherwise share; an avatar the bracket names is kept.
TEST_F(CLBracketAvatarTest, APilotWithoutAnAvatarWearsTheFreeOneOfHisId) {
    WriteConfig("avatarData", R"({"id": "id|type|ord|price|requireVip|isTimeLimited|tag",
        "1": "1|Free|1||0|0|", "2": "2|Free|2||0|0|", "3": "3|Free|3||0|0|", "20": "20|Recommend|2|gold:3000|0|0|"})");
    EXPECT_EQ(CLBracket::AvatarOrDefault(std::nullopt, 7), "2");
    EXPECT_EQ(CLBracket::AvatarOrDefault(std::string(), 8), "3");
    EXPECT_EQ(CLBracket::AvatarOrDefault(std::string(), 9), "1");
    EXPECT_EQ(CLBracket::AvatarOrDefault(std::string("20"), 7), "20");
}

} // namespace
} // namespace Zarn
