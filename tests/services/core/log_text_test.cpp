#include "services/core/log_text.h"
#include "services/support/test_server.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"

#include <gtest/gtest.h>

namespace {

using Zarn::Services::LogText;

TEST(LogText, WritesWhatAClientSentOnOneQuotedLineThatCannotPassForTheServersOwn) {
    struct Case {
        std::string sent;
        std::string logged;
    };
    const Case cases[] = {
        {"PlaneLogic:SellPlane", R"("PlaneLogic:SellPlane")"},
        {"x\n[info] game: Login -> 0", R"("x\n[info] game: Login -> 0")"},
        {"a\rb\tc\x1b[31m\x7f", R"("a\rb\tc\x1b[31m\x7f")"},
        {R"(say "hi" \ bye)", R"("say \"hi\" \\ bye")"},
        {"Kestrel \xe9\xa3\x9e", "\"Kestrel \xe9\xa3\x9e\""},
        {"bad \xff\xc3 utf8 \xed\xa0\x80", R"("bad \xff\xc3 utf8 \xed\xa0\x80")"},
        {"line\xe2\x80\xa8sep \xe2\x80\xaeright \xc2\x85nel", R"("line\u{2028}sep \u{202e}right \u{0085}nel")"},
        {std::string("nul\0byte", 8), R"("nul\x00byte")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogText(c.sent), c.logged);
}

TEST(LogText, CutsALongTextAndSaysHowLongItWas) {
    const std::string sent(1 << 20, 'A');
    const std::string logged = LogText(sent);
    EXPECT_EQ(logged, "\"" + std::string(Zarn::Services::kLogTextLimit, 'A') + "\"... (1048576 bytes)");
    // A cut never splits a character.
    EXPECT_EQ(LogText("ab\xe9\xa3\x9e", 3), "\"ab\xe9\xa3\x9e\"");
    EXPECT_EQ(LogText("\n\n\n\n", 2), R"("\n\n"... (4 bytes))");
}

TEST(LogText, AnUnknownMethodReachesTheServersLogEscapedAndShort) {
    testing_support::TestServer server;
    engine::LogCapture log;
    const std::string forged = "Nope\n[info] game: Login -> 0\n" + std::string(1 << 19, 'x');
    auto envelope = std::make_shared<engine::ValueDict>();
    envelope->Set("method", forged);
    auto params = std::make_shared<engine::ValueList>();
    params->Add(engine::Value());
    envelope->Set("params", engine::Value(params));
    const std::string body = engine::Json::Write(engine::Value(envelope));
    EXPECT_EQ(server.Post("/KQ3V27/index.php", body).status, 404);
    int lines = 0;
    for (const auto& entry : log.Entries()) {
        if (entry.message.find("unknown method") == std::string::npos)
            continue;
        ++lines;
        EXPECT_EQ(entry.message.find('\n'), std::string::npos) << entry.message;
        EXPECT_LT(entry.message.size(), 200u);
        EXPECT_NE(entry.message.find(R"("Nope\n[info] game: Login -> 0\n)"), std::string::npos) << entry.message;
    }
    EXPECT_EQ(lines, 1);
}

} // namespace
