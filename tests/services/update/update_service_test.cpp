#include "services/core/crypto.h"
#include "services/support/test_server.h"
#include "services/update/content_publisher.h"
#include "services/update/published_content.h"

#include "engine/assets/binary_patch.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using published::Manifest;
using published::Pack;
using testing_support::TestServer;
using Zarn::Services::Crypto;

std::string Form(const std::string& manifest) {
    std::string encoded;
    for (unsigned char c : manifest) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        if (std::isalnum(c))
            encoded += static_cast<char>(c);
        else
            encoded += std::string("%") + kHex[c >> 4] + kHex[c & 15];
    }
    return "app=Zarn&version=1.0.0&versionCode=0&platform=GooglePlay&os=Linux&channel=Local_&deviceId=d&manifest=" +
           encoded;
}

engine::ValueDict AssetCheck(TestServer& server, const std::string& manifest) {
    const auto result = server.Post("/Backstage/AssetUpdate/Check", Form(manifest),
                                    {{"content-type", "application/x-www-form-urlencoded"}});
    EXPECT_EQ(result.status, 200) << result.body;
    return *engine::Json::Parse(result.body).AsDict();
}

std::string Path(TestServer& server, const std::string& url) {
    const std::string base = server.Server().HttpBase();
    EXPECT_EQ(url.rfind(base, 0), 0u) << url;
    return url.substr(base.size());
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(UpdateService, APublishedVersionIsOfferedAsAPatchThatDownloadsInRangesAndApplies) {
    TestServer server;
    Zarn::Services::ContentPublisher publisher(server.Data().Path() / "update");
    std::string prefabs(30000, 'p');
    for (std::size_t i = 0; i < prefabs.size(); i += 7)
        prefabs[i] = static_cast<char>('a' + i % 26);
    const std::string config = "config v1";
    const std::vector<std::pair<std::string, std::string>> v1 = {{"ui/prefabs.ab", prefabs},
                                                                 {"encrypted/configfile.ab", config}};
    publisher.Publish(Pack(server.Data(), "1.0.0", 1, v1));
    const std::string installed = Manifest("1.0.0", 1, v1);
    EXPECT_EQ(AssetCheck(server, installed).Count(), 0u);

    std::string prefabs2 = prefabs;
    prefabs2.replace(15000, 11, "a new title");
    publisher.Publish(
        Pack(server.Data(), "1.0.1", 2, {{"ui/prefabs.ab", prefabs2}, {"encrypted/configfile.ab", config}}));
    const auto reply = AssetCheck(server, installed);
    ASSERT_TRUE(reply.Contains("manifest"));
    EXPECT_FALSE(reply.Contains("encrypted/configfile.ab"));
    const auto item = reply.At("ui/prefabs.ab").AsDict();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->At("patch"), engine::Value(true));
    EXPECT_EQ(item->At("new").ToString(), Crypto::Sha1Hex(prefabs2));
    const std::int64_t size = item->At("size").ToInt64();
    EXPECT_LT(size, 2000);

    // A download cut short resumes from where it stopped; a finished one is answered 416.
    const std::string path = Path(server, item->At("url").ToString());
    auto get = [&](const std::map<std::string, std::string>& headers) {
        return testing_support::HttpGet(server.Address(), server.Port(), path, headers);
    };
    const auto whole = get({});
    ASSERT_EQ(whole.status, 200);
    ASSERT_EQ(static_cast<std::int64_t>(whole.body.size()), size);
    const std::string head = whole.body.substr(0, whole.body.size() / 2);
    const auto tail = get({{"range", "bytes=" + std::to_string(head.size()) + "-"}});
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.headers.at("content-range"),
              "bytes " + std::to_string(head.size()) + "-" + std::to_string(size - 1) + "/" + std::to_string(size));
    const std::string patch = head + tail.body;
    EXPECT_EQ(get({{"range", "bytes=" + std::to_string(size) + "-"}}).status, 416);
    EXPECT_EQ(Crypto::Sha1Hex(patch), item->At("sha1").ToString());
    EXPECT_EQ(Text(engine::BinaryPatch::Apply(Bytes(prefabs), Bytes(patch))), prefabs2);

    // A client whose file the service never published gets the whole file.
    const auto stranger = AssetCheck(server, Manifest("0.9.0", 0, {{"ui/prefabs.ab", "something else"}}));
    const auto full = stranger.At("ui/prefabs.ab").AsDict();
    EXPECT_EQ(full->At("patch"), engine::Value(false));
    EXPECT_EQ(get({}).status, 200);
    EXPECT_EQ(testing_support::HttpGet(server.Address(), server.Port(), Path(server, full->At("url").ToString())).body,
              prefabs2);
    EXPECT_EQ(full->At("size").ToInt64(), static_cast<std::int64_t>(prefabs2.size()));
}

TEST(UpdateService, APublicationThatWouldEscapeOrLieChangesNothing) {
    TestServer server;
    Zarn::Services::ContentPublisher publisher(server.Data().Path() / "update");
    publisher.Publish(Pack(server.Data(), "1.0.0", 1, {{"ui/prefabs.ab", "v1"}}));
    const std::string before = Manifest("1.0.0", 1, {{"ui/prefabs.ab", "v1"}});

    const std::string escaping = Pack(server.Data(), "1.0.1", 2, {{"ui/prefabs.ab", "v2"}});
    std::ofstream(std::filesystem::path(escaping) / "Linux" / "Linux.json")
        << Manifest("1.0.1", 2, {{"../../outside.ab", "v2"}});
    EXPECT_THROW(publisher.Publish(escaping), std::runtime_error);
    const std::string lying = Pack(server.Data(), "1.0.2", 3, {{"ui/prefabs.ab", "v3"}});
    std::ofstream(std::filesystem::path(lying) / "Linux" / "ui" / "prefabs.ab") << "tampered";
    EXPECT_THROW(publisher.Publish(lying), std::runtime_error);
    EXPECT_EQ(AssetCheck(server, before).Count(), 0u);

    EXPECT_EQ(server.Post("/Backstage/files/..%2f..%2fserver.db", "").status, 404);
    EXPECT_EQ(testing_support::HttpGet(server.Address(), server.Port(), "/Backstage/files/../server.db").status, 404);
    EXPECT_EQ(server.Post("/Backstage/AssetUpdate/Check", "os=Linux&manifest=nonsense").status, 400);
    const auto version = server.Json("/Backstage/VersionUpdate/Check", "app=Zarn");
    EXPECT_EQ(version.At("Upgrade"), engine::Value(false));
}

} // namespace
