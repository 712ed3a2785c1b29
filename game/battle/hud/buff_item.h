#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"

#include <string>

namespace Zarn {

/// A small badge beside a player's name on the battle's score rows: one premium or one
/// strengthened equipment the player flies with.
class BuffItem : public ItemContext {
public:
    std::string Sprite() const { return _privateSpriteProperty.Value; }
    void SetSprite(const std::string& sprite) { _privateSpriteProperty.SetValue(sprite); }

private:
    Property<std::string> _privateSpriteProperty{std::string()};
};

} // namespace Zarn
