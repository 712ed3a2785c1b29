#include "game/tutorial/story/story_dialog_tween_cfg_data.h"
#include "game/tutorial/story/story_drama_cfg_data.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

TEST(StoryTablesTest, DramasReadBothFormsOfTheSideAndAnUnknownKeyIsEmpty) {
    StoryDramaCfgData table;
    table.LoadConfig(std::string(R"({"KillBoss_3": [{"key": "A", "flag": 1}, {"key": "B", "flag": "2"},
                                                    {"key": "C", "flag": "x"}, {"key": "D"}],
                                     "OpenBoss_3": [{"key": "E", "flag": 0}], "OpenBoss_3": []})"));
    const std::vector<StoryDramaItem> lines = table.GetStoryDrama("KillBoss_3");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].flag, 1);
    EXPECT_EQ(lines[1].flag, 2) << "a decimal text";
    EXPECT_EQ(lines[2].flag, 0) << "not a number: the left side";
    EXPECT_EQ(lines[3].flag, 0);
    EXPECT_TRUE(table.GetOpenBossDialogText(3).empty()) << "a later member of the same name replaces the first";
    EXPECT_TRUE(table.GetDrama_ColSato(1).empty());
    const std::vector<DialogText> spoken = table.GetKillBossDialogText(3);
    ASSERT_EQ(spoken.size(), 4u);
    EXPECT_FALSE(spoken[1].IsLeft());
    EXPECT_EQ(DialogText("Hi", 1).ToString(), "[DialogText: text=Hi, flag=1]");
    table.LoadConfig(std::string("[]"));
    EXPECT_TRUE(table.GetStoryDrama("KillBoss_3").empty()) << "a new text starts from nothing";
}

TEST(StoryTablesTest, FigurePlacesParseTheirVectorsLeniently) {
    struct Case {
        const char* text;
        engine::Vector3 expected;
    };
    const Case cases[] = {{"(1.5, -2)", {1.5f, -2.0f, 0.0f}},
                          {"4,5,6", {4.0f, 5.0f, 6.0f}},
                          {"", {0.0f, 0.0f, 0.0f}},
                          {"1,two", {0.0f, 0.0f, 0.0f}},
                          {"1,2,3,4", {0.0f, 0.0f, 0.0f}}};
    for (const Case& c : cases)
        EXPECT_EQ(StoryDialogTweenCfgData::ParseVector(c.text), c.expected) << c.text;

    StoryDialogTweenCfgData table;
    table.LoadConfig(std::string(R"json({"Boss": {"texture": "Boss_Tex", "textureSize": "300,400",
                                              "textureAnchorLeft": "1,2,3", "textureAnchorRight": "(7,8,9)"}})json"));
    const StoryDialogTweenCfgItem* boss = table.GetCfgItem(FigureTextureEnum::Boss);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->textureName, "Boss_Tex");
    EXPECT_EQ(boss->textureSize.y, 400.0f);
    EXPECT_EQ(boss->figureTextureAnchorLeft, (engine::Vector3{1.0f, 2.0f, 0.0f})) << "the left place has no depth";
    EXPECT_EQ(boss->figureTextureAnchorRight, (engine::Vector3{7.0f, 8.0f, 9.0f}));
    EXPECT_EQ(table.GetCfgItem(FigureTextureEnum::ColSato), nullptr);
}

} // namespace
} // namespace Zarn
