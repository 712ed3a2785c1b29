/*
 * Checks the parts around a server request: reading the code of a reply, masking what goes into
 * the log, keeping ids and sessions on the device, and applying the server state service's
 * answers. Several of these parts hold static state, so the tests reset it before or after use.
 * StoredIdentities keeps the stored data in a temporary folder, and ServerState fixes the server
 * clock so that maintenance times can be given as offsets from now.
 */
#include "engine/base/json.h"
#include "engine/device/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/net/account/identifys.h"
#include "game/net/account/official_account_remeber.h"
#include "game/net/json_rpc_result.h"
#include "game/net/log_mask.h"
#include "game/net/server_config.h"
#include "game/net/server_state_checker.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using Zarn::JsonRPCResult;

TEST(JsonRPCResult, CodesReadOnceFromWhatTheServerWrote) {
    // A whole number counts, also when written as a string. A missing code or one of another kind
    // reads as 0, while a text that is not a JSON object gives 400.
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"{}", 0},
        {R"({"code":"12"})", 12},
        {R"({"code":1.5})", 0},
        {R"({"code":true})", 0},
        {R"({"code":null})", 0},
        {R"({"code":-50111})", -50111},
        {"", 400},
        {"[1]", 400},
        {"{\"code\":", 400},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(JsonRPCResult(text).Code(), code) << text;
    JsonRPCResult broken("not json");
    EXPECT_EQ(broken.ErrorMsg(), "parse json error");
    // The text is kept as it came, even though it could not be parsed.
    EXPECT_EQ(broken.RawData(), "not json");
}

TEST(LogMask, SecretsAndThePlayersIdsLeaveTheLogMasked) {
    Zarn::Identifys::ResetMemory();
    // The id has to be known before masking: in the request below it stands in a plain argument
    // list, with no key name to recognize it by.
    Zarn::Identifys::SetUserId(std::string(32, 'u'));
    const std::string masked = Zarn::LogMask::Json(
        R"({"password":"p","nested":{"smsCode":"1234","accountId":"acc-777"},"list":[{"token":"t"}],"keep":"me"})");
    // The one-letter secrets are searched for with their quotes, since a bare p or t also occurs
    // in the key names.
    for (const char* secret : {"\"p\"", "1234", "acc-777", "\"t\""})
        EXPECT_EQ(masked.find(secret), std::string::npos) << secret;
    EXPECT_NE(masked.find("\"keep\":\"me\""), std::string::npos);
    const std::string body =
        Zarn::LogMask::RequestBody(R"({"method":"M","params":[3,")" + std::string(32, 'u') + "\"]}");
    // The id is masked by its value, while the number before it stays readable.
    EXPECT_EQ(body.find(std::string(32, 'u')), std::string::npos);
    EXPECT_NE(body.find("[3,"), std::string::npos);
    // A text that cannot be parsed is replaced by its length: "abc secret" has 10 bytes.
    EXPECT_EQ(Zarn::LogMask::Json("abc secret"), "(10 bytes, not JSON)");
    // A battle result's signature is its third argument; the status and the nonce stay readable.
    const std::string result = Zarn::LogMask::RequestBody(
        R"({"method":"CalcBattleResult","params":["{\"Time\":5}","nonce-1","c853400681d753554d260f96cc5b8dca",null]})");
    EXPECT_EQ(result.find("c853400681d753554d260f96cc5b8dca"), std::string::npos);
    EXPECT_NE(result.find("nonce-1"), std::string::npos);
    EXPECT_NE(result.find("Time"), std::string::npos);
    Zarn::Identifys::ResetMemory();
}

class StoredIdentities : public SceneTest {
protected:
    void SetUp() override {
        // The environment variable is already set when the fixture object is built, so this reload
        // reads from the empty temporary folder and drops what an earlier test had loaded.
        engine::Preferences::Reload();
        Zarn::Identifys::ResetMemory();
        SceneTest::SetUp();
    }
    // Declared before env, which takes its path from this folder.
    testing_support::TempFolder data;
    testing_support::ScopedEnv env{"CLOUDWING_DATA_DIR", data.Path().string()};
};

