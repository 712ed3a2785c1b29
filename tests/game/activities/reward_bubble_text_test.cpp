// A tapped reward tile explains every reward the season pass, the cup and the regions pay.
#include "game/activities/activity_manager.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/device/paths.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace Zarn {
namespace {

/// Every English text of the source tree, as the packer ships them.
std::string EnglishTexts() {
    auto texts = std::make_shared<engine::ValueDict>();
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(CW_SOURCE_DIR) + "/content/lang")) {
        if (entry.path().filename() != "English.txt")
            continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            const std::size_t equals = line.find(" = ");
            if (equals != std::string::npos && !line.starts_with("#"))
                texts->Set(line.substr(0, equals), engine::Value(line.substr(equals + 3)));
        }
    }
    return engine::Json::Write(engine::Value(texts));
}

class RewardBubbleTextTest : public testing::Test {
protected:
    void SetUp() override {
        CfgDataCollection::UnloadAll();
        I18N::LoadLanguage(EnglishTexts());
        LanguageManager::CurrentLanguage = engine::SystemLanguage::English;
    }
    void TearDown() override {
        I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
        CfgDataCollection::UnloadAll();
    }

    // The shipped tables: a chest key's text names how many keys a pilot may hold.
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(RewardBubbleTextTest, EveryRewardOfThePassAndTheLaboratoryIsExplained) {
    // The season pass's free track (gold, experience) and privileged track (diamonds, chest keys,
    // parts), and every grade of parts and the enhancement material the laboratory uses.
    const char* rewards[] = {"gold:450", "T1:80", "diamond:23", "CKey:1", "A2:3", "A1:5", "A3:1", "B1:5", "B2:3",
                             "B3:1",     "C1:5",  "C2:3",       "C3:1",   "D1:5", "D2:3", "D3:1", "AX:2"};
    for (const char* reward : rewards) {
        const std::string text = ActivityManager::OARewardBubbleText(RewardContentItem(reward));
        EXPECT_FALSE(text.empty()) << reward;
        EXPECT_EQ(text.find("ActRwd_"), std::string::npos) << reward << " shows a text key: " << text;
        EXPECT_EQ(text.find("Cost"), std::string::npos) << reward << " shows a text key: " << text;
    }
    EXPECT_EQ(ActivityManager::OARewardBubbleText(RewardContentItem("A2:3")),
              LanguageManager::GetValue("CostName_A2") + "\n" + LanguageManager::GetValue("CostDesc_A2"))
        << "parts are told by their name and use";
}

TEST_F(RewardBubbleTextTest, EveryRewardARegionPaysIsExplained) {
    // The territory table's rows: "id": "tag/lv/lnk/rwd/...", the weekly pay fourth.
    std::ifstream file(std::string(CW_SOURCE_DIR) + "/content/config/world/territory/territory.json");
    ASSERT_TRUE(file.good());
    // One reward of each kind: the amounts do not change the text's key.
    std::map<std::string, std::string> kinds;
    for (std::string line; std::getline(file, line);) {
        const std::size_t open = line.find(": \"");
        if (open == std::string::npos || line.find("\"id\"") != std::string::npos)
            continue;
        std::stringstream row(line.substr(open + 3));
        std::string column;
        for (int i = 0; i < 4 && std::getline(row, column, '/'); ++i) {
        }
        std::stringstream rewards(column);
        for (std::string reward; std::getline(rewards, reward, ',');)
            kinds.emplace(reward.substr(0, reward.find(':')), reward);
    }
    ASSERT_FALSE(kinds.empty());
    for (const auto& [kind, reward] : kinds) {
        const std::string text = ActivityManager::OARewardBubbleText(RewardContentItem(reward));
        EXPECT_FALSE(text.empty()) << reward;
        EXPECT_EQ(text.find("ActRwd_"), std::string::npos) << reward << " shows a text key: " << text;
    }
}

} // namespace
} // namespace Zarn
