/*
 * Checks the text and map handling beneath the realtime connection, without a scene or a network.
 * Commands are encoded with ids from a sequence shared by the whole process, so expectations are
 * relative to the id just drawn. Results are read from reply text, and DictionaryEngine's helpers
 * work on parsed maps.
 */
#include "engine/base/json.h"
#include "game/realtime/command.h"
#include "game/realtime/command_result.h"
#include "game/realtime/dictionary_engine.h"

#include <gtest/gtest.h>

namespace {

using namespace Zarn::Realtime;

TEST(RealtimeWire, CommandsEncodeIdFirstAndNameLastWithIdsThatWrap) {
    engine::ValueDict arguments;
    arguments.Set("state", 2);
    Command command("UpdateOS", arguments);
    command.IDlize();
    const std::int32_t id = command.CmdId();
    EXPECT_EQ(command.EncodeJsonString(), R"({"i":)" + std::to_string(id) + R"(,"state":2,"cmd":"UpdateOS"})");
    command.IDlize();
    EXPECT_EQ(command.CmdId(), id + 1) << "a command sent twice carries two ids";

    std::int32_t last = 0;
    // The ids run from -65536 to 65535, which is 131072 values, so a full lap of draws ends on the
    // id it started from.
    for (int i = 0; i < 131072; ++i)
        last = Command::NextCmdId();
    EXPECT_EQ(last, id + 1) << "the sequence has 131072 ids";
    while (Command::NextCmdId() != 65535) {
    }
    EXPECT_EQ(Command::NextCmdId(), -65536);
}

TEST(RealtimeWire, ResultsReadTheirCodeAndMessage) {
    struct Case {
        std::string text;
        std::int32_t code;
        std::optional<std::string> message;
    };
    // A code that is no number reads as 0, the message may come under either key, and text that
    // does not parse gives -1.
    const std::vector<Case> cases = {
        {R"({"i":1})", 0, std::nullopt},       {R"({"code":"abc"})", 0, std::nullopt},
        {R"({"code":26,"msg":"x"})", 26, "x"}, {R"({"code":26,"errorMsg":"y"})", 26, "y"},
        {"nope", -1, "parse json error"},
    };
    for (const Case& c : cases) {
        const CommandResult result(c.text);
        EXPECT_EQ(result.Code(), c.code) << c.text;
        EXPECT_EQ(result.ErrorMsg(), c.message) << c.text;
    }
    EXPECT_EQ(CommandResult(4107, "idle").ToString(), "Code : 4107 ErrorMsg : idle");
}

TEST(RealtimeWire, MapsMergeGrabAndTrim) {
    const auto map = engine::Json::Parse(R"({"a":{"b":3},"n":null,"k":1})").AsDict();
    EXPECT_EQ(DictionaryEngine::Grab(*map, "a.b").ToInt32(), 3);
    // "k" holds 1, so the path cannot go on through it and throws.
    EXPECT_THROW(DictionaryEngine::Grab(*map, "k.b"), engine::IndexError);
    // Trim leaves out the null "n" in its result; the map itself keeps it, as the merge below
    // shows.
    EXPECT_EQ(DictionaryEngine::Trim(*map).Count(), 2u);
    engine::ValueDict left;
    left.Set("k", 0);
    left.Set("z", 9);
    DictionaryEngine::Merge(left, map.get());
    // An existing key keeps its place and takes the new value, new keys follow in their own order,
    // and a null is merged as well.
    EXPECT_EQ(left.Keys(), (std::vector<std::string>{"k", "z", "a", "n"}));
    EXPECT_EQ(left.At("k").ToInt32(), 1);
}

} // namespace
