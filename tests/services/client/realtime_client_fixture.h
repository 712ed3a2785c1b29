#pragma once

// Client tests that need the realtime channel: a guest signed in to the game server, with the
// channel started from the login reply, and everything signed out again after the test.

#include "services/client/client_fixture.h"

#include "game/net/async_json_rpc.h"
#include "game/net/json_rpc_result.h"
#include "game/realtime/realtime_mgr.h"
#include "game/realtime/zarn_signature_factory.h"

#include <memory>
#include <string>

namespace client_test {

class RealtimeClientTest : public ClientTest {
protected:
    void TearDown() override {
        if (Zarn::Realtime::RealtimeMgr::Exist())
            Zarn::Realtime::RealtimeMgr::Inst()->LogOut();
        Zarn::Realtime::SignatureFactoryMgr::Logout();
        ClientTest::TearDown();
    }

    /// A guest signed in to the game server, with the channel started from the login reply.
    Zarn::Realtime::RealtimeMgr& SignIn(const std::string& deviceId) {
        GuestAccountLogin(deviceId);
        auto login = std::make_shared<engine::ValueDict>();
        login->Set("version", std::string("1.0.0"));
        const Zarn::JsonRPCResult reply =
            Await(Zarn::AsyncJsonRPC::Request("Login", {engine::Value(login), engine::Value(deviceId)}));
        EXPECT_TRUE(reply.Success()) << reply.ToString();
        Zarn::Realtime::RealtimeMgr& manager = Zarn::Realtime::RealtimeMgr::Create();
        manager.StartFromLogin(reply);
        EXPECT_TRUE(RunUntil([&] { return manager.IsLogin(); })) << "the realtime login did not succeed";
        return manager;
    }
};

} // namespace client_test
