/*
 * Tests the update service over HTTP: a publisher turns packed folders into published versions,
 * and a client's manifest is posted to learn what that client has to fetch. AssetCheck returns the
 * reply, in which an empty dictionary means up to date; otherwise it holds the new manifest and an
 * entry per changed file. The tests download the offered address, apply the patch and compare the
 * bytes. They also cover refused publications, bad requests and bundles that are enciphered when
 * published.
 */
#include "services/core/crypto.h"
#include "services/support/test_server.h"
#include "services/update/content_publisher.h"
#include "services/update/published_content.h"
#include "services/update/update_store.h"

#include "engine/assets/binary_patch.h"
#include "engine/assets/bundle.h"
#include "game/core/io/des_encryption.h"
#include "game/data/assets/asset_bundle_manifest.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using published::Manifest;
using published::Pack;
using testing_support::TestServer;
using Zarn::Services::Crypto;

// Percent-encodes each byte that is not a letter or digit, so a quote (0x22) becomes %22. The
// bytes are read as unsigned because a negative value would be invalid for isalnum and would index
// outside kHex.
std::string Form(const std::string& manifest) {
    std::string encoded;
    for (unsigned char c : manifest) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        if (std::isalnum(c))
            encoded += static_cast<char>(c);
        else
            encoded += std::string("%") + kHex[c >> 4] + kHex[c & 15];
    }
    // The version fields are fixed; between calls only the manifest tells one client from another.
    return "app=Zarn&version=1.0.0&versionCode=0&platform=GooglePlay&os=Linux&channel=Local_&deviceId=d&manifest=" +
           encoded;
}

// Expects status 200 and a JSON object as the body, so requests meant to fail are posted directly
// instead.
engine::ValueDict AssetCheck(TestServer& server, const std::string& manifest) {
    const auto result = server.Post("/Backstage/AssetUpdate/Check", Form(manifest),
                                    {{"content-type", "application/x-www-form-urlencoded"}});
    EXPECT_EQ(result.status, 200) << result.body;
    return *engine::Json::Parse(result.body).AsDict();
}

