/*
 * Covers each emoji code in the label with a picture, in two stages. Marking the vertices dirty
 * assigns a texture cell and size to one picture per code and hides the spare ones; filling the
 * mesh, when the layout is known, flattens the code's glyphs and moves the pictures over them.
 * Both stages scan the current text afresh and pair the codes with the pictures by order. Pictures
 * are kept for reuse, so a shorter text only deactivates them.
 */
#include "game/ui/widgets/text/emoji_field_text.h"

#include "engine/base/utf16.h"
#include "engine/scene/game_object.h"
#include "engine/text/text_generator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/text/custom_raw_image.h"
#include "game/ui/widgets/text/emoji_setting.h"
#include "game/ui/widgets/text/link_image_text.h"

#include <algorithm>
#include <string>

namespace Zarn {

namespace {

using EmojiUI::EmojiSetting;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

// Codes can't overlap, and the result is in ascending order: "a/05E/12E" gives 1 and 5.
std::vector<int> EmojiFieldText::CodeStarts() const {
    // The same codes as the chat rows draw: a slash, two digits and E.
    const std::u16string text = engine::Utf16::FromUtf8(GetText());
    std::vector<int> starts;
    for (std::size_t i = 0; i + EmojiSetting::ReplaceCount <= text.size(); ++i) {
        if (text[i] == u'/' && IsDigit(text[i + 1]) && IsDigit(text[i + 2]) && text[i + 3] == u'E') {
            starts.push_back(static_cast<int>(i));
            // Moves to the code's last unit; the loop's own increment then steps past it.
            i += EmojiSetting::ReplaceCount - 1;
        }
    }
    return starts;
}

CustomUI::CustomRawImage& EmojiFieldText::Picture(std::size_t index) {
    // Pictures destroyed from outside leave empty references. Dropping them first makes the index
    // count live pictures; the caller sets texture, cell and size again on each pass, so a picture
    // may serve a different code than before.
    std::erase_if(_pictures, [](const engine::Ref<CustomUI::CustomRawImage>& picture) { return !picture; });
    while (_pictures.size() <= index) {
        engine::RectTransform& rect =
            engine::RectTransform::Create("Emoji_" + std::to_string(_pictures.size()), &GetRectTransform());
        rect.GetGameObject().SetLayer(GetGameObject().GetLayer());
        // Anchored at the label's pivot, a picture's position uses the same origin as the mesh
        // vertices, so the fill can pass box centres straight on.
        const engine::Vector2 pivot = GetRectTransform().GetPivot();
        rect.SetAnchors(pivot, pivot);
        rect.SetPivot({0.5f, 0.5f});
        auto& picture = rect.GetGameObject().AddComponent<CustomUI::CustomRawImage>();
        // Pointer hits go through to what lies beneath, so a picture doesn't block clicks on the
        // text.
        picture.SetRaycastTarget(false);
        _pictures.emplace_back(&picture);
    }
    return *_pictures[index];
}

void EmojiFieldText::SetVerticesDirty() {
    CustomText::SetVerticesDirty();
    const std::vector<int> starts = CodeStarts();
    // Without codes the method still goes on if pictures exist, since they have to be hidden.
    if (starts.empty() && _pictures.empty())
        return;
    const std::u16string text = engine::Utf16::FromUtf8(GetText());
    const float side = static_cast<float>(GetFontSize()) * kEmojiScale;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        CustomUI::CustomRawImage& picture = Picture(k);
        const std::u16string code = text.substr(static_cast<std::size_t>(starts[k]), EmojiSetting::ReplaceCount);
        picture.SetTexture(EmojiSetting::EmojiTexture());
        picture.SetUVRect(
            EmojiSetting::CellRect(LinkImageText::ParseEmojiIndex(std::wstring(code.begin(), code.end()))));
        picture.GetRectTransform().SetSizeDelta({side, side});
        picture.GetGameObject().SetActive(true);
    }
    for (std::size_t k = starts.size(); k < _pictures.size(); ++k)
        if (_pictures[k])
            _pictures[k]->GetGameObject().SetActive(false);
}

void EmojiFieldText::OnPopulateMesh(engine::VertexHelper& vh) {
    CustomText::OnPopulateMesh(vh);
    const std::vector<int> starts = CodeStarts();
    const engine::TextGenerator& generator = CachedTextGenerator();
    const auto& chars = generator.Characters();
    const auto& lines = generator.Lines();
    // Brings the generator's pixel positions to the units of the finished mesh.
    const float unitsPerPixel = 1.0f / GetGenerationSettings(GetPixelAdjustedRect().Size()).scaleFactor;
    std::size_t shown = 0;
    for (const int start : starts) {
        const std::size_t first = static_cast<std::size_t>(start);
        const std::size_t last = first + EmojiSetting::ReplaceCount - 1;
        // The layout can hold fewer characters than the text. Starts ascend, so once one code
        // falls outside, the later ones do too.
        if (last >= chars.size() || lines.empty())
            break;
        // The line the code stands on: the last that begins at or before it.
        const auto line = std::find_if(lines.rbegin(), lines.rend(),
                                       [start](const engine::UILineInfo& info) { return info.startCharIdx <= start; });
        const engine::UILineInfo& info = line != lines.rend() ? *line : lines.front();
        const float left = chars[first].cursorPos.x * unitsPerPixel;
        const float right = (chars[last].cursorPos.x + chars[last].charWidth) * unitsPerPixel;
        const float top = info.topY * unitsPerPixel;
        const float bottom = (info.topY - info.height) * unitsPerPixel;
        // The code's glyphs draw nothing: each quad whose middle lies in its box collapses to a corner.
        for (int q = 0; q + 3 < vh.CurrentVertCount(); q += 4) {
            // Corners 0 and 2 are opposite, so their average is the middle of the quad. Testing
            // the middle tolerates glyphs that stick out a little and the small pixel-snapping
            // shift.
            const engine::UIVertex a = vh.PopulateUIVertex(q);
            const engine::UIVertex c = vh.PopulateUIVertex(q + 2);
            const float x = (a.position.x + c.position.x) * 0.5f;
            const float y = (a.position.y + c.position.y) * 0.5f;
            if (x < left || x > right || y < bottom || y > top)
                continue;
            // Putting all corners on one point leaves no area to draw but keeps the vertex count,
            // so the other quads keep their indices.
            for (int corner = 1; corner < 4; ++corner) {
                engine::UIVertex v = vh.PopulateUIVertex(q + corner);
                v.position = a.position;
                vh.SetUIVertex(v, q + corner);
            }
        }
        if (shown < _pictures.size() && _pictures[shown])
            _pictures[shown]->GetRectTransform().SetAnchoredPosition({(left + right) * 0.5f, (top + bottom) * 0.5f});
        // Counts even when the picture is gone, so later codes keep their own pictures.
        ++shown;
    }
}

} // namespace Zarn
