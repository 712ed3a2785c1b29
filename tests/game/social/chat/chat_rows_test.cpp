/*
 * Fills a chat row straight from message JSON and reads back what it would show, without a chat
 * list or page around it. The fixture builds a new row for a test and turns JSON text into the
 * dictionary that SetUp takes. One row is then filled repeatedly, because a later fill depends on
 * the message id the row already holds. The age texts are checked apart from any row through a
 * static function.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/rect_transform.h"
#include "game/data/profiles/user_profile.h"
#include "game/social/chat/chat_text_msg_item.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/pages/i18n/language_manager.h"

#include "engine/base/json.h"

#include <gtest/gtest.h>

namespace {

using ZarnGUI::ChatTextMsgItem;

class ChatRows : public SceneTest {
protected:
    // RectTransform, RootModelView and the item share one object, and the item is added last, when
    // the other two already stand on it.
    ChatTextMsgItem& Row() {
        engine::RectTransform& rect = engine::RectTransform::Create("ChatTextMsgItem");
        rect.GetGameObject().AddComponent<Zarn::RootModelView>();
        return rect.GetGameObject().AddComponent<ChatTextMsgItem>();
    }
    static std::shared_ptr<engine::ValueDict> Body(const std::string& json) {
        return engine::Json::Parse(json).AsDict();
    }
};

TEST_F(ChatRows, AgeTextsChangeAtAMinuteAnHourAndADay) {
    using Zarn::LanguageManager;
    // Ages are in seconds and sit on both sides of each change. Part units are cut off, not
    // rounded: 3599 s is 59 minutes, and 86399 s is 23 hours.
    const struct {
        std::int64_t age;
        std::string text;
    } cases[] = {
        {59, LanguageManager::GetValue("JustNow")},          {60, LanguageManager::GetValue("MinutesAgo", 1)},
        {3599, LanguageManager::GetValue("MinutesAgo", 59)}, {3600, LanguageManager::GetValue("HoursAgo", 1)},
        {86399, LanguageManager::GetValue("HoursAgo", 23)},  {86400, LanguageManager::GetValue("DaysAgo", 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChatTextMsgItem::AgeText(c.age), c.text) << c.age;
}

TEST_F(ChatRows, ARowShowsAnotherPlayersBodyAsTextAndKeepsItsFirstFill) {
    ChatTextMsgItem& row = Row();
    row.SetUp(Body(R"({"msgId":5,"from":77,"_c":"<color=red>hi</color>","_sn":"Bob","_vip":true,"_smt":true,
                       "ServerTimestamp":1000})"),
              140.0f);
    // Its emoji codes are drawn; its tags are shown with a look-alike bracket, never read.
    const std::string shown = "\u2039color=red>hi\u2039/color>";
    EXPECT_EQ(row.Msg(), shown);
    EXPECT_EQ(row.Alias(), "Bob");
    EXPECT_FALSE(row.IsMe());
    EXPECT_EQ(row.PlayerId, 77);
    EXPECT_EQ(row.AliasType(), 3);
    EXPECT_EQ(row.SentTime(), 1000);
    EXPECT_FALSE(row.ShowBtnTranslate());
    EXPECT_EQ(row.RectTransform->GetSizeDelta().y, 140.0f);

    row.TranslateMsg = "kept";
    // This fill has another text and another height but the same msgId 5, so neither the shown
    // text nor TranslateMsg may change.
    row.SetUp(Body(R"({"msgId":5,"_c":"other"})"), 90.0f);
    EXPECT_EQ(row.Msg(), shown) << "the same message id binds nothing again";
    EXPECT_EQ(row.TranslateMsg, "kept");

    // Wrongly typed fields read as their defaults; the row still shows.
    row.SetUp(Body(R"({"msgId":6,"from":"77","_c":12,"_sn":["x"],"_vip":"yes"})"), 90.0f);
    EXPECT_EQ(row.Msg(), "");
    EXPECT_EQ(row.PlayerId, 0);
    EXPECT_FALSE(row.IsVip());
    EXPECT_TRUE(row.TranslateMsg.empty());
}

TEST_F(ChatRows, TheOwnMessageIsNamedYouAndOpensNoBubble) {
    Zarn::UserProfile::Inst().Reset();
    ChatTextMsgItem& row = Row();
    const std::int32_t own = Zarn::UserProfile::Inst().PlayerId();
    // The own id is spliced into the JSON so that the sender equals the signed-in player. The sent
    // name "Me" must then give way to the localized YOU.
    row.SetUp(Body(R"({"msgId":9,"from":)" + std::to_string(own) + R"(,"_c":"mine","_sn":"Me"})"), 90.0f);
    EXPECT_TRUE(row.IsMe());
    EXPECT_EQ(row.Alias(), Zarn::LanguageManager::GetValue("YOU"));
    row.Click(); // no list, no bubble, no failure
}

} // namespace
