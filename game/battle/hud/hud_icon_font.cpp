/*
 * Gives the object's text component the icon font on creation; an object without one is left
 * alone.
 */
#include "game/battle/hud/hud_icon_font.h"

#include "engine/scene/game_object.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"

namespace Zarn {

void HudIconFont::OnObjectCreated() {
    if (auto* text = GetGameObject().GetComponent<engine::Text>())
        text->SetFont(engine::Font::Find(kFontName));
}

} // namespace Zarn
