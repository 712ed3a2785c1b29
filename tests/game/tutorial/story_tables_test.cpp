/*
 * Checks how the story dialog finds its place on the screen, how its tables are read, and whether
 * the shipped story content is complete. The placement tests hand plain rectangles to static
 * functions, so they need no scene. The parsing tests load short JSON texts into tables of their
 * own and pin what odd input turns into. The last test goes through the shared table collection
 * instead: it gathers conversation names from the boss and officer tables, looks each one up in
 * the drama table and matches the spoken keys against the English texts. It unloads the collection
 * before and after, because those tables outlive a single test.
 */
#include "engine/device/paths.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/officer/officer_mission_cfg_data.h"
#include "game/tutorial/story/story_dialog_tween_cfg_data.h"
#include "game/tutorial/story/story_dialog_view.h"
#include "game/tutorial/story/story_drama_cfg_data.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace Zarn {
namespace {

// The guide's dialog takes the band at the foot of the screen or the one under the top bar,
// whichever leaves the lit control, the open pop-up's buttons and the tabs clear, and only then
// the one on fewer words; at every shape of the screen.
TEST(StoryDialogPlace, TakesTheBandThatLeavesTheControlsClear) {
    using View = ZarnGUI::StoryDialog_View;
    struct Shape {
        const char* name;
        engine::Rect screen;
    };
    // The height changes as well as the width, so positions near the top are written from
    // screen.height while those near the foot are plain numbers. Y grows upwards: the foot band
    // starts at 16 and the top band ends 130 below the upper edge.
    const Shape shapes[] = {{"16:9", {0, 0, 1920, 1080}}, {"4:3", {0, 0, 1920, 1440}}, {"21:9", {0, 0, 2520, 1080}}};
    for (const Shape& shape : shapes) {
        const engine::Rect& screen = shape.screen;
        const float figures[] = {260.0f};
        const float bubbles[] = {900.0f};
        const std::vector<View::Band> bands = View::Bands(screen, 420, {360, 360}, {820, 232}, figures, bubbles);
        // The order is part of the contract here: index 0 is the foot band and index 1 the top
        // one. The count is asserted because both are indexed straight after.
        ASSERT_EQ(bands.size(), 2u);
        const float foot = bands[0].lift;
        const float top = bands[1].lift;
        for (const engine::Rect& box : bands[0].boxes)
            EXPECT_NEAR(box.YMin(), 16.0f, 0.01f) << shape.name << ": the foot band hugs the foot";
        for (const engine::Rect& box : bands[1].boxes)
            EXPECT_NEAR(box.YMax(), screen.height - 130.0f, 0.01f) << shape.name << ": the top band meets the top bar";
        // A pop-up's buttons low in its frame (the class challenge's Rules and Join); a social
        // page's tabs under the top bar and its two actions in the middle's lower half.
        const engine::Rect popUpButtons[] = {{400, 120, 400, 96}, {1000, 120, 400, 96}};
        // On a screen 1080 high the tabs span y 780 to 900, below the top band's upper edge at
        // 950, so they stand in that band's way.
        const engine::Rect tabs[] = {{140, screen.height - 300, 400, 120}, {560, screen.height - 300, 400, 120}};
        const engine::Rect actions[] = {{460, 270, 500, 128}, {1000, 270, 500, 128}};
        const engine::Rect popUpWords[] = {{380, screen.height - 400, 1100, 120}};
        // These words span y 100 to 160, above the foot band's lower edge at 16. Words count for
        // less than controls, which the cases below show by pairing them with tabs.
        const engine::Rect footWords[] = {{500, 100, 600, 60}};
        std::vector<engine::Rect> tabsAndActions(std::begin(tabs), std::end(tabs));
        tabsAndActions.insert(tabsAndActions.end(), std::begin(actions), std::end(actions));
        struct Case {
            const char* what;
            std::vector<engine::Rect> controls;
            std::vector<engine::Rect> words;
            float lift;
        };
        // Controls decide first: the pop-up's buttons push the dialog to the top although words
        // lie there, and the tabs keep it at the foot although words lie there too. Words alone
        // are enough to move it to the top, and with nothing beneath, the foot wins.
        const Case cases[] = {
            {"nothing beneath", {}, {}, foot},
            {"a pop-up's buttons at the foot, its words at the top",
             {std::begin(popUpButtons), std::end(popUpButtons)},
             {std::begin(popUpWords), std::end(popUpWords)},
             top},
            {"tabs at the top and actions above the foot band", tabsAndActions, {}, foot},
            {"words at the foot, tabs at the top",
             {std::begin(tabs), std::end(tabs)},
             {std::begin(footWords), std::end(footWords)},
             foot},
            {"words at the foot only", {}, {std::begin(footWords), std::end(footWords)}, top},
        };
        for (const Case& c : cases) {
            // The result is one band's lift, compared exactly, and the same value finds the chosen
            // band again in the loop below. That loop checks the real boxes against the controls,
            // so a wrong expectation in the case list can't hide an overlap.
            const float lift = View::ChooseBand(screen, bands, c.controls, c.words);
            EXPECT_EQ(lift, c.lift) << shape.name << ": " << c.what;
            for (const View::Band& band : bands)
                if (band.lift == lift)
                    for (const engine::Rect& box : band.boxes)
                        for (const engine::Rect& control : c.controls)
                            EXPECT_FALSE(box.Overlaps(control)) << shape.name << ": " << c.what;
        }
    }
}

TEST(StoryDialogPlace, ABandOffTheScreenIsNone) {
    using View = ZarnGUI::StoryDialog_View;
    const engine::Rect screen{0, 0, 1920, 1080};
    // The first box starts at y -10, so 10 units of it fall below the screen. The second lies
    // wholly inside but covers the control exactly. Leaving the screen must therefore rule a band
    // out before overlaps are weighed.
    const View::Band bands[] = {{-224.0f, {{80, -10, 360, 360}}}, {300.0f, {{80, 600, 360, 360}}}};
    const engine::Rect controls[] = {{80, 600, 360, 360}};
    EXPECT_EQ(View::ChooseBand(screen, bands, controls, {}), 300.0f)
        << "the band off the screen is not taken, even where the other lies on a control";
}

TEST(StoryTablesTest, DramasReadBothFormsOfTheSideAndAnUnknownKeyIsEmpty) {
    StoryDramaCfgData table;
    // The sample holds four forms of the flag: a number, a decimal text, a text that is no number,
    // and none at all. OpenBoss_3 appears twice on purpose, first with a line and then empty.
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
    // A name that the table doesn't hold gives an empty list rather than an error, so callers can
    // ask for a conversation without checking first.
    EXPECT_TRUE(table.GetDrama_ColSato(1).empty());
    // The level is turned into the key KillBoss_3, and the four lines stay four even though keys
    // such as A have no text here. The second has flag 2, which counts as not left.
    const std::vector<DialogText> spoken = table.GetKillBossDialogText(3);
    ASSERT_EQ(spoken.size(), 4u);
    EXPECT_FALSE(spoken[1].IsLeft());
    EXPECT_EQ(DialogText("Hi", 1).ToString(), "[DialogText: text=Hi, flag=1]");
    // The root is an array here, not an object, so nothing can be read from it. The earlier lines
    // must still go, otherwise a reload would mix old and new content.
    table.LoadConfig(std::string("[]"));
    EXPECT_TRUE(table.GetStoryDrama("KillBoss_3").empty()) << "a new text starts from nothing";
}

TEST(StoryTablesTest, FigurePlacesParseTheirVectorsLeniently) {
    struct Case {
        const char* text;
        engine::Vector3 expected;
    };
    // Brackets and the space after a comma are optional, and a missing third part is 0. Anything
    // else spoils the whole vector: "1,two" doesn't keep its 1, and four parts aren't cut down to
    // three.
    const Case cases[] = {{"(1.5, -2)", {1.5f, -2.0f, 0.0f}},
                          {"4,5,6", {4.0f, 5.0f, 6.0f}},
                          {"", {0.0f, 0.0f, 0.0f}},
                          {"1,two", {0.0f, 0.0f, 0.0f}},
                          {"1,2,3,4", {0.0f, 0.0f, 0.0f}}};
    for (const Case& c : cases)
        EXPECT_EQ(StoryDialogTweenCfgData::ParseVector(c.text), c.expected) << c.text;

    StoryDialogTweenCfgData table;
    // The json delimiter is needed because the text contains a closing bracket followed by a
    // quote, in (7,8,9), which would end a plain raw string early.
    table.LoadConfig(std::string(R"json({"Boss": {"texture": "Boss_Tex", "textureSize": "300,400",
                                              "textureAnchorLeft": "1,2,3", "textureAnchorRight": "(7,8,9)"}})json"));
    // The JSON member name Boss selects the enum value. The pointer is null for a figure without
    // an entry, as ColSato shows below, so it is asserted before use.
    const StoryDialogTweenCfgItem* boss = table.GetCfgItem(FigureTextureEnum::Boss);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->textureName, "Boss_Tex");
    EXPECT_EQ(boss->textureSize.y, 400.0f);
    EXPECT_EQ(boss->figureTextureAnchorLeft, (engine::Vector3{1.0f, 2.0f, 0.0f})) << "the left place has no depth";
    EXPECT_EQ(boss->figureTextureAnchorRight, (engine::Vector3{7.0f, 8.0f, 9.0f}));
    EXPECT_EQ(table.GetCfgItem(FigureTextureEnum::ColSato), nullptr);
}

