/*
 * Posts messages through the static PopTxtMsg and reads the outcome from three text lines. The
 * fixture creates the lines, hands them to an inactive manager and then activates it, which makes
 * it the instance the static call finds. Tests step time in frames and look at text, colour, alpha
 * and active state; refused posts are seen through the error log.
 */
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/ui/pages/tip_msg_mgr.h"

#include <gtest/gtest.h>

namespace ZarnGUI::testing {
namespace {

/// Three message lines on a scene object, as the battle screen places them.
class TipMsgMgrTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Time::SetMaximumDeltaTime(10.0f);
        engine::GameObject& holder = engine::GameObject::Create("TxtMsg");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& line = engine::GameObject::Create("Line" + std::to_string(i), &holder.GetTransform());
            lines.push_back(&line.AddComponent<engine::Text>());
            lines.back()->SetColor(kLineColour);
        }
        // The lines are set before the manager sets itself up, as the scene's template does.
        auto& inactive = engine::GameObject::Create("Manager");
        inactive.SetActive(false);
        manager = &inactive.AddComponent<TipMsgMgr>();
        // Order matters: the first entry is the line the newest message takes, and older messages
        // move towards the last.
        for (engine::Text* line : lines)
            manager->TextArr.emplace_back(*line);
        inactive.SetActive(true);
    }
    /// The errors logged while `action` runs.
    template <typename F>
    static std::vector<std::string> Errors(F&& action) {
        std::vector<std::string> logged;
        const int listener = engine::Log::AddListener([&](const engine::LogEntry& entry) {
            if (entry.level == engine::LogLevel::Error)
                logged.push_back(entry.message);
        });
        action();
        // The listener holds a reference to `logged`, so it has to go before this function
        // returns.
        engine::Log::RemoveListener(listener);
        return logged;
    }
    bool Shown(int line) const { return lines[static_cast<std::size_t>(line)]->GetGameObject().IsActiveSelf(); }
    float Alpha(int line) const { return lines[static_cast<std::size_t>(line)]->GetColor().a; }

    /// The colour the template gives the lines.
    static constexpr engine::Color kLineColour{0.93f, 0.96f, 1.0f, 1.0f};

    std::vector<engine::Text*> lines;
    TipMsgMgr* manager = nullptr;
};

TEST_F(TipMsgMgrTest, AMessageTakesTheTemplatesColourUnlessItNamesItsOwn) {
    TipMsgMgr::PopTxtMsg("plain");
    // Two frames of 0.1 s are enough for the default fade-in to finish, so the colour is read at
    // rest.
    Frames(2, 0.1);
    const engine::Color plain = lines[0]->GetColor();
    EXPECT_FLOAT_EQ(plain.r, kLineColour.r);
    EXPECT_FLOAT_EQ(plain.b, kLineColour.b);
    engine::ValueDict options;
    options.Set("color", engine::Color{0.2f, 0.9f, 0.1f, 1.0f});
    TipMsgMgr::PopTxtMsg("green", &options);
    Frames(2, 0.1);
    EXPECT_FLOAT_EQ(lines[0]->GetColor().g, 0.9f);
    EXPECT_FLOAT_EQ(lines[1]->GetColor().r, kLineColour.r) << "the plain one keeps its colour as it moves down";
}

TEST_F(TipMsgMgrTest, TheNewestMessageTakesTheFirstLineAndTheOldestFallsOff) {
    // Four posts meet three lines: "one" is dropped, and the lines read "four", "three", "two"
    // from the first down.
    for (const char* text : {"one", "two", "three", "four"})
        TipMsgMgr::PopTxtMsg(text);
    EXPECT_EQ(lines[0]->GetText(), "four");
    EXPECT_EQ(lines[2]->GetText(), "two");
    EXPECT_EQ(manager->ActiveCount(), 3);
}

TEST_F(TipMsgMgrTest, AMessageFadesInHoldsAndGoesOnItsOwnTimingInRealTime) {
    engine::Time::SetTimeScale(0.0f); // the game is paused; the messages are not
    TipMsgMgr::PopTxtMsg("Energy low");
    // One message fills one line, so the second stays hidden.
    EXPECT_FALSE(Shown(1));
    Frames(2, 0.1);
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    EXPECT_FLOAT_EQ(lines[0]->GetColor().r, kLineColour.r); // the template's colour by default
    // With the 0.2 s above this makes 5.5 s, and the message is still fully opaque. The next 17
    // frames bring it to 7.2 s, by when the fade-out is over and the line is hidden.
    Frames(53, 0.1);
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    Frames(17, 0.1);
    EXPECT_FALSE(Shown(0));
    EXPECT_EQ(manager->ActiveCount(), 0);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TipMsgMgrTest, OptionsSetTheTimingAndABadOneFailsThePost) {
    engine::ValueDict options;
    options.Set("fadein", 0.0f);
    // A negative fade-out counts as none: the message goes straight from full alpha to hidden.
    options.Set("fadeout", -1.0f);
    options.Set("sustain", 1.0f);
    TipMsgMgr::PopTxtMsg("Lock", &options);
    Frames(1, 0.05);
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f); // no fade-in
    // Two more seconds run well past the 1 s sustain.
    Frames(20, 0.1);
    EXPECT_FALSE(Shown(0)); // no fade-out either

    engine::ValueDict wrong;
    wrong.Set("sustain", 3); // an integer where a float belongs
    // The failure is logged and not thrown, so a caller with a bad option carries on. The
    // comparison is with the whole list, which also proves that nothing else was logged.
    EXPECT_EQ(Errors([&] { TipMsgMgr::PopTxtMsg("Bad", &wrong); }),
              std::vector<std::string>{"PopTxtMsg error check args!"});
}

TEST_F(TipMsgMgrTest, WithoutAnInstanceTheMessageIsDropped) {
    // Destroyed within the call and not at the end of a frame, so the post below already finds no
    // instance.
    engine::Object::DestroyImmediate(&manager->GetGameObject());
    EXPECT_EQ(Errors([] { TipMsgMgr::PopTxtMsg("lost"); }),
              std::vector<std::string>{"Need a TxtMsgPage instance in the scene!"});
}

} // namespace
} // namespace ZarnGUI::testing
