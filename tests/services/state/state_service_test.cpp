/*
 * Posts commands to a running test server and checks how files in its data folder change the state
 * reply. The tests write state.json or chunk.lua after the server has started, so the service must
 * pick them up without a restart. For the script chunk, the public key is read from the server's
 * keys folder and used to verify the signature in the reply.
 */
#include "services/core/crypto.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using testing_support::TestServer;

// The temporary stream closes at the end of the statement, so the text is written out before the
// next request. Binary mode keeps the bytes exactly as given.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(StateService, EverythingIsOpenUnlessTheOwnerSaysOtherwise) {
    TestServer server;
    const std::string query = R"({"cmd":"GetServerState","app":"Zarn","version":"1.0.0","scene":"Level1"})";
    const auto open = server.Json("/", query);
    for (const char* key : {"Global", "China", "User", "ChannelSdk"})
        EXPECT_EQ(open.At("state").AsDict()->At(key), engine::Value(true)) << key;
    EXPECT_EQ(open.At("url").AsDict()->At("Global").ToString(),
              "http://" + server.Address() + ":" + std::to_string(server.Port()) + "/KQ3V27/index.php");
    EXPECT_FALSE(open.Contains("lua"));

    // A maintenance window, read while the server runs.
    Write(server.Data().Path() / "state.json", R"({"state":{"Global":{"st":100,"et":200},"User":false}})");
    const auto closed = server.Json("/", query);
    EXPECT_EQ(closed.At("state").AsDict()->At("Global").AsDict()->At("st").ToInt64(), 100);
    EXPECT_EQ(closed.At("state").AsDict()->At("User"), engine::Value(false));
    // The file does not name ChannelSdk, so its default of true remains: the file overrides single
    // keys, not the whole state.
    EXPECT_EQ(closed.At("state").AsDict()->At("ChannelSdk"), engine::Value(true));

    EXPECT_EQ(server.Post("/", R"({"cmd":"Reboot"})").status, 404);
    // Valid JSON, but a list and not an object with a command, hence 400 where an unknown command
    // gets 404.
    EXPECT_EQ(server.Post("/", "[]").status, 400);
}

TEST(StateService, AScriptChunkGoesOutWithASignatureUnderTheServersPublicKey) {
    TestServer server;
    const std::string chunk = "print('patched')";
    Write(server.Data().Path() / "chunk.lua", chunk);
    const auto reply = server.Json("/", R"({"cmd":"GetServerState"})");
    ASSERT_EQ(reply.At("lua").ToString(), chunk);
    std::ifstream in(server.Data().Path() / "keys" / "script_signing.pub");
    const std::string publicKey((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    using Zarn::Services::Crypto;
    EXPECT_TRUE(Crypto::Ed25519Verify(publicKey, chunk, reply.At("luaSign").ToString()));
    EXPECT_FALSE(Crypto::Ed25519Verify(publicKey, chunk + " ", reply.At("luaSign").ToString()));

    // The keys are made once: a restart signs with the same key.
    server.Restart();
    // The key text was read before the restart, so a newly made key pair would fail here.
    EXPECT_TRUE(Crypto::Ed25519Verify(publicKey, chunk,
                                      server.Json("/", R"({"cmd":"GetServerState"})").At("luaSign").ToString()));
}

} // namespace
