#include "services/client/client_fixture.h"

#include "game/net/web_request_pool.h"

namespace {

using client_test::CannedHttpServer;
using client_test::ClientTest;

class WebWrappers : public ClientTest {};

struct Outcome {
    bool done = false;
    bool success = false;
    std::string error;
    std::string body;
};

Zarn::WebRequestWrapper::Callback Into(Outcome& outcome) {
    return [&outcome](bool success, std::optional<std::string> error, std::optional<std::string> body) {
        outcome = {true, success, error.value_or(""), body.value_or("")};
    };
}

TEST_F(WebWrappers, OnlyStatus200IsASuccessOfTheRequestWrapperAndABusyOneRefuses) {
    CannedHttpServer noContent("HTTP/1.1 204 No Content\r\n\r\n");
    Zarn::WebRequestPool pool;
    Zarn::WebRequestWrapper* wrapper = pool.Spawn();
    Outcome outcome;
    ASSERT_TRUE(wrapper->Communicate(noContent.Url(), std::optional<std::string>(R"({"a":1})"), Into(outcome)));
    EXPECT_FALSE(wrapper->Communicate(noContent.Url(), std::optional<std::string>(), Into(outcome)));
    EXPECT_NE(Logged().find("is in working"), std::string::npos);
    EXPECT_TRUE(pool.AnyWebRequestWorking());
    EXPECT_NE(pool.Spawn(), wrapper) << "a busy pool grows";
    ASSERT_TRUE(RunUntil([&] { return outcome.done; }));
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.error, "204\n");
    EXPECT_NE(noContent.LastRequest().find("POST"), std::string::npos);

    CannedHttpServer ok("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
    Outcome fetched;
    Zarn::WebFetchPool fetches;
    Zarn::WebFetchWrapper* fetch = fetches.Spawn();
    fetch->DestroyAfterDone = true;
    ASSERT_TRUE(fetch->Communicate(ok.Url(), std::nullopt, Into(fetched)));
    ASSERT_TRUE(RunUntil([&] { return fetched.done; }));
    EXPECT_TRUE(fetched.success);
    EXPECT_EQ(fetched.body, "hi");
    RunFor(0.1);
    EXPECT_EQ(fetches.GetCount(), 0u) << "a wrapper that destroyed itself is purged";
}

} // namespace
