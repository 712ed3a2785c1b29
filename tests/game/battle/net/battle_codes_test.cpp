/*
 * Pins how event and message codes are turned into log names, and how the table behind such names
 * treats two names with one number.
 */
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/code_name_table.h"
#include "game/battle/net/plane_event_code.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Zarn {
namespace {

TEST(BattleCodesTest, NamesForLogs) {
    EXPECT_EQ(PlaneEventCode::CodeToString(50), "[SyncTime](50)");
    EXPECT_EQ(PlaneEventCode::CodeToString(5), std::nullopt);
    EXPECT_EQ(CloudMsgKey::CodeToString(136), "[RedScore](136)") << "the alias gives way";
    EXPECT_EQ(CloudMsgKey::CodeToString(137), "[BlueScore](137)");
    // 186 is above 127, so read as a signed byte it would be -70 and miss its name.
    EXPECT_EQ(CloudMsgKey::CodeToString(186), "[HashCode](186)") << "an unsigned byte on the wire";
    EXPECT_EQ(CloudMsgKey::CodeToString(6), " :6");
    EXPECT_EQ(CloudMsgKey::AttackerId, CloudMsgKey::RedScore);
}

TEST(BattleCodesTest, ARepeatedNumberIsReportedUnlessItIsAnAlias) {
    EXPECT_THROW(BuildCodeNames({{"A", 1}, {"B", 1}}, {}), std::logic_error);
    // Listing B as an alias lets it share 1 with A, and the number keeps the name A.
    EXPECT_EQ(BuildCodeNames({{"A", 1}, {"B", 1}}, {"B"}).at(1), "A");
}

} // namespace
} // namespace Zarn
