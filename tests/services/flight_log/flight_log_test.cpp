// The example feature of docs/how-to/feature.md, played through: a page over a table and a
// profile that a reply key feeds, and the server method behind its button.
#include "tests/services/flight_log/game/flight_log_cfg_data.h"
#include "tests/services/flight_log/game/flight_log_profile.h"
#include "tests/services/flight_log/game/pop_page_flight_log.h"

#include "services/client/client_fixture.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/assets/theme.h"
#include "engine/assets/xml_element.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/net/async_json_rpc.h"
#include "game/ui/binding/view_item_collection_binding.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path kSource(CW_SOURCE_DIR);
const fs::path kFolder = kSource / "tests/services/flight_log";
// The pop-up frame puts the page's content in its body, and its actions in the body's foot.
constexpr std::string_view kStampsLabel = "Frame/Panel/Body/Stamps";
constexpr std::string_view kStampList = "Frame/Panel/Body/StampList/Viewport/Content";
constexpr std::string_view kStampButton = "Frame/Panel/Body/Actions/Stamp";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The example's page and table as the packer would ship them: the template with the theme's
/// pieces expanded, the table's file as the text its table is built from.
class FlightLog : public client_test::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        engine::GameObject& ui = engine::GameObject::Create("UIParent");
        for (const char* root : {"BaseParent", "PopParent", "SurfaceParent", "BlockParent"})
            engine::GameObject::Create(root, &ui.GetTransform());
        ZarnGUI::PageMgr::SetUIParent(&ui.GetTransform());
        engine::Theme theme;
        for (const auto& entry : fs::directory_iterator(kSource / "content/ui/theme"))
            theme.Add(engine::XmlElement::Load(entry.path().string(), entry.path().string()));
        _page = LoadTemplate(theme, "PopPage_FlightLog");
        _row = LoadTemplate(theme, "FlightLogStampItem");
        ZarnGUI::PageMgr::PageLoader = [this](const std::string& name) {
            return name == "PopPage_FlightLog" ? _page : nullptr;
        };
        // The list's rows are copies of a hidden prototype, as the game's template loader keeps.
        Zarn::ViewItemCollectionBinding::TemplateLoader = [this](const std::string& name) -> engine::GameObject* {
            if (name != "FlightLogStampItem")
                return nullptr;
            if (!_prototype) {
                engine::GameObject& holder = engine::GameObject::Create("Prototypes");
                holder.SetActive(false);
                _prototype = engine::Ref<engine::GameObject>(
                    engine::TemplateInstantiator::Instantiate(*_row, &holder.GetTransform()));
            }
            return _prototype.Get();
        };
        Zarn::ConfigDataHelper::SetServerConfigData("flightLog", ReadFile(kFolder / "content/config/flightLog.json"));
        Zarn::CfgDataCollection::UnloadAll();
    }
    void TearDown() override {
        Zarn::ConfigDataHelper::ClearServerConfigData();
        Zarn::CfgDataCollection::UnloadAll();
        ZarnGUI::PageMgr::PageLoader = nullptr;
        Zarn::ViewItemCollectionBinding::TemplateLoader = nullptr;
        ZarnGUI::PageMgr::SetUIParent(nullptr);
        engine::Tweens::Clear();
        ClientTest::TearDown();
    }

    void LogIn() {
        Zarn::ProfileMgr::UnloadAll();
        Zarn::UserProfile::Inst().Reset();
        GuestAccountLogin("flight-log-device");
        auto login = std::make_shared<engine::ValueDict>();
        login->Set("version", std::string("1.0.0"));
        login->Set("zone", 0);
        const Zarn::JsonRPCResult reply =
            Await(Zarn::AsyncJsonRPC::Request("Login", {engine::Value(login), engine::Value("flight-log-device")}));
        ASSERT_TRUE(reply.Success()) << reply.ToString();
    }

    static std::shared_ptr<engine::SceneTemplate> LoadTemplate(const engine::Theme& theme, const std::string& name) {
        const fs::path file = kFolder / "content/ui" / (name + ".xml");
        engine::XmlElement root = engine::XmlElement::Load(file.string(), file.filename().string());
        theme.Expand(root);
        return std::make_shared<engine::SceneTemplate>(engine::SceneTemplate::FromXml(root, name));
    }

    std::shared_ptr<engine::SceneTemplate> _page;
    std::shared_ptr<engine::SceneTemplate> _row;
    engine::Ref<engine::GameObject> _prototype;
};

