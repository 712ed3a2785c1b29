/*
 * Checks the rules behind the invite page without opening it: the order of the players, the
 * cool-down of an invitation and the layout chosen for a game mode. Records are built by hand and
 * sorted in place, and the cool-down is observed through the record's own callback. The layout
 * cases are then compared with the table behind the mode buttons.
 */
#include "game/social/group/social_group.h"
#include "game/social/invite/invite_item.h"
#include "game/social/invite/pop_page_invite.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ZarnGUI {
namespace {

// Sets just the id and the two values the sort looks at; the other fields keep their defaults.
std::shared_ptr<InviteItem::Cache> Record(std::int32_t id, std::int32_t online, std::int32_t medals) {
    auto record = std::make_shared<InviteItem::Cache>();
    record->Id = id;
    record->Online = online;
    record->VsPoint = medals;
    return record;
}

TEST(InviteLists, OnlinePlayersComeFirstByStateThenMedalsAndOfflineLastKeepingTies) {
    std::vector<std::shared_ptr<InviteItem::Cache>> records{Record(1, 0, 900), Record(2, 3, 100), Record(3, 1, 50),
                                                            Record(4, 2, 700), Record(5, 1, 400), Record(6, 0, 900),
                                                            Record(7, 1, 400)};
    PopPage_Invite::SortForDisplay(records);
    std::vector<std::int32_t> order;
    for (const auto& record : records)
        order.push_back(record->Id);
    // State 1 leads with 5 and 7, tied at 400 medals and kept in input order, then 3 with 50.
    // States 2 and 3 follow as 4 and 2, whatever their medals. State 0 is offline and comes last
    // despite 900 medals, again with its tie kept.
    EXPECT_EQ(order, (std::vector<std::int32_t>{5, 7, 3, 4, 2, 1, 6}));
}

TEST(InviteLists, ACoolDownNeverGoesNegativeAndTellsItsListener) {
    InviteItem::Cache record;
    std::vector<std::int32_t> heard;
    record.OnCDUpdate = [&heard](std::int32_t value) { heard.push_back(value); };
    record.SetInviteCd(7);
    record.SetInviteCd(-1);
    record.SetInviteCd(0);
    EXPECT_EQ(record.InviteCd(), 0);
    // Three calls give two notices. Of the -1 and the 0 after it just one is heard, as 0, so a
    // listener is never handed a negative value.
    EXPECT_EQ(heard, (std::vector<std::int32_t>{7, 0}));
}

TEST(InviteLists, GroupLayoutsFollowTheModeAndTheFriendlyFlag) {
    struct Case {
        std::int32_t gameMode;
        bool friendly;
        std::int32_t layout;
    };
    // Without the friendly flag the layout is 0 in modes 1 to 3. With it, modes 1 and 2 share
    // layout 1 and mode 3 has its own.
    const Case cases[] = {{1, false, 0}, {2, false, 0}, {3, false, 0}, {1, true, 1}, {2, true, 1}, {3, true, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(Social_Group::GetGameModelType(c.gameMode, c.friendly), c.layout) << c.gameMode << c.friendly;
    // Every button's mode and flag give back its layout.
    for (const auto& button : Social_Group::kModeButtons)
        EXPECT_EQ(Social_Group::GetGameModelType(button.gameMode, button.friendly),
                  button.friendly ? (button.gameMode == 3 ? 2 : 1) : 0);
}

} // namespace
} // namespace ZarnGUI