TEST_F(StoredIdentities, UserIdsAreTrimmedAndCheckedAndDeviceIdsOutliveARestart) {
    // One character too few and one too many both throw, and neither attempt leaves an id behind.
    EXPECT_THROW(Zarn::Identifys::SetUserId(std::string(31, 'a')), engine::ArgumentError);
    EXPECT_THROW(Zarn::Identifys::SetUserId(std::string(33, 'a')), engine::ArgumentError);
    EXPECT_FALSE(Zarn::Identifys::UserIdMd5().has_value());
    // The blanks are trimmed before the length is checked: 35 characters come in and 32 are kept.
    Zarn::Identifys::SetUserId("  " + std::string(32, 'a') + "\t");
    EXPECT_EQ(Zarn::Identifys::UserId(), std::string(32, 'a'));
    EXPECT_EQ(Zarn::Identifys::UserIdMd5()->size(), 32u);

    Zarn::Identifys::GetDeviceId = [] { return std::optional<std::string>("ab-cd-ef"); };
    // The hyphens of the platform's id are taken out.
    EXPECT_EQ(Zarn::Identifys::DeviceId(), "abcdef");
    // Dropping the memory but not the preferences plays a restart.
    Zarn::Identifys::ResetMemory();
    Zarn::Identifys::GetDeviceId = [] { return std::optional<std::string>("other"); };
    EXPECT_EQ(Zarn::Identifys::DeviceId(), "abcdef") << "the stored id wins over a changed platform id";

    // The stored id and the one in memory both have to go, or the platform would not be asked
    // again.
    engine::Preferences::DeleteKey(Zarn::Identifys::kDeviceIdKey);
    Zarn::Identifys::ResetMemory();
    Zarn::Identifys::GetDeviceId = [] { return std::optional<std::string>("9F89C84A559F573636A47FF8DAED0D33"); };
    // This platform id is refused and leaves no device id at all, not even a random one.
    EXPECT_FALSE(Zarn::Identifys::DeviceId().has_value());
    // Without a platform source an id is made up instead of staying empty.
    Zarn::Identifys::GetDeviceId = nullptr;
    EXPECT_EQ(Zarn::Identifys::DeviceId()->size(), 32u) << "a desktop makes a random id";
    EXPECT_EQ(Zarn::Identifys::InstallId().size(), 32u);
}

TEST_F(StoredIdentities, TheSessionTokenIsKeptEncipheredAndAnOldPlainOneMovesOver) {
    // Nothing is stored yet, so this is the default.
    EXPECT_EQ(Zarn::AccountLoginTypeMgr::GetLoginType(), Zarn::AccountLoginType::Guest);
    Zarn::AccountLoginTypeMgr::SetLoginType(Zarn::AccountLoginType::Official);
    EXPECT_EQ(Zarn::AccountLoginTypeMgr::GetLoginType(), Zarn::AccountLoginType::Official);
    EXPECT_FALSE(Zarn::AccountLoginTypeMgr::IsAccoutBinded("h"));
    Zarn::AccountLoginTypeMgr::SetAccountBinded("h");
    EXPECT_TRUE(Zarn::AccountLoginTypeMgr::IsAccoutBinded("h"));

    Zarn::OfficialAccountRemeber::RememberUserName("pilot");
    Zarn::OfficialAccountRemeber::RememberSession("session-token-xyz");
    // An empty token does not overwrite the remembered one.
    Zarn::OfficialAccountRemeber::RememberSession("");
    EXPECT_EQ(Zarn::OfficialAccountRemeber::GetSession(), "session-token-xyz");
    // Every file in the data folder is searched as raw bytes, so the token would be found
    // whichever file it was written to.
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("session-token-xyz"), std::string::npos) << entry.path();
    }
    Zarn::OfficialAccountRemeber::Clear();
    EXPECT_FALSE(Zarn::OfficialAccountRemeber::GetSession().has_value());
    // Clear forgets the session but keeps the name for the next login.
    EXPECT_EQ(Zarn::OfficialAccountRemeber::GetUserName(), "pilot");

    engine::Preferences::SetString(Zarn::OfficialAccountRemeber::kSessionName, "b2xkLXRva2Vu"); // "old-token"
    // The first read returns the old entry and removes its key, so the second read has to find the
    // token in its new place.
    EXPECT_EQ(Zarn::OfficialAccountRemeber::GetSession(), "old-token");
    EXPECT_FALSE(engine::Preferences::HasKey(Zarn::OfficialAccountRemeber::kSessionName));
    EXPECT_EQ(Zarn::OfficialAccountRemeber::GetSession(), "old-token");
}

