#include "services/client/client_fixture.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/xml_element.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/core/base/messenger.h"
#include "game/data/config/game_config.h"
#include "game/hangar/settings/pop_page_setting_page.h"
#include "game/hangar/settings/setting_device_link.h"
#include "game/net/async_json_rpc.h"
#include "game/net/client.h"
#include "game/platform/social/i_social.h"
#include "game/platform/social/social_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/page_mgr.h"

#include <map>
#include <memory>
#include <string>

namespace {

using ZarnGUI::PageMgr;
using ZarnGUI::PopPage_SettingPage;
using ZarnGUI::Setting_DeviceLink;

/// A platform account that is signed in: what no desktop layer ever reports on its own.
class SignedInSocial : public Zarn::ISocial {
public:
    explicit SignedInSocial(std::string id) : _id(std::move(id)) {}
    void Authenticate(SignCallback callback) override { callback(true, _id); }
    void Logout() override {}
    bool Authed() const override { return true; }
    std::string GetUserId() const override { return _id; }

private:
    std::string _id;
};

engine::Value LoginArguments() {
    auto login = std::make_shared<engine::ValueDict>();
    login->Set("version", std::string("1.0.0"));
    login->Set("zone", 0);
    return engine::Value(login);
}

/// The settings pop-up with its device-link tab, on a game client logged in to a real server.
class DeviceLink : public client_test::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        _platform = Zarn::GameConfig::GetPlatform();
        engine::GameObject& ui = engine::GameObject::Create("UIParent");
        for (const char* root : {"BaseParent", "PopParent", "SurfaceParent", "BlockParent"})
            engine::GameObject::Create(root, &ui.GetTransform());
        PageMgr::SetUIParent(&ui.GetTransform());
        _sources["PopPage_SettingPage"] = R"(<Object name="PopPage_SettingPage"><RectTransform/><RootModelView/>
            <PopPage_SettingPage/><Object name="SubPage"><RectTransform/></Object></Object>)";
        _sources["Setting_Settings"] =
            R"(<Object name="Setting_Settings"><RectTransform/><RootModelView/><Setting_Settings/></Object>)";
        _sources["Setting_DeviceLink"] =
            R"(<Object name="Setting_DeviceLink"><RectTransform/><RootModelView/><Setting_DeviceLink/></Object>)";
        _sources["ConfirmPage"] =
            R"(<Object name="ConfirmPage"><RectTransform/><RootModelView/><DialogPage/></Object>)";
        _sources["PopPage_ReplaceAccountConfirmPage"] = R"(<Object name="PopPage_ReplaceAccountConfirmPage">
            <RectTransform/><RootModelView/><PopPage_ReplaceAccountConfirmPage/></Object>)";
        PageMgr::PageLoader = [this](const std::string& name) -> std::shared_ptr<engine::SceneTemplate> {
            const auto found = _sources.find(name);
            if (found == _sources.end())
                return nullptr;
            const engine::XmlElement root = engine::XmlElement::Parse(found->second, name);
            return std::make_shared<engine::SceneTemplate>(engine::SceneTemplate::FromXml(root, name));
        };
    }
    void TearDown() override {
        Zarn::SocialManager::Inst().SetSocial(nullptr);
        Zarn::GameConfig::SetPlatform(_platform);
        PageMgr::PageLoader = nullptr;
        PageMgr::SetUIParent(nullptr);
        engine::Tweens::Clear();
        ClientTest::TearDown();
    }

    /// A guest of its own device, logged in to the game server.
    void LogIn(const std::string& device) {
        Zarn::UserProfile::Inst().Reset();
        GuestAccountLogin(device);
        const Zarn::JsonRPCResult reply =
            Await(Zarn::AsyncJsonRPC::Request("Login", {LoginArguments(), engine::Value(device)}));
        ASSERT_TRUE(reply.Success()) << reply.ToString();
    }

    Setting_DeviceLink& OpenTab() {
        auto* settings = dynamic_cast<PopPage_SettingPage*>(PageMgr::ShowPopPage("PopPage_SettingPage"));
        EXPECT_NE(settings, nullptr);
        RunFor(0.1);
        auto* tab = dynamic_cast<Setting_DeviceLink*>(settings->ShowTabPage("Setting_DeviceLink", nullptr));
        EXPECT_NE(tab, nullptr);
        RunFor(0.1);
        _settings = settings;
        return *tab;
    }

    std::map<std::string, std::string> _sources;
    Zarn::Platform _platform{};
    PopPage_SettingPage* _settings = nullptr;
};

