/*
 * Lays out chat rows as placeholders and checks their positions, sides and visibility by numbers
 * alone. A test calls Init to start a rebuild, adds rows by index with a height and a message, and
 * then reads the placeholders back from the list. The geometry comes from a viewport and a content
 * object made in the fixture, and the signed-in id decides which messages are the player's own.
 * Unread badges and the trimming of chat text are checked beside it.
 */
#include "engine/base/ordered_dict.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/data/profiles/user_profile.h"
#include "game/social/page/fake_chat_item_mgr.h"
#include "game/social/page/social_chat.h"
#include "game/social/page/social_friend.h"
#include "tests/game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ZarnGUI {
namespace {

constexpr std::int32_t kOwnId = 7001;

// The sender is a Value and not a number, so that a test can pass a string or nothing at all as
// SenderId.
std::shared_ptr<engine::ValueDict> Message(engine::Value sender, std::string text = "hi") {
    auto message = std::make_shared<engine::ValueDict>();
    message->Set("SenderId", std::move(sender));
    message->Set("TextContent", engine::Value(std::move(text)));
    return message;
}

class ChatListTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(kOwnId);
        engine::GameObject& viewport = engine::GameObject::Create("Viewport");
        viewport.AddComponent<engine::RectTransform>().SetSizeDelta({1000.0f, 600.0f});
        engine::GameObject& content = engine::GameObject::Create("Content", &viewport.GetTransform());
        auto& rect = content.AddComponent<engine::RectTransform>();
        // The content stretches across the viewport and hangs from its top edge with its pivot
        // there. Row positions therefore start at 0 and grow more negative downwards.
        rect.SetAnchorMin({0.0f, 1.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        list = &content.AddComponent<FakeChatItemMgr>();
        list->RectOffset.top = 10;
        list->RectOffset.bottom = 20;
        list->ViewPortRectTrans = viewport.GetComponent<engine::RectTransform>();
    }

    // Points to the component on the content object, which owns it; set again in SetUp for each
    // test.
    FakeChatItemMgr* list = nullptr;
};

TEST_F(ChatListTest, RowsStackDownFromTheTopWithTheGapAndTheContentFitsThem) {
    list->Init();
    const float heights[] = {100.0f, 200.0f, 50.0f};
    for (std::int32_t i = 0; i < 3; ++i)
        list->AddFakeItem(i, heights[i], Message(engine::Value(1)));
    list->RemoveRedundantItem(3);
    ASSERT_EQ(list->Length, 3);
    // Positions are row centres, with 10 of top padding and a gap of 15. The first is 10 + 50 = 60
    // down, the second 10 + 100 + 15 + 100 = 225, and the third 10 + 100 + 15 + 200 + 15 + 25 =
    // 365.
    EXPECT_FLOAT_EQ(list->FakeChatItems[0]->Position.y, -60.0f);
    EXPECT_FLOAT_EQ(list->FakeChatItems[1]->Position.y, -225.0f);
    EXPECT_FLOAT_EQ(list->FakeChatItems[2]->Position.y, -365.0f);
    // 340 is the top edge of the third row and 50 its height; 20 is the bottom padding.
    EXPECT_FLOAT_EQ(list->ContentRect()->GetRect().height, 340.0f + 20.0f + 50.0f);

    // A rebuild starts again from the top: the running offset does not carry over.
    list->Init();
    // The row is 40 high, so its centre lies 10 + 20 below the top. Length counts the rows in use
    // and drops to 1, while the vector still holds three placeholders.
    list->AddFakeItem(0, 40.0f, Message(engine::Value(1)));
    EXPECT_EQ(list->Length, 1);
    EXPECT_FLOAT_EQ(list->FakeChatItems[0]->Position.y, -30.0f);
    EXPECT_EQ(list->FakeChatItems.size(), 3u) << "placeholders are kept for the next rebuild";
}

TEST_F(ChatListTest, OwnMessagesKeepRightAndOthersLeftWhateverTheSenderFieldHolds) {
    struct Case {
        engine::Value sender;
        Alignment side;
        float x;
    };
    // Own rows are shifted 50 to the right and others 50 to the left. The own id written as a
    // string must not pass for the own id.
    const Case cases[] = {
        {engine::Value(kOwnId), Alignment::Right, 50.0f},
        {engine::Value(kOwnId + 1), Alignment::Left, -50.0f},
        // Another player wrote the body: a sender of the wrong kind reads as nobody.
        {engine::Value(std::to_string(kOwnId)), Alignment::Left, -50.0f},
        {engine::Value(), Alignment::Left, -50.0f},
    };
    list->Init();
    std::int32_t row = 0;
    for (const Case& c : cases) {
        list->AddFakeItem(row, 80.0f, Message(c.sender));
        const FakeChatItem& item = *list->FakeChatItems[static_cast<std::size_t>(row)];
        EXPECT_TRUE(item.IsChatMsg) << row;
        EXPECT_EQ(item.Alignment, c.side) << row;
        EXPECT_FLOAT_EQ(item.Position.x, c.x) << row;
        ++row;
    }
}

TEST_F(ChatListTest, TheOwnDonationRequestCannotBeDonatedToAndPointsNowhere) {
    auto request = std::make_shared<engine::ValueDict>();
    request->Set("_type", engine::Value(0));
    // The sender of a donation request is in _sid, and there is no SenderId here. As it equals the
    // own id, donating is off, and the row is centred instead of put on a side.
    request->Set("_sid", engine::Value(kOwnId));
    list->Init();
    list->AddFakeItem(0, 120.0f, request);
    const FakeChatItem& item = *list->FakeChatItems[0];
    EXPECT_TRUE(item.IsDonationMsg);
    EXPECT_FALSE(item.IsChatMsg);
    EXPECT_FALSE(item.CanDonation);
    EXPECT_EQ(item.VisibleIndex(), 0);
    EXPECT_EQ(item.Alignment, Alignment::Center);
}

TEST_F(ChatListTest, AnEmptyListCountsItsNewestRowAsInView) {
    list->Init();
    EXPECT_TRUE(list->LastItemVisibleInView());
}

TEST_F(ChatListTest, RowsFarBelowTheWindowAreOutOfViewAndTheNewestIsFollowedOnlyWhenSeen) {
    list->UpdateCorners();
    list->Init();
    for (std::int32_t i = 0; i < 40; ++i)
        list->AddFakeItem(i, 100.0f, Message(engine::Value(1)));
    // The corners are taken again once the rows are in, before visibility is asked for.
    list->UpdateCorners();
    EXPECT_TRUE(list->FakeChatItems[0]->VisibleInViewPort());
    // With the gaps the last row's centre is 10 + 39 * 115 + 50 = 4545 down, far past the window's
    // 600 plus the slack.
    EXPECT_FALSE(list->FakeChatItems[39]->NeedVisible()) << "4,000 units down, beyond the 400 of slack";
    EXPECT_FALSE(list->LastItemVisibleInView());
}

TEST(ChatBadge, CountsShowAsTheBadgeReadsThem) {
    const std::pair<std::int32_t, const char*> cases[] = {{0, ""},  {-1, ""},   {1, "1"},
                                                          {9, "9"}, {10, "9+"}, {12, "9+"}};
    for (const auto& [count, shown] : cases)
        EXPECT_EQ(Social_Friend::Badge(count), shown) << count;
}

class ChatTextTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // Small limits, 8 units and 2 lines, let short strings reach both edges.
        WriteConfig("miscCfg", R"({"ChatTextLimit": 8, "ChatTextLineLimit": 2})");
    }
};

TEST_F(ChatTextTest, SentTextKeepsItsFirstLinesAndTypedTextItsLimitInUtf16Units) {
    // The third line goes together with the break before it, so the sent text does not end in an
    // empty line.
    EXPECT_EQ(Social_Chat::PrepareText("a\nb\nc"), "a\nb");
    EXPECT_EQ(Social_Chat::FilterTyped("0123456789"), "01234567");
    // A character outside the basic plane is two UTF-16 units, each a "*".
    EXPECT_EQ(Social_Chat::FilterTyped("hi \xF0\x9F\x98\x80"), "hi **");
    EXPECT_EQ(Social_Chat::FilterTyped(""), "");
}

} // namespace
} // namespace ZarnGUI