// Cuts the server's base off an offered address, because HttpGet takes the host, port and path
// separately. rfind with position 0 tests for a prefix.
std::string Path(TestServer& server, const std::string& url) {
    const std::string base = server.Server().HttpBase();
    EXPECT_EQ(url.rfind(base, 0), 0u) << url;
    return url.substr(base.size());
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A view without a copy: the string must outlive it.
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
    // The client holds exactly what is published, so the reply is empty.
    EXPECT_EQ(AssetCheck(server, installed).Count(), 0u);

    std::string prefabs2 = prefabs;
    // Eleven characters replace eleven, so the file keeps its 30000 bytes and the change stays
    // local.
    prefabs2.replace(15000, 11, "a new title");
    publisher.Publish(
        Pack(server.Data(), "1.0.1", 2, {{"ui/prefabs.ab", prefabs2}, {"encrypted/configfile.ab", config}}));
    const auto reply = AssetCheck(server, installed);
    ASSERT_TRUE(reply.Contains("manifest"));
    EXPECT_FALSE(reply.Contains("encrypted/configfile.ab"));
    const auto item = reply.At("ui/prefabs.ab").AsDict();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->At("patch"), engine::Value(true));
    // "new" is the hash of the finished file, while "sha1" and "size" describe the bytes to
    // download, here the patch.
    EXPECT_EQ(item->At("new").ToString(), Crypto::Sha1Hex(prefabs2));
    const std::int64_t size = item->At("size").ToInt64();
    // The whole file has 30000 bytes, so this bound shows that a real difference is sent.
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
    // An open-ended range asks for everything from the first missing byte on.
    const auto tail = get({{"range", "bytes=" + std::to_string(head.size()) + "-"}});
    EXPECT_EQ(tail.status, 206);
    // The last position is inclusive: a 1000-byte patch cut at 500 would give "bytes
    // 500-999/1000".
    EXPECT_EQ(tail.headers.at("content-range"),
              "bytes " + std::to_string(head.size()) + "-" + std::to_string(size - 1) + "/" + std::to_string(size));
    const std::string patch = head + tail.body;
    // The offset equals the size, one past the last byte, so there is nothing left to send.
    EXPECT_EQ(get({{"range", "bytes=" + std::to_string(size) + "-"}}).status, 416);
    EXPECT_EQ(Crypto::Sha1Hex(patch), item->At("sha1").ToString());
    EXPECT_EQ(Text(engine::BinaryPatch::Apply(Bytes(prefabs), Bytes(patch))), prefabs2);

    // A client whose file the service never published gets the whole file.
    const auto stranger = AssetCheck(server, Manifest("0.9.0", 0, {{"ui/prefabs.ab", "something else"}}));
    const auto full = stranger.At("ui/prefabs.ab").AsDict();
    EXPECT_EQ(full->At("patch"), engine::Value(false));
    // The patch address from the earlier reply must still work after another client's check.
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
    // The pack itself is sound; only its manifest is replaced by one whose file name climbs out of
    // the content folder.
    std::ofstream(std::filesystem::path(escaping) / "Linux" / "Linux.json")
        << Manifest("1.0.1", 2, {{"../../outside.ab", "v2"}});
    EXPECT_THROW(publisher.Publish(escaping), std::runtime_error);
    const std::string lying = Pack(server.Data(), "1.0.2", 3, {{"ui/prefabs.ab", "v3"}});
    // The manifest was written for "v3", so its hash and size no longer fit the file.
    std::ofstream(std::filesystem::path(lying) / "Linux" / "ui" / "prefabs.ab") << "tampered";
    EXPECT_THROW(publisher.Publish(lying), std::runtime_error);
    // A client on 1.0.0 is still up to date, so neither refused publication replaced the current
    // version.
    EXPECT_EQ(AssetCheck(server, before).Count(), 0u);

    EXPECT_EQ(server.Post("/Backstage/files/..%2f..%2fserver.db", "").status, 404);
    EXPECT_EQ(testing_support::HttpGet(server.Address(), server.Port(), "/Backstage/files/../server.db").status, 404);
    EXPECT_EQ(server.Post("/Backstage/AssetUpdate/Check", "os=Linux&manifest=nonsense").status, 400);
    // This test writes no version.json, and the answer is then that there is no upgrade.
    const auto version = server.Json("/Backstage/VersionUpdate/Check", "app=Zarn");
    EXPECT_EQ(version.At("Upgrade"), engine::Value(false));
}

std::string PlainBundle(const std::string& text) {
    engine::BundleWriter writer;
    writer.Add("Entry.txt", std::string_view(text));
    const auto bytes = writer.Write();
    return {bytes.begin(), bytes.end()};
}

// The tests compare hashes of this output with published ones, which requires that equal text and
// key encipher to equal bytes.
std::string Enciphered(const std::string& plain, const std::string& key) {
    const auto bytes = Zarn::DESEncryption::Encrypt(Bytes(plain), key);
    return {bytes.begin(), bytes.end()};
}

// A packed folder whose sealed settings hold the bundle key, sealed as the build seals them.
std::string PackSealed(TestServer& server, const std::string& version, int code,
                       const std::vector<std::pair<std::string, std::string>>& files) {
    const std::string root = Pack(server.Data(), version, code, files);
    std::filesystem::create_directories(std::filesystem::path(root) / "resources");
    // Two layers: the seal protects the bundle key, and the bundle key enciphers the bundles. The
    // publisher needs the same seal in its constructor to get at the key.
    std::ofstream(std::filesystem::path(root) / "resources" / "PlumVest.json")
        << R"({"AssetBundle": ")" << Zarn::DESEncryption::Encrypt(std::string("BundleK!"), "TestSeal") << R"("})";
    return root;
}