/// The text keys that the English texts define, from every text file of the source tree.
std::set<std::string> EnglishKeys() {
    std::set<std::string> keys;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(CW_SOURCE_DIR) + "/content/lang")) {
        // Only the exact file name counts, in whatever folder it lies. The set merges the keys of
        // all those files, so a key defined twice is no error.
        if (entry.path().filename() != "English.txt")
            continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            const std::size_t equals = line.find(" = ");
            // The search result is tested first, since front() must not be called on an empty line
            // and a line with a match can't be empty. The first " = " splits the line, so "A = B =
            // C" gives the key A.
            if (equals != std::string::npos && line.front() != '#')
                keys.insert(line.substr(0, equals));
        }
    }
    return keys;
}

TEST(StoryTablesTest, TheShippedStoryTellsEveryBossOfficerStageAndDrGhostWithFigures) {
    CfgDataCollection::UnloadAll();
    // The variable must be set before the first table is asked for, so that the tables come from
    // the build's content folder. The English keys are read from the source tree instead.
    testing_support::ScopedEnv content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
    const auto drama = CfgDataCollection::GetTextCfg<StoryDramaCfgData>();
    std::vector<std::string> conversations{"Open_DrGhost"};
    // A boss of level 3 adds OpenBoss_3 and KillBoss_3. The officers below add only a Kill
    // conversation for each stage, from 1 up to and including MaxLevel.
    for (const Map_BossData& boss : CfgDataCollection::GetTextCfg<MapBossDataMgr>()->Records()) {
        conversations.push_back("OpenBoss_" + std::to_string(boss.level));
        conversations.push_back("KillBoss_" + std::to_string(boss.level));
    }
    for (std::int32_t stage = 1; stage <= CfgDataCollection::GetTextCfg<ColSatoMissionCfgData>()->MaxLevel(); ++stage)
        conversations.push_back("KillColSato_" + std::to_string(stage));
    for (std::int32_t stage = 1; stage <= CfgDataCollection::GetTextCfg<LtGenVictorMissionCfgData>()->MaxLevel();
         ++stage)
        conversations.push_back("KillLtGenVictor_" + std::to_string(stage));
    const std::set<std::string> texts = EnglishKeys();
    for (const std::string& name : conversations) {
        const std::vector<StoryDramaItem> lines = drama->GetStoryDrama(name);
        // A conversation missing from the table comes back empty, so it fails here under its own
        // name and the loop carries on with the others.
        EXPECT_GE(lines.size(), 2u) << name;
        bool bothSides[2] = {false, false};
        for (const StoryDramaItem& line : lines) {
            EXPECT_TRUE(texts.count(line.key)) << name << " speaks " << line.key << ", which has no text";
            // Slot 0 stands for the left side and slot 1 for any other flag. Two lines that are
            // both on the left pass the count above but fail the check for two sides.
            bothSides[line.flag == DialogText::kLeft ? 0 : 1] = true;
        }
        EXPECT_TRUE(bothSides[0] && bothSides[1]) << name << " is a conversation: both figures speak";
    }
    // Every figure that a story dialog stands beside has its picture and place.
    const auto tweens = CfgDataCollection::GetTextCfg<StoryDialogTweenCfgData>();
    // The loop walks the enum's numbers, so each value between the two ends needs an entry. A
    // figure added after InfiniteSmall isn't covered until the end moves.
    for (std::int32_t figure = static_cast<std::int32_t>(FigureTextureEnum::Teammate_Female);
         figure <= static_cast<std::int32_t>(FigureTextureEnum::InfiniteSmall); ++figure) {
        const StoryDialogTweenCfgItem* item = tweens->GetCfgItem(static_cast<FigureTextureEnum>(figure));
        ASSERT_NE(item, nullptr) << figure;
        EXPECT_FALSE(item->textureName.empty()) << figure;
        EXPECT_GT(item->textureSize.x, 0.0f) << figure;
        EXPECT_TRUE(texts.count(item->nameKey)) << figure << " is named by a text: '" << item->nameKey << "'";
    }
    CfgDataCollection::UnloadAll();
}

} // namespace
} // namespace Zarn