// The whole move on one machine: a bound Google Play account asks for a code on the old device,
// the page counts it down, and a new device on another platform types it and is offered the
// switch; the server has then used the code up.
TEST_F(DeviceLink, AnOldDeviceShowsTheServersCodeAndANewDeviceLinksWithIt) {
    Zarn::GameConfig::SetPlatform(Zarn::Platform::GooglePlay);
    SignedInSocial play("0f3c9a1d2e4b5c6d7e8f90a1b2c3d4e5");
    Zarn::SocialManager::Inst().SetSocial(&play);
    LogIn("old-device");
    const std::int32_t oldPlayer = Zarn::UserProfile::Inst().id();
    const std::string oldUser = Zarn::Identifys::UserId().value_or("");

    Setting_DeviceLink& tab = OpenTab();
    EXPECT_EQ(tab.Step(), 3) << "signed in but not bound";
    EXPECT_FALSE(tab.ButtonVisible());
    EXPECT_FALSE(tab.DataBindingWarning().empty());

    // The server binds no platform account that no sign-in of its proves; a bound profile's
    // platform id stands in for one here, and the tab starts over on the binding's news.
    const Zarn::JsonRPCResult bound = Await(Zarn::Client::Request(
        "AccountLogic:BindingAccount", {engine::Value("GooglePlay"), engine::Value(play.GetUserId())}));
    EXPECT_FALSE(bound.Success());
    Zarn::UserProfile::Inst().SetGooglePlayId(play.GetUserId());
    EXPECT_EQ(Zarn::UserProfile::Inst().SocialUserId(), play.GetUserId());
    Zarn::Messenger<>::Broadcast("BindingSuccess");
    EXPECT_EQ(tab.Step(), 1);

    tab.ClickOldDevice();
    EXPECT_EQ(tab.Step(), 2);
    tab.ClickOtherSystem();
    ASSERT_TRUE(RunUntil([&] { return tab.Step() == 4; }));
    const std::string shown = tab.SecurityCode();
    ASSERT_EQ(shown.size(), 14u) << shown;
    EXPECT_EQ(shown[4], ' ');
    EXPECT_EQ(shown[9], ' ');
    EXPECT_EQ(_settings->BackCount(), 0u) << "showing a code empties the back stack";
    // Ten minutes, shown at once; the server's clock has moved on a fraction of a second.
    const int first = tab.EffectiveTime();
    EXPECT_TRUE(first == 600 || first == 599) << first;
    EXPECT_EQ(tab.EffectiveTimeStr(), first == 600 ? "10:00" : "09:59");
    clock.Advance(2.0);
    RunFor(1.1);
    EXPECT_LE(tab.EffectiveTime(), first - 2) << "the countdown runs each second";

    std::string code = shown;
    std::erase(code, ' ');

    // The new device: another platform, its own guest.
    _settings->OnTapClose();
    RunFor(0.5);
    Zarn::GameConfig::SetPlatform(Zarn::Platform::Amazon);
    SignedInSocial amazon("amzn-new-device");
    Zarn::SocialManager::Inst().SetSocial(&amazon);
    LogIn("new-device");
    ASSERT_NE(Zarn::UserProfile::Inst().id(), oldPlayer);
    Setting_DeviceLink& newTab = OpenTab();
    ASSERT_EQ(newTab.Step(), 3) << "Amazon is a binding platform and this guest is unbound";
    Zarn::UserProfile::Inst().SetAmazonId(amazon.GetUserId());
    newTab.ClickStart();
    ASSERT_EQ(newTab.Step(), 1);
    Zarn::UserProfile::Inst().SetAmazonId("");
    newTab.ClickNewDevice();
    ASSERT_EQ(newTab.Step(), 5);

    newTab.SetInputCode(shown);
    EXPECT_EQ(newTab.ButtonSprite(), Setting_DeviceLink::kGreySprite) << "the code with its spaces";
    newTab.ClickLinkDevice();
    EXPECT_EQ(newTab.Step(), 5) << "a grey button does nothing";
    newTab.SetInputCode(code);
    EXPECT_EQ(newTab.ButtonSprite(), Setting_DeviceLink::kLinkSprite);
    newTab.ClickLinkDevice();
    EXPECT_TRUE(PageMgr::IsPageActive("Setting_Settings")) << "linking goes back to the settings tab";
    ASSERT_TRUE(RunUntil([] { return PageMgr::IsPageActive("PopPage_ReplaceAccountConfirmPage"); }));

    // The code is spent: a second try is refused by the server.
    const Zarn::JsonRPCResult again =
        Await(Zarn::Client::Request("AccountLogic:LinkToOtherDevice", {engine::Value("Amazon"), engine::Value(code)}));
    EXPECT_FALSE(again.Success());

    // The player confirms the switch: the old account is marked as moved, and the old device,
    // at its next login, is told so instead of getting another code.
    const Zarn::JsonRPCResult replaced =
        Await(Zarn::Client::Request("AccountLogic:ReplaceAccount", {engine::Value("Amazon"), engine::Value(oldUser)}));
    ASSERT_TRUE(replaced.Success()) << replaced.ToString();
    _settings->OnTapClose();
    RunFor(0.5);
    Zarn::GameConfig::SetPlatform(Zarn::Platform::GooglePlay);
    Zarn::SocialManager::Inst().SetSocial(&play);
    LogIn("old-device");
    EXPECT_EQ(Zarn::UserProfile::Inst().Linked(), 1);
    Setting_DeviceLink& oldTab = OpenTab();
    oldTab.ClickOldDevice();
    oldTab.ClickOtherSystem();
    RunFor(0.5);
    EXPECT_EQ(oldTab.Step(), 2) << "no code is asked for";
    const auto* dialog = dynamic_cast<ZarnGUI::DialogPage*>(PageMgr::GetExistedPage("ConfirmPage"));
    ASSERT_TRUE(dialog != nullptr && PageMgr::IsPageActive("ConfirmPage"));
    EXPECT_EQ(dialog->Title(), "AlreadyLinkedTitle");
}

