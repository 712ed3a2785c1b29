/*
 * Runs the client's update from the version check to the installed files against a test server,
 * and checks which signed script chunks run. The fixture publishes version 1.0.0 and installs the
 * same files on the client; a test then publishes 1.0.1, may damage one side, and calls RunUpdate,
 * whose callbacks append to events. The outcome is read from events, the installed folder and the
 * log. The resume test steps a downloader by hand, and the two script tests leave the update
 * manager out.
 */
#include "services/client/client_fixture.h"
#include "services/core/crypto.h"
#include "services/update/content_publisher.h"
#include "services/update/published_content.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/scene/game_object.h"
#include "game/core/io/file_hash_utils.h"
#include "game/data/profiles/user_profile.h"
#include "game/script/script_env_manager.h"
#include "game/script/script_key.h"
#include "game/startup/update/app_update.h"
#include "game/startup/update/asset_update.h"
#include "game/startup/update/u_downloader.h"
#include "game/startup/update/update_mgr.h"
#include "game/startup/update/update_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace client_test {
namespace {

namespace fs = std::filesystem;
using Zarn::Services::Crypto;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a mismatch
// and not as an exception.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Makes 40000 bytes with every seventh one varied (index 28 gives 28 % 26 = 2, a 'c') and writes
// the title over the bytes from 20000 on. The length never changes, so two titles give files that
// differ in a few bytes and suit a small patch.
std::string Prefabs(const std::string& title) {
    std::string text(40000, 'p');
    for (std::size_t i = 0; i < text.size(); i += 7)
        text[i] = static_cast<char>('a' + i % 26);
    text.replace(20000, title.size(), title);
    return text;
}

/// A client with installed content "1.0.0" and a server that has published it, then "1.0.1".
class ClientUpdateTest : public ClientTest {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override {
        ClientTest::SetUp();
        Zarn::AppUpdate::CaptureFolders();
        publisher.Publish(published::Pack(server.Data(), "1.0.0", 1, v1));
        for (const auto& [name, bytes] : v1)
            WriteFile(Installed() / name, bytes);
        // Built by the same function as the published manifest, so the hashes the client reports
        // are ones the server has already seen.
        WriteFile(Installed() / "Linux.json", published::Manifest("1.0.0", 1, v1));
    }

    fs::path Installed() const { return data.Path() / "Linux"; }
    fs::path Cache() const { return Zarn::AppUpdate::TemporaryCachePath(); }
    void PublishV2() { publisher.Publish(published::Pack(server.Data(), "1.0.1", 2, v2)); }

    /// Runs the update as the launch does, answering every question with `Continue`.
    Zarn::UpdateMgr& RunUpdate() {
        Zarn::UpdateMgr& manager = Zarn::UpdateMgr::AddTo(engine::GameObject::Create("Launch"), Base() + "/Backstage");
        manager.OnAppVersionUpdate = [&](Zarn::VersionInfo info) {
            events.push_back("version " + info.Url);
            manager.Continue();
        };
        manager.OnAssetUpdate = [&](std::int64_t total) {
            events.push_back("ask " + Zarn::AssetUpdate::ShownTotal(total));
            manager.Continue();
        };
        // Keeps just the latest value; the arguments are the bytes received and the total.
        manager.OnDownloadProgress = [&](Zarn::AssetDownloader*, std::string, std::int64_t received, std::int64_t total,
                                         float) { bar = Zarn::AssetUpdate::ProgressValue(received, total); };
        // Failures are answered with Continue as well, so the run can reach CheckCompleted. The
        // failure tests then read the last event to learn which step refused.
        manager.OnDownloadFailed = [&] {
            events.push_back("download failed");
            manager.Continue();
        };
        manager.OnDownloadCompleted = [&] { events.push_back("downloaded"); };
        manager.OnPatchFailed = [&] {
            events.push_back("patch failed");
            manager.Continue();
        };
        manager.OnProcessAssetCompleted = [&] { events.push_back("installed"); };
        manager.Check();
        // A timeout is recorded with the log text but does not stop the test, so the checks after
        // RunUpdate still run.
        EXPECT_TRUE(RunUntil([&] { return manager.CheckCompleted; }, 6000)) << Logged();
        return manager;
    }

