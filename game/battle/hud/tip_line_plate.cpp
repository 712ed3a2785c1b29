/*
 * Each late frame matches the plate to its line: it copies the alpha of the text, then takes its
 * width from the words.
 */
#include "game/battle/hud/tip_line_plate.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

#include <algorithm>

namespace Zarn {

void TipLinePlate::OnLateFrame() {
    auto* plate = GetGameObject().GetComponent<engine::UIImage>();
    if (plate == nullptr)
        return;
    const engine::Text* words = line.Get();
    // A missing, inactive or empty line makes the plate transparent and leaves its width as it
    // was.
    const bool shown = words != nullptr && words->GetGameObject().IsActiveInHierarchy() && !words->GetText().empty();
    engine::Color colour = plate->GetColor();
    colour.a = shown ? words->GetColor().a : 0.0f;
    plate->SetColor(colour);
    if (!shown)
        return;
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
        // No wider than the line's own box, where words too long for it end.
        const auto* box = words->GetGameObject().GetComponent<engine::RectTransform>();
        const float room = box != nullptr ? box->GetRect().width : words->PreferredWidth();
        engine::Vector2 size = rect->GetSizeDelta();
        // With a box 300 wide, words of 200 give 200 + 64 = 264, and words of 400 give 300 + 64 =
        // 364.
        size.x = std::min(words->PreferredWidth(), room) + 2.0f * kPadding;
        rect->SetSizeDelta(size);
    }
}

} // namespace Zarn