TEST(UpdateService, PlainEncipheredBundlesArePublishedEncipheredAndTheBuiltInPlainCopyIsPatchedFrom) {
    TestServer server;
    Zarn::Services::ContentPublisher publisher(server.Data().Path() / "update", "TestSeal");
    const std::string config1 = PlainBundle("tables v1");
    const std::string scripts = PlainBundle("main module");
    const std::vector<std::pair<std::string, std::string>> v1 = {{"encrypted/configfile.ab", config1},
                                                                 {"encrypted/luascripts.ab", scripts}};
    publisher.Publish(PackSealed(server, "1.0.0", 1, v1));
    const std::string cipher1 = Enciphered(config1, "BundleK!");
    // Reads the manifest the publisher wrote, not the packed one, which still lists the plain
    // hashes.
    const auto published = Zarn::AssetBundleManifest::FromJson(
        Zarn::Services::UpdateStore::ReadFile(server.Data().Path() / "update" / "Linux.json"));
    ASSERT_TRUE(published);
    const auto* build = published->GetAssetBundleBuild("encrypted/configfile.ab", false);
    ASSERT_TRUE(build);
    EXPECT_EQ(build->Sha1, Crypto::Sha1Hex(cipher1));
    EXPECT_EQ(build->FileSize, static_cast<std::int64_t>(cipher1.size()));
    // A client built with the plain copies holds this content already.
    const std::string builtIn = Manifest("1.0.0", 1, v1);
    // The client reports plain hashes while the published manifest has enciphered ones; the
    // service must treat both as the same content.
    EXPECT_EQ(AssetCheck(server, builtIn).Count(), 0u);

    const std::string config2 = PlainBundle("tables v2, a changed table");
    publisher.Publish(PackSealed(server, "1.0.1", 2, {{"encrypted/configfile.ab", config2}, v1[1]}));
    const auto reply = AssetCheck(server, builtIn);
    const auto item = reply.At("encrypted/configfile.ab").AsDict();
    ASSERT_TRUE(item);
    EXPECT_FALSE(reply.Contains("encrypted/luascripts.ab"));
    EXPECT_EQ(item->At("patch"), engine::Value(true));
    const std::string cipher2 = Enciphered(config2, "BundleK!");
    EXPECT_EQ(item->At("new").ToString(), Crypto::Sha1Hex(cipher2));
    const std::string patch =
        testing_support::HttpGet(server.Address(), server.Port(), Path(server, item->At("url").ToString())).body;
    // The patch leads from the plain old bundle straight to the enciphered new one, so the client
    // needs no separate enciphering step.
    EXPECT_EQ(Text(engine::BinaryPatch::Apply(Bytes(config1), Bytes(patch))), cipher2);
    // The manifest the client writes names the plain copy it still holds of the unchanged bundle.
    const auto written = Zarn::AssetBundleManifest::FromJson(reply.At("manifest").ToString());
    ASSERT_TRUE(written);
    // Listing the enciphered hash here would describe a file the client does not have, since the
    // unchanged bundle is not sent.
    EXPECT_EQ(written->GetAssetBundleBuild("encrypted/luascripts.ab", false)->Sha1, Crypto::Sha1Hex(scripts));
    EXPECT_EQ(written->GetAssetBundleBuild("encrypted/configfile.ab", false)->Sha1, Crypto::Sha1Hex(cipher2));

    // Without the sealed settings a plain enciphered bundle cannot be published, and nothing changes.
    const std::string bare = Pack(server.Data(), "1.0.2", 3, {{"encrypted/configfile.ab", PlainBundle("v3")}});
    EXPECT_THROW(publisher.Publish(bare), std::runtime_error);
    // The client now reports one plain and one enciphered hash, and that mixture also counts as up
    // to date with 1.0.1.
    EXPECT_EQ(AssetCheck(server, reply.At("manifest").ToString()).Count(), 0u);
}

} // namespace
