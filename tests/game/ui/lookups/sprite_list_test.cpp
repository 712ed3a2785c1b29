/*
 * Gathers the names the picture lookups return over fixed ranges of input and looks each one up in
 * the project's sprite list. The list file is read into one set, the test fills a second set
 * through a small collecting lambda, and the last loop compares the two by exact string. The check
 * runs one way: a listed sprite that no lookup returns goes unreported. A lookup that gains a new
 * code or a wider range is covered only once its loop here is widened too.
 */
#include "engine/base/log.h"
#include "game/chests/reward_content_item.h"
#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_nature.h"
#include "game/planes/characters/plane_char_quality.h"
#include "game/planes/equipment/equipment_type.h"
#include "game/planes/progression/premium_type.h"
#include "game/ui/lookups/ui_data_utils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

using Zarn::UIDataUtils;

namespace {

// A file that can't be opened gives an empty set, since the first getline fails. Lines are kept as
// read, so a trailing space would become part of the name and the sprite would no longer match.
std::set<std::string> ListedSprites() {
    std::set<std::string> names;
    // CW_SOURCE_DIR comes from the build, so the path doesn't depend on the directory the test is
    // run from.
    std::ifstream file(std::string(CW_SOURCE_DIR) + "/content/art/sprites.txt");
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#')
            names.insert(line);
    return names;
}

// Every name a lookup gives over its whole fixed domain is in the list the art is drawn from.
TEST(SpriteListTest, ListsEveryNameOfTheFixedLookups) {
    const std::set<std::string> listed = ListedSprites();
    // Stops here when the list is missing or empty; otherwise every collected name would fail on
    // its own below.
    ASSERT_FALSE(listed.empty());
    std::set<std::string> given;
    // An empty string is how the lookups answer "no picture", so the loops may run past the valid
    // values. The set also folds repeats, and a missing sprite is reported once however many
    // inputs lead to it.
    const auto give = [&](const std::string& name) {
        if (!name.empty())
            given.insert(name);
    };
    // Walks the table's own keys, so a resource added to it is checked without a change here.
    for (const auto& [id, icon] : UIDataUtils::resourceIconDic) {
        give(UIDataUtils::GetCostSprite(id, true));
        give(UIDataUtils::GetCostSprite(id, false));
        give(UIDataUtils::GetRewardIcon({"R", id, 1}));
    }
    for (const auto& [id, icon] : UIDataUtils::rewardIconDic)
        give(UIDataUtils::GetRewardIcon({"R", id, 1}));
    for (std::int32_t seat = 0; seat < 8; ++seat)
        give(UIDataUtils::GetComputerPilotAvatar(seat));
    // Chest ids are sparse, so the sweep takes in the unassigned ones as well; those still give a
    // fallback picture that has to be listed.
    for (std::int32_t chest = 0; chest < 4000; ++chest)
        give(UIDataUtils::GetChestIcon(chest));
    for (const char* kind : {"JB-1", "JB-2", "JB-3", "JB-4", "JB-5", "JB-6", "VIP"})
        give(UIDataUtils::GetRewardIcon({kind, "", 1}));
    for (const char* code : {"diamond", "AV-202", "AV-203", "AV-204", "JB-1", "JB-2", "JB-3", "JB-4", "JB-5", "JB-6"})
        for (bool big : {true, false})
            give(UIDataUtils::GetChampionsRewardIcon(code, big));
    // The empty id has a picture of its own, the random one, and is not a missing value.
    for (const char* id : {"", "P1", "P6"})
        give(UIDataUtils::GetRewardIcon({"MK", id, 1}));
    for (const char* id : {"1", "2", "3", "A1", "D3"})
        give(UIDataUtils::GetRewardIcon({"LJ", id, 1}));
    for (const char* id : {"C", "B", "A", "S", "X"})
        give(UIDataUtils::GetRewardIcon({"LT", id, 1}));
    for (std::int32_t type = 0; type <= 3; ++type) { // every kind but none
        const auto equipment = static_cast<Zarn::EquipmentType>(type);
        give(UIDataUtils::GetEquipmentNoInstallIcon(equipment));
        // Both ranges run past the valid values on purpose: radar at level 4, or at level 3 with
        // effect 4, gives an empty name, which is dropped.
        for (std::int32_t level = 0; level <= 4; ++level)
            for (std::int32_t effect = 0; effect <= 4; ++effect)
                give(UIDataUtils::GetEquipmentIcon(equipment, level, effect));
    }
    for (std::int32_t n = -1; n < 12; ++n) { // End only closes the enumeration
        const auto category = static_cast<Zarn::PlaneCategory>(n);
        give(UIDataUtils::GetFreeChestBlueprintIcon(category));
        give(UIDataUtils::GetBlueprintCategoryIcon(category));
        give(UIDataUtils::GetBlueprintLevelBgSprite(category));
    }
    // One range serves lookups with different domains. GetRankIcon, for one, answers 2 with a name
    // but 0 and 4 with an empty string.
    for (std::int32_t n = -1; n <= 8; ++n) {
        give(UIDataUtils::GetPremiumSprite_Small(n));
        give(UIDataUtils::GetEquipmentNatureIcon(static_cast<Zarn::EquipmentNature>(n)));
        give(UIDataUtils::GetEquipmentRarityBKG(static_cast<Zarn::EquipmentRarity>(n)));
        give(UIDataUtils::GetEquipmentBgSprite1(n));
        give(UIDataUtils::GetEquipmentBgSprite2(n));
        give(UIDataUtils::GetRankIcon(n));
        give(UIDataUtils::GetWarTypIcon(n));
        give(UIDataUtils::GetFluencyIcon(n));
        for (bool flag : {true, false}) {
            give(UIDataUtils::GetBuffIconInBattle(static_cast<Zarn::PremiumType>(n), flag));
            give(UIDataUtils::GetBattleChestBgIcon(n, flag));
            give(UIDataUtils::GetRankItemBKGIcon(n, flag));
        }
    }
    for (const char* code : {"A_1", "C_1", "E_1", "R_1"})
        for (bool left : {true, false})
            give(UIDataUtils::GetEquipmentBuffIconInBattle(code, left));
    for (std::int32_t q = 0; q <= 3; ++q) {
        const auto quality = static_cast<Zarn::PlaneCharQuality>(q);
        give(UIDataUtils::GetPlaneCharQualityIcon(quality));
        give(UIDataUtils::GetPlaneCharQualityBg(quality));
        // The last argument is the number of entries shown, so the index stays below it.
        for (std::int32_t index = 0; index < 3; ++index)
            give(UIDataUtils::GetPlaneCharPreviewQualityBg(quality, index, 3));
    }
    give(UIDataUtils::GetPlaneCharQualityLockedBg());
    for (std::int32_t n = 0; n <= 4; ++n)
        give(UIDataUtils::GetPlaneNatureIcon(static_cast<Zarn::PlaneNature>(n)));
    for (std::int32_t n = 1; n <= 32; ++n) {
        const auto attr = static_cast<Zarn::PlaneAttrType>(n);
        if (Zarn::PlaneAttrType::MAcc != attr) // attributes without an icon show armour's
            give(UIDataUtils::GetPlaneAttrIcon(attr));
    }
    for (const char* mode :
         {"CLG_BB", "CLG_SC", "CLG_SDW", "ColSato", "LtGenVictor", "DrGhost", "S_2v2", "A_2v2", "B_2v2", "C_2v2"})
        give(UIDataUtils::GetMapActTopIconByGameMode(mode));
    for (const char* position : {"bx1", "bx2", "bx3", "bx4"})
        give(UIDataUtils::GetResourceBaseBuildingIcon(position));
    for (std::int32_t rank = 1; rank <= 22; ++rank)
        give(UIDataUtils::GetRankSprite(rank));
    // These constants are sprite names in themselves and pass through no lookup, so they are added
    // directly.
    for (const char* name : {UIDataUtils::BTN_Green_S, UIDataUtils::BTN_Red_S, UIDataUtils::BTN_Gray_S,
                             UIDataUtils::Tab_1, UIDataUtils::Tab_3, UIDataUtils::Tab_6, UIDataUtils::Tab_7,
                             UIDataUtils::Tab_8, UIDataUtils::Tab_9, UIDataUtils::Equipment_BGK_4})
        give(name);

    // Compares only after everything is collected, and with EXPECT, so one run shows all the
    // missing names in sorted order.
    for (const std::string& name : given)
        EXPECT_TRUE(listed.contains(name)) << name << " is not in content/art/sprites.txt";
}

} // namespace
