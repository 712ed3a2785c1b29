#include "services/core/crypto.h"
#include "services/game/realtime/client_questions.h"
#include "services/server_context.h"
#include "services/support/game_pilot.h"
#include "services/support/realtime_player.h"
#include "services/support/test_server.h"

#include "engine/base/json.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Player;
using testing_support::TestServer;
using Zarn::Services::ClientQuestions;

std::string Quoted(const std::string& text) {
    return engine::Json::Write(engine::Value(text));
}

class ClientQuestionsTest : public ::testing::Test {
protected:
    /// The operator asks, on the server's thread, as a program that embeds the server does.
    std::optional<std::int64_t> Ask(const Player& player, ClientQuestions::Kind kind, engine::Value ask) {
        std::optional<std::int64_t> id;
        server.Server().RunOnServerThread(
            [&] { id = ClientQuestions::Ask(server.Server().Context(), std::stoll(player.PlayerId()), kind, ask); });
        return id;
    }
    std::optional<ClientQuestions::Question> Find(std::int64_t id) {
        std::optional<ClientQuestions::Question> found;
        server.Server().RunOnServerThread([&] { found = ClientQuestions::Find(server.Server().Context(), id); });
        return found;
    }
    std::int32_t Answer(const Player& player, const std::string& method, const std::string& args) {
        return server.Call(method, args, player.pilot.userId).At("code").ToInt32();
    }

    TestServer server;
};

TEST_F(ClientQuestionsTest, ARequestQuestionIsPushedAnsweredByItsAccountOnceAndRead) {
    Player asked(server, "asked-device");
    Player other(server, "other-device");
    auto ask = std::make_shared<engine::ValueDict>();
    ask->Set("what", engine::Value(std::string("version")));
    const auto id = Ask(asked, ClientQuestions::Kind::Request, engine::Value(ask));
    ASSERT_TRUE(id.has_value());
    const auto push = asked.Await("ClientRequest");
    ASSERT_TRUE(push.has_value()) << "the question comes through the server's own push";
    const engine::ValueDict params = *push->At("params").AsDict();
    EXPECT_EQ(params.At("q").ToInt64(), *id);
    EXPECT_FALSE(other.Heard("ClientRequest")) << "only the asked account hears it";

    const std::string echoed = engine::Json::Write(push->At("params"));
    // Another account's answer, an answer to a question never asked or of the other kind, and
    // malformed answers are refused and change nothing.
    EXPECT_EQ(Answer(other, "ClientRequest", echoed), ClientQuestions::kNoSuchQuestion);
    struct Case {
        const char* args;
        std::int32_t code;
    };
    const Case refused[] = {{R"({"q":99999})", ClientQuestions::kNoSuchQuestion},
                            {R"({"q":-1})", ClientQuestions::kMalformedAnswer},
                            {R"({"q":"1"})", ClientQuestions::kMalformedAnswer},
                            {R"({"what":"version"})", ClientQuestions::kMalformedAnswer},
                            {R"("1")", -99992}};
    for (const Case& c : refused)
        EXPECT_EQ(Answer(asked, "ClientRequest", c.args), c.code) << c.args;
    EXPECT_EQ(Answer(asked, "ClientResponseCallbackMsg", Quoted(std::to_string(*id) + ":1")),
              ClientQuestions::kNoSuchQuestion)
        << "a request question is not answered by a message";
    EXPECT_FALSE(Find(*id)->answer.has_value());

    ASSERT_EQ(Answer(asked, "ClientRequest", echoed), 0);
    const auto answered = Find(*id);
    ASSERT_TRUE(answered && answered->answer);
    EXPECT_EQ(engine::Json::Parse(*answered->answer).AsDict()->At("ask").AsDict()->At("what").ToString(), "version");
    EXPECT_GT(answered->answeredAt, 0);
    EXPECT_EQ(Answer(asked, "ClientRequest", echoed), ClientQuestions::kNoSuchQuestion) << "answered once";
}

TEST_F(ClientQuestionsTest, AMessageQuestionPushesASignedChunkWhoseCallbackIsRecorded) {
    Player asked(server, "asked-device");
    const auto id = Ask(asked, ClientQuestions::Kind::Message,
                        engine::Value(std::string("host.type(\"Zarn::UserProfile\").Inst():Level()")));
    ASSERT_TRUE(id.has_value());
    const auto push = asked.Await("ExecLua");
    ASSERT_TRUE(push.has_value());
    const std::string chunk = push->At("script").ToString();
    std::string publicKey;
    server.Server().RunOnServerThread([&] {
        publicKey = Zarn::Services::Crypto::Ed25519PublicHex(server.Server().Context().Data().ScriptSigningKey());
    });
    EXPECT_TRUE(Zarn::Services::Crypto::Ed25519Verify(publicKey, chunk, push->At("sign").ToString()))
        << "the client runs only a chunk the server signed";
    EXPECT_NE(chunk.find("ResponseServerCallbackMsg(\"" + std::to_string(*id) + ":\""), std::string::npos) << chunk;
    // The expression can only ever be a string of the chunk, whatever it holds.
    EXPECT_NE(ClientQuestions::MessageChunk(7, "\") os.exit() (\"\n").find(R"(\") os.exit() (\"\010)"),
              std::string::npos);

    for (const char* malformed : {"7", ":7", "x:7", "-3:7", ""})
        EXPECT_EQ(Answer(asked, "ClientResponseCallbackMsg", Quoted(malformed)), ClientQuestions::kMalformedAnswer)
            << malformed;
    ASSERT_EQ(Answer(asked, "ClientResponseCallbackMsg", Quoted(std::to_string(*id) + ":12")), 0);
    EXPECT_EQ(*Find(*id)->answer, "12");
    EXPECT_EQ(Answer(asked, "ClientResponseCallbackMsg", Quoted(std::to_string(*id) + ":13")),
              ClientQuestions::kNoSuchQuestion);
    EXPECT_EQ(*Find(*id)->answer, "12");
}

TEST_F(ClientQuestionsTest, APlayerWithNoLiveLinkIsNotAsked) {
    testing_support::GamePilot signedIn(server); // signed in to the game, but not on the realtime channel
    const std::int64_t playerId = signedIn.PlayerId();
    std::optional<std::int64_t> id, nobody;
    std::size_t open = 1;
    server.Server().RunOnServerThread([&] {
        auto& context = server.Server().Context();
        id = ClientQuestions::Ask(context, playerId, ClientQuestions::Kind::Request, engine::Value(1));
        nobody = ClientQuestions::Ask(context, playerId + 1000, ClientQuestions::Kind::Request, engine::Value(1));
        open = ClientQuestions::Open(context, playerId).size();
    });
    EXPECT_FALSE(id.has_value());
    EXPECT_FALSE(nobody.has_value()) << "no such player";
    EXPECT_EQ(open, 0u) << "a question not pushed is not held";
}

} // namespace