TEST_F(FlightLog, EachStampPaysTheTablesGoldUntilTheLogIsFullAndTheLogComesBackAtLogin) {
    LogIn();
    auto* page = dynamic_cast<ZarnGUI::PopPage_FlightLog*>(ZarnGUI::PageMgr::ShowPopPage("PopPage_FlightLog"));
    ASSERT_NE(page, nullptr);
    RunFor(0.1);
    EXPECT_EQ(page->Stamps(), "0 / 3");
    EXPECT_FALSE(page->HasStamps()) << "an empty log shows its notice";
    const std::int32_t gold = Zarn::UserProfile::Inst().Gold();

    for (int stamp = 1; stamp <= 3; ++stamp) {
        RunFor(1.0); // the button takes one tap within its click interval
        page->GetTransform().Find(kStampButton)->GetGameObject().GetComponent<engine::Button>()->OnClick().Invoke();
        const std::string shown = std::to_string(stamp) + " / 3";
        ASSERT_TRUE(RunUntil([&] { return page->Stamps() == shown; })) << page->Stamps();
        EXPECT_EQ(Zarn::UserProfile::Inst().Gold(), gold + 5 * stamp);
    }
    RunFor(0.1);
    EXPECT_EQ(page->GetTransform().Find(kStampList)->ChildCount(), 3u) << "a row for each stamp";
    EXPECT_FALSE(page->CanStamp()) << "a full log's button is shown plain";
    EXPECT_NE(page->GetTransform().Find(std::string(kStampList) + "/FlightLogStampItem_2"), nullptr);
    EXPECT_EQ(page->GetTransform().Find(kStampsLabel)->GetGameObject().GetComponent<engine::Text>()->GetText(),
              "3 / 3");

    page->OnTapStamp();
    ASSERT_TRUE(RunUntil([&] { return page->RefusedCode() != 0; }));
    EXPECT_EQ(page->RefusedCode(), -60401);
    EXPECT_EQ(page->Refusal(), Zarn::LocalizeUtils::GetRequestResult(-60401, "the flight log is full"))
        << "the refusal is told in the player's language, by its code";
    EXPECT_EQ(page->Stamps(), "3 / 3");
    EXPECT_EQ(Zarn::UserProfile::Inst().Gold(), gold + 15) << "the refusal changed nothing";

    page->OnTapClose();
    RunFor(0.5);
    LogIn();
    EXPECT_EQ(Zarn::ProfileMgr::Get<Zarn::FlightLogProfile>()->Stamps(), 3)
        << "the login's reply key feeds the profile";
}

// What a server override, a broken download or a stale reply may hand over: the table and the
// profile log it and read as an empty log, rather than crash.
TEST(FlightLogTexts, AMalformedTextLeavesAnEmptyLogAndNoCrash) {
    const std::optional<std::string> texts[] = {
        std::nullopt, "", "{broken", "null", "17", "[1, 2]", R"({"stampGold": []})", R"({"stamps": "many"})",
    };
    for (const auto& text : texts) {
        const std::string shown = text.value_or("(none)");
        Zarn::FlightLogCfgData table;
        EXPECT_NO_THROW(table.LoadConfig(text)) << shown;
        EXPECT_EQ(table.MaxStamps(), 0) << shown;
        EXPECT_EQ(table.StampGold(), 0) << shown;
        Zarn::FlightLogProfile profile;
        EXPECT_NO_THROW(profile.LoadProfile(text)) << shown;
        EXPECT_EQ(profile.Stamps(), 0) << shown;
    }
}

// The packer refuses a template's text key that no English text defines. The example's folder is
// not packed, so its test holds the templates, and the keys its code builds, to the same rule.
TEST(FlightLogTexts, EveryKeyThePageShowsHasItsEnglishText) {
    std::set<std::string> written;
    std::istringstream lines(ReadFile(kFolder / "content/lang/English.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (const auto equals = line.find(" = "); equals != std::string::npos)
            written.insert(line.substr(0, equals));
    }
    std::vector<std::string> shown = {"FlightLogStampLine", "RequestResult_-60401"};
    static const std::regex kKey(R"(\$(\w+)\$)");
    for (const char* file : {"PopPage_FlightLog.xml", "FlightLogStampItem.xml"}) {
        const std::string xml = ReadFile(kFolder / "content/ui" / file);
        for (std::sregex_iterator match(xml.begin(), xml.end(), kKey), end; match != end; ++match)
            shown.push_back((*match)[1]);
    }
    EXPECT_GT(shown.size(), 4u);
    for (const std::string& key : shown)
        EXPECT_TRUE(written.contains(key)) << key;
}

} // namespace