// Leaving the old-device panel before the code arrives means the code is never shown; a player
// signed in to another account than the bound one is told so instead of getting a code.
TEST_F(DeviceLink, ALateCodeIsIgnoredAndAWrongPlatformAccountGetsNoCode) {
    Zarn::GameConfig::SetPlatform(Zarn::Platform::GooglePlay);
    SignedInSocial play("bound-account");
    Zarn::SocialManager::Inst().SetSocial(&play);
    LogIn("device-a");
    Zarn::UserProfile::Inst().SetGooglePlayId("bound-account");

    Setting_DeviceLink& tab = OpenTab();
    ASSERT_EQ(tab.Step(), 1);
    tab.ClickOldDevice();
    tab.ClickOtherSystem();
    _settings->OnTapReturn();
    EXPECT_EQ(tab.Step(), 1) << "back runs the start panel again";
    RunFor(1.0);
    EXPECT_EQ(tab.Step(), 1) << "the code that came meanwhile is not shown";
    EXPECT_TRUE(tab.SecurityCode().empty());

    SignedInSocial other("someone-else");
    Zarn::SocialManager::Inst().SetSocial(&other);
    tab.ClickOldDevice();
    tab.ClickOtherSystem();
    EXPECT_EQ(tab.Step(), 6);
    EXPECT_FALSE(tab.WrongAccountErrorMsg().empty());
    RunFor(0.5);
    EXPECT_EQ(tab.Step(), 6);
}

} // namespace
