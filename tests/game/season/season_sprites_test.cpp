// A season wears its own look where the art draws one, and the common look everywhere else.
#include "game/season/season_sprites.h"

#include "engine/ui/sprite.h"
#include "game/ui/binding/view_image_binding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Zarn {
namespace {

// Season 7 has its own drawing and keeps it. Seasons 11, 0 and -3 have none, so the name falls
// back to the S0 picture.
TEST(SeasonSpritesTest, ASeasonWithoutItsOwnPictureWearsTheCommonLook) {
    const std::set<std::string> drawn = {"S0_GoldSeasonBook", "S7_GoldSeasonBook"};
    // The loader is shared by the whole program and holds a reference to the local set, so it must
    // be reset before this test returns.
    ViewImageBinding::SpriteLoader = [&](const std::string& name, const std::string&) {
        return drawn.count(name) ? engine::Sprite::Create(engine::Vector2{8, 8}, {0, 0, 8, 8}) : nullptr;
    };
    struct Case {
        int season;
        const char* sprite;
    };
    for (const Case& c : {Case{7, "S7_GoldSeasonBook"}, Case{11, "S0_GoldSeasonBook"}, Case{0, "S0_GoldSeasonBook"},
                          Case{-3, "S0_GoldSeasonBook"}})
        EXPECT_EQ(SeasonSprite(c.season, "GoldSeasonBook"), c.sprite) << c.season;
    ViewImageBinding::SpriteLoader = nullptr;
    EXPECT_EQ(SeasonSprite(7, "GoldSeasonBook"), "S0_GoldSeasonBook") << "with no pictures loaded";
}

} // namespace
} // namespace Zarn
