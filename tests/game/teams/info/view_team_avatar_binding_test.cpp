#include "game/teams/info/view_team_avatar_binding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zarn {
namespace {

TEST(ViewTeamAvatarBinding, SplitsACodeIntoFlagAndBadgeByItsLength) {
    struct Case {
        std::string code;
        std::string flag;
        std::string badge;
    };
    for (const Case& c : std::vector<Case>{{"37", "3", "7"},
                                           {"305", "3", "5"}, // a one-digit badge written with its zero
                                           {"312", "3", "12"},
                                           {"0412", "4", "12"}, // both written with two digits
                                           {"1010", "10", "10"},
                                           {"12345", "1", "1"}, // no such code: the first flag and badge
                                           {"7", "1", "1"},
                                           {"", "1", "1"}}) {
        std::string badge;
        std::string flag;
        ViewTeamAvatarBinding::ParseAvatar(c.code, badge, flag);
        EXPECT_EQ(flag, c.flag) << c.code;
        EXPECT_EQ(badge, c.badge) << c.code;
    }
}

} // namespace
} // namespace Zarn