    // Publishes into the folder the tests also write to directly, for version.json and for files
    // under objects.
    Zarn::Services::ContentPublisher publisher{server.Data().Path() / "update"};
    const Files v1 = {{"ui/prefabs.ab", Prefabs("Old title")}, {"encrypted/configfile.ab", "tables v1"}};
    // Covers three cases against v1: prefabs changes in place, configfile stays the same, and two
    // bundles are new. The new ones hold equal bytes, so they have one SHA-1 between them.
    const Files v2 = {{"ui/prefabs.ab", Prefabs("A brand new title")},
                      {"encrypted/configfile.ab", "tables v1"},
                      {"encrypted/luascripts.core.ab", "main module v2"},
                      {"encrypted/luascripts.extra.ab", "main module v2"}};
    std::vector<std::string> events;
    // Stays at -1 until the first progress callback.
    float bar = -1.0f;
};

TEST_F(ClientUpdateTest, APublishedVersionIsPatchedDownloadedAndInstalled) {
    PublishV2();
    // With Upgrade set, the client asks about the program version before it asks about the
    // content, which is why the version event comes first below.
    WriteFile(server.Data().Path() / "update" / "version.json",
              R"({"Upgrade": true, "Mandatory": false, "Url": "https://store.example/cloudwing"})");
    RunUpdate();
    // Two new files share one address; each is finished by its own transfer.
    ASSERT_EQ(events.size(), 4u) << Logged();
    EXPECT_EQ(events[0], "version https://store.example/cloudwing");
    EXPECT_TRUE(events[1].starts_with("ask ")) << events[1];
    EXPECT_NE(events[1], "ask ?");
    EXPECT_EQ(events[2], "downloaded");
    EXPECT_EQ(events[3], "installed");
    for (const auto& [name, bytes] : v2)
        EXPECT_EQ(ReadFile(Installed() / name), bytes) << name;
    // Compared as text, so the client has to write the same key order and spacing as Manifest
    // does.
    EXPECT_EQ(ReadFile(Installed() / "Linux.json"), published::Manifest("1.0.1", 2, v2));
    EXPECT_LE(bar, 1.0f);
    // The right bytes could also have come from a whole download; the log line is what shows that
    // a patch was used.
    EXPECT_NE(Logged().find("有更新资源需要Patch"), std::string::npos) << "the prefabs came as a patch";
    EXPECT_TRUE(fs::exists(Zarn::UpdatePaths::InstalledPath("ui/prefabs.ab")));

    // Up to date now: nothing asked, nothing installed.
    events.clear();
    // The version question comes back because version.json still offers the upgrade, while the
    // content now matches 1.0.1.
    RunUpdate();
    EXPECT_EQ(events, (std::vector<std::string>{"version https://store.example/cloudwing"}));
}

TEST_F(ClientUpdateTest, ACorruptDownloadIsRefusedAndTheOldContentStays) {
    PublishV2();
    // Objects are stored under the SHA-1 of their bytes, so overwriting this one makes the served
    // content disagree with its name. Both new bundles point to it.
    const std::string sha1 = Crypto::Sha1Hex("main module v2");
    WriteFile(server.Data().Path() / "update" / "objects" / sha1, "main module v2 but tampered");
    const std::string before = ReadFile(Installed() / "Linux.json");
    RunUpdate();
    EXPECT_EQ(events.back(), "download failed");
    EXPECT_EQ(ReadFile(Installed() / "Linux.json"), before);
    // The patch for prefabs was not damaged, yet it must not be installed either: one refused
    // download holds back the whole version.
    EXPECT_EQ(ReadFile(Installed() / "ui/prefabs.ab"), v1[0].second);
    EXPECT_FALSE(fs::exists(Installed() / "encrypted/luascripts.core.ab"));
    const std::string log = Logged();
    // The number in the log is the attempt, so 2 and 3 are the two repeats after the first try.
    EXPECT_NE(log.find("重试(2)"), std::string::npos);
    EXPECT_NE(log.find("重试(3)"), std::string::npos);
    EXPECT_EQ(log.find("重试(4)"), std::string::npos) << "three attempts in all";
}

TEST_F(ClientUpdateTest, APatchOverAChangedFileFailsAndInstallsNothing) {
    PublishV2();
    // Linux.json still lists the 1.0.0 hash, so the server offers a patch made from the old file
    // while the disk holds another one of the same length.
    WriteFile(Installed() / "ui/prefabs.ab", Prefabs("Locally changed"));
    const std::string before = ReadFile(Installed() / "Linux.json");
    RunUpdate();
    EXPECT_EQ(events.back(), "patch failed");
    EXPECT_EQ(ReadFile(Installed() / "Linux.json"), before);
    // The new bundles need no patch, but the failed one keeps them out as well.
    EXPECT_FALSE(fs::exists(Installed() / "encrypted/luascripts.core.ab"));
}

TEST_F(ClientUpdateTest, ADownloadCutHalfWayResumesFromTheFileLength) {
    const std::string whole = Prefabs("Resumed");
    const std::string sha1 = Crypto::Sha1Hex(whole);
    // Placed straight into the object store, since the files address needs just the hash and no
    // published version.
    WriteFile(server.Data().Path() / "update" / "objects" / sha1, whole);
    const std::string url = server.Server().HttpBase() + "/Backstage/files/" + sha1;
    const fs::path target = Cache() / "resume.ab";
    // Leaves the first 20000 of 40000 bytes, as an interrupted download would.
    WriteFile(target, whole.substr(0, whole.size() / 2));

    Zarn::UDownloader downloader;
    bool completed = false;
    downloader.OnDownloadCompleted = [&](const std::string&, const std::string&, double) { completed = true; };
    downloader.DownloadAsync(url, target.string(), false);
    ASSERT_TRUE(RunUntil([&] {
        // The test has to step the downloader itself, as no update manager does it here.
        downloader.Update();
        return completed;
    }));
    // Sent again whole, the file would have grown past the original by half.
    EXPECT_EQ(ReadFile(target), whole);
    EXPECT_EQ(downloader.ReceivedBytes(), static_cast<std::int64_t>(whole.size())) << "it counts the bytes it had";

    // A file that is already whole is answered 416 and completes without data.
    Zarn::UDownloader again;
    bool done = false;
    again.OnDownloadCompleted = [&](const std::string&, const std::string&, double) { done = true; };
    // The file now has all 40000 bytes, so a resume would begin at offset 40000, one past the last
    // byte.
    again.DownloadAsync(url, target.string(), false);
    ASSERT_TRUE(RunUntil([&] {
        again.Update();
        return done;
    }));
    EXPECT_EQ(ReadFile(target), whole);
}

TEST_F(ClientUpdateTest, OnlyAChunkSignedWithTheScriptKeyRuns) {
    const std::string key = Crypto::NewEd25519Key();
    const fs::path keyFile = data.Path() / "script_key.pub";
    WriteFile(keyFile, Crypto::Ed25519PublicHex(key) + "\n");
    // Set before the script manager is used, and put back when the test ends.
    testing_support::ScopedEnv keyEnv{Zarn::ScriptKey::kKeyFileVariable, keyFile.string()};
    Zarn::ScriptEnvManager& scripts = *Zarn::ScriptEnvManager::InstAC();
    // Counts its own runs: an unset ran becomes 1, and a second run would make it 2.
    const std::string chunk = "ran = (ran or 0) + 1";
    const std::string other = Crypto::NewEd25519Key();
    struct Case {
        std::string chunk;
        std::string signature;
        bool runs;
    };
    // After the good pair come a changed text under the old signature, a signature by another key,
    // an empty one, and one of the right length whose first two characters are not hex digits.
    const Case cases[] = {
        {chunk, Crypto::Ed25519SignHex(key, chunk), true},
        {chunk + " ran = 99", Crypto::Ed25519SignHex(key, chunk), false},
        {chunk, Crypto::Ed25519SignHex(other, chunk), false},
        {chunk, "", false},
        {chunk, "zz" + Crypto::Ed25519SignHex(key, chunk).substr(2), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scripts.RunSignedChunk(c.chunk, c.signature, "test"), c.runs) << c.signature;
    // Checks the effect and not just the return value: 2 or 99 would mean that a refused chunk had
    // run all the same.
    EXPECT_EQ(scripts.Env().Global("ran"), engine::Value(std::int64_t{1}));
    scripts.Unload();
}

TEST_F(ClientUpdateTest, TheProfilesDebugChunkRunsOnlyUnderTheScriptKey) {
    const std::string key = Crypto::NewEd25519Key();
    const fs::path keyFile = data.Path() / "script_key.pub";
    WriteFile(keyFile, Crypto::Ed25519PublicHex(key) + "\n");
    testing_support::ScopedEnv keyEnv{Zarn::ScriptKey::kKeyFileVariable, keyFile.string()};
    const std::string chunk = "debugged = (debugged or 0) + 1";
    // Builds the JSON text that SetLuaDebug takes, with the chunk under "script" and its signature
    // under "sign".
    const auto signedText = [&](const std::string& script, const std::string& sign) {
        auto dict = std::make_shared<engine::ValueDict>();
        dict->Set("script", script);
        dict->Set("sign", sign);
        return engine::Json::Write(engine::Value(dict));
    };
    // Only the first text may run. The others are unsigned, changed after signing, signed by a key
    // that is not the configured one, or carry a number in place of the script.
    const std::string texts[] = {
        signedText(chunk, Crypto::Ed25519SignHex(key, chunk)),
        chunk, // a bare chunk carries no signature
        signedText(chunk + " debugged = 99", Crypto::Ed25519SignHex(key, chunk)),
        signedText(chunk, Crypto::Ed25519SignHex(Crypto::NewEd25519Key(), chunk)),
        "{\"script\": 5}",
    };
    // No result is read from the call, so the count in debugged has to tell which texts ran.
    for (const std::string& text : texts)
        Zarn::UserProfile::Inst().SetLuaDebug(text);
    Zarn::ScriptEnvManager& scripts = *Zarn::ScriptEnvManager::InstAC();
    EXPECT_EQ(scripts.Env().Global("debugged"), engine::Value(std::int64_t{1})) << "only the signed chunk ran";
    scripts.Unload();
}

} // namespace
} // namespace client_test