class ServerState : public SceneTest {
protected:
    // In seconds; the clock below takes milliseconds.
    static constexpr std::int64_t kNow = 1800000000;
    void SetUp() override {
        SceneTest::SetUp();
        engine::GameObject::Create("TimeManager").AddComponent<Zarn::TimeManager>().ResetServerTime(kNow * 1000);
        checker = Zarn::ServerStateChecker::Inst();
    }
    // Returns the notices that one reply sends out. The listener is there just for the call to
    // ApplyReply, so a notice has to be sent before that call returns.
    std::vector<std::int64_t> Notices(const std::string& state) {
        std::vector<std::int64_t> notices;
        const Zarn::Messenger<std::int64_t>::Callback listen = [&](std::int64_t v) { notices.push_back(v); };
        Zarn::Messenger<std::int64_t>::AddListener("MSG_MaintainNotify", listen);
        checker->ApplyReply(R"({"state":)" + state + "}");
        // The callback refers to the local list, so it must be removed before the function
        // returns.
        Zarn::Messenger<std::int64_t>::RemoveListener("MSG_MaintainNotify", listen);
        return notices;
    }
    Zarn::ServerStateChecker* checker = nullptr;
};

TEST_F(ServerState, MaintenanceWindowsGiveTheNoticesAndTheOpenServices) {
    // Builds a time relative to the fixed clock, in the seconds that the service uses.
    const auto at = [](std::int64_t offset) { return std::to_string(kNow + offset); };
    struct Case {
        std::string state;
        std::vector<std::int64_t> notices;
    };
    // st opens a maintenance window and et ends it. A start 599 seconds ahead is announced with
    // the time left, while 600 is still too far off. A start in the past gives 0, unless the end
    // has passed too, which gives no notice. A plain false for Global also counts as maintenance
    // right now.
    const std::vector<Case> cases = {
        {R"({"User":true})", {Zarn::ServerStateChecker::kNoMaintenance}},
        {R"({"Global":{"st":)" + at(599) + "}}", {599}},
        {R"({"Global":{"st":)" + at(600) + "}}", {}},
        {R"({"Global":{"st":)" + at(-10) + "}}", {0}},
        {R"({"Global":{"st":)" + at(-10) + R"(,"et":)" + at(-1) + "}}", {}},
        {R"({"Global":false})", {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Notices(c.state), c.notices) << c.state;

    checker->ApplyReply(R"({"state":{"User":true}})");
    EXPECT_FALSE(checker->GetState("ChannelSdk", false).first) << "a key the service did not send is closed";
    EXPECT_TRUE(checker->GetState("User", false).first);
    // A reply that is not an object is turned down.
    EXPECT_FALSE(checker->ApplyReply("[]"));
}

TEST_F(ServerState, TheServiceMovesTheEndpoints) {
    // The keys are matched with their case: the lowercase one neither replaces the address of
    // Global nor ends up at China.
    checker->ApplyReply(R"({"url":{"Global":"https://a.example/index/index.php","global":"x"}})");
    EXPECT_EQ(Zarn::ServerConfig::GetUrl(Zarn::ServerRegion::Global), "https://a.example/index/index.php");
    EXPECT_NE(Zarn::ServerConfig::GetUrl(Zarn::ServerRegion::China), "x");
    // The promotion address takes its host from the moved endpoint but has its own path. A find
    // result of 0 means that the address begins with this text.
    EXPECT_EQ(Zarn::ServerConfig::GetPromotionUrl("p1").find("https://a.example/Promotion/Promotion.php?channelId="),
              0u);
    // A plain string in place of the object reaches China too, which the reply before did not
    // name.
    checker->ApplyReply(R"({"url":"https://b.example/KQ3V27/index.php"})");
    EXPECT_EQ(Zarn::ServerConfig::GetUrl(Zarn::ServerRegion::China), "https://b.example/KQ3V27/index.php");
    // The addresses are static and would otherwise stay moved for the tests that follow.
    Zarn::ServerConfig::Reset();
}

} // namespace
