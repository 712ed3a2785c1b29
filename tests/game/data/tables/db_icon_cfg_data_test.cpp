#include "engine/base/log.h"
#include "game/data/tables/db_icon_cfg_data.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

TEST(DBIconCfgDataTest, IconsShareTheirScale) {
    Zarn::DBIconCfgData icons;
    icons.LoadConfig(R"({"icon": {"A": "I", "B": "I", "C": "J"}, "scale": {"I": 0.8}})");
    Vector3 scale;
    EXPECT_EQ(icons.GetIcon("A", scale), "I");
    EXPECT_EQ(scale, (Vector3{0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(icons.GetIcon("B", scale), "I");
    EXPECT_EQ(scale, (Vector3{0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(icons.GetIcon("C", scale), "J");
    EXPECT_EQ(scale, (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(icons.GetIcon("Z", scale), std::nullopt);
    EXPECT_EQ(scale, (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST(DBIconCfgDataTest, MissingOrForeignTextsGiveNoIcons) {
    for (const char* text : {"", "7", R"({"scale": {"I": 2}})", R"({"icon": 3})"}) {
        Zarn::DBIconCfgData icons;
        engine::LogCapture log;
        icons.LoadConfig(text);
        Vector3 scale;
        EXPECT_EQ(icons.GetIcon("A"), std::nullopt) << text;
        EXPECT_EQ(icons.GetIcon("A", scale), std::nullopt) << text;
        EXPECT_EQ(scale, (Vector3{0.5f, 0.5f, 0.5f}));
    }
    Zarn::DBIconCfgData icons;
    EXPECT_ANY_THROW(icons.LoadConfig(R"({"scale": {"I": "big"}})"));
}

} // namespace
