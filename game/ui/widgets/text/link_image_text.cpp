/*
 * Shows a text with clickable links and emoji pictures. Each time the text turns dirty,
 * HandleCustomLabel parses it once and leaves the output text, the link ranges and the emoji
 * positions, the last two counted in glyphs. OnPopulateMesh turns those glyph numbers into vertex
 * numbers, four to a glyph, to place the pooled pictures, shorten the line with an ellipsis and
 * build and underline the link boxes. OnPointerClick tests against those boxes, so a link answers
 * only after a fill. The glyph count kept while parsing must match the quads the generator makes,
 * or pictures and boxes drift.
 */
#include "game/ui/widgets/text/link_image_text.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/text/html_color.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/text/custom_raw_image.h"
#include "game/ui/widgets/text/emoji_setting.h"
#include "game/ui/widgets/text/text_markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zarn {
namespace {

using EmojiUI::EmojiSetting;

std::wstring FormatQuad(float size) {
    // The size is written as the layout reads it: whole numbers without a decimal point.
    return TextMarkup::ToWide(fmt::format("<quad size={} />", size));
}

} // namespace

std::string MatchItem::ToString() const {
    // Indexed by the value of matchMode, so the names must keep the order of the enum.
    static const char* const kNames[] = {"Href", "Emoji", "Engine"};
    return fmt::format("MatchMode: {} , StartIndex: {} , EndIndex {} , Length: {} , Text: {} , Match: {}",
                       kNames[static_cast<int>(matchMode)], StartIndex, EndIndex, Length, TextMarkup::ToUtf8(Text),
                       TextMarkup::ToUtf8(value));
}

const std::wregex& LinkImageText::HrefRegex() {
    // Group 1 is the link's value and cannot hold white space. Group 2 is the shown text, matched
    // lazily so that two links in one text do not merge.
    static const std::wregex pattern(L"<a\\shref=([^>\\n\\s]+)>([\\s\\S]*?)(</a>)");
    return pattern;
}

const std::wregex& LinkImageText::ImageRegex() {
    return EmojiSetting::SpecialRegex();
}

float LinkImageText::EmojiSize() const {
    // The font size is compared again on reading, as it may have grown since SetEmojiSize: a
    // stored 24 with a font size of 30 gives 30.
    return std::max(m_EmojiSize, static_cast<float>(GetFontSize()));
}

void LinkImageText::SetEmojiSize(float value) {
    m_EmojiSize = std::max(value, static_cast<float>(GetFontSize()));
}

engine::RectTransform& LinkImageText::EmojiRoot() {
    // The root is created on first need and again if it has been destroyed. The layout below is
    // applied on each call, so the root fills this control even after something has moved it.
    if (m_emojiRoot.Get() == nullptr)
        m_emojiRoot = &engine::RectTransform::Create("EmojiRoot", &GetRectTransform());
    engine::RectTransform& root = *m_emojiRoot;
    if (root.GetParentRect() != &GetRectTransform())
        root.GetTransform().SetParent(&GetTransform(), false);
    root.SetAnchors({0, 0}, {1, 1});
    root.SetSizeDelta({0, 0});
    root.SetAnchoredPosition({0, 0});
    root.GetTransform().SetLocalRotation({});
    root.GetTransform().SetLocalScale({1, 1, 1});
    return root;
}

void LinkImageText::SetVerticesDirty() {
    CustomText::SetVerticesDirty();
    // Reparsing moves this control and its pictures, which marks it dirty again.
    if (!_parsing)
        HandleCustomLabel();
}

bool LinkImageText::IsColorStr(const std::string& lnkColor) {
    const auto color = engine::HtmlColor::Parse(lnkColor);
    // A fully transparent colour is refused, which leaves the link in its default blue.
    return color && color->a != 0;
}

int LinkImageText::ParseEmojiIndex(const std::wstring& specialTag) {
    int value = 0;
    if (specialTag.size() >= 3) {
        // /05E gives the digit 5 and /12E gives 12. A number beyond the atlas is held at its last
        // cell, so /73E gives 15, and a tag too short to hold digits gives 0.
        const std::wstring digits = specialTag[1] == L'0' ? specialTag.substr(2, 1) : specialTag.substr(1, 2);
        try {
            value = std::stoi(digits);
        } catch (const std::exception&) {
            value = 0;
        }
    }
    return std::clamp(value, 0, EmojiSetting::MaxEmojiCount - 1);
}

bool LinkImageText::IsEmojiVert(int emojiIndex, int vertIndex) const {
    if (emojiIndex >= static_cast<int>(m_EmojiIndexList.size()))
        return false;
    // An emoji at glyph 3 owns vertices 12 to 15 while quadStrLength is 1.
    const int f = 4 * m_EmojiIndexList[static_cast<std::size_t>(emojiIndex)];
    return f <= vertIndex && vertIndex <= f + 4 * quadStrLength - 1;
}

// StartIndex and EndIndex are character positions in the source, both inclusive, while Length
// counts glyphs on screen. The code /05E at position 3 gets StartIndex 3, EndIndex 6 and Length 1.
MatchItem LinkImageText::FillMatchItem(const std::wsmatch& match, MatchMode matchMode) const {
    MatchItem item;
    item.matchMode = matchMode;
    item.value = match.str(0);
    item.group1 = match.size() > 1 ? match.str(1) : std::wstring();
    item.group2 = match.size() > 2 ? match.str(2) : std::wstring();
    item.Text = TextMarkup::StripTagPairs(item.value);
    switch (matchMode) {
    case MatchMode::Emoji:
        item.Length = 1;
        break;
    case MatchMode::Href:
        item.Length = TextMarkup::GlyphCount(item.group2);
        break;
    case MatchMode::Engine:
        item.Length = TextMarkup::GlyphCount(item.Text);
        break;
    }
    item.StartIndex = static_cast<int>(match.position(0));
    item.EndIndex = item.StartIndex + static_cast<int>(match.length(0)) - 1;
    return item;
}

void LinkImageText::HandleCustomLabel() {
    // Stays raised to the end of the method, because creating pictures and moving the control can
    // call SetVerticesDirty again.
    _parsing = true;
    const std::wstring text = TextMarkup::ToWide(GetText());
    matchItemList.clear();
    for (auto it = std::wsregex_iterator(text.begin(), text.end(), HrefRegex()); it != std::wsregex_iterator(); ++it)
        matchItemList.push_back(FillMatchItem(*it, MatchMode::Href));
    for (auto it = std::wsregex_iterator(text.begin(), text.end(), TextMarkup::LabelRegex());
         it != std::wsregex_iterator(); ++it) {
        MatchItem item = FillMatchItem(*it, MatchMode::Engine);
        // A general label that spans exactly the same characters as a link is dropped, so the link
        // is not handled twice.
        const bool known = std::any_of(matchItemList.begin(), matchItemList.end(), [&](const MatchItem& other) {
            return other.StartIndex == item.StartIndex && other.EndIndex == item.EndIndex;
        });
        if (!known)
            matchItemList.push_back(std::move(item));
    }
    for (auto it = std::wsregex_iterator(text.begin(), text.end(), ImageRegex()); it != std::wsregex_iterator(); ++it)
        matchItemList.push_back(FillMatchItem(*it, MatchMode::Emoji));
    // Items of one start keep the order they were found in: a link before its own tag pair.
    std::sort(matchItemList.begin(), matchItemList.end(), [](const MatchItem& a, const MatchItem& b) {
        return a.StartIndex != b.StartIndex ? a.StartIndex < b.StartIndex : a.matchMode < b.matchMode;
    });

    const std::wstring quad = FormatQuad(EmojiSize());
    quadStrLength = 1;
    std::wstring output;
    std::wstring translation;
    m_EmojiIndexList.clear();
    m_HrefInfos.clear();
    _isEmojiText = false;
    int g = 0;
    int emojiCount = 0;
    int s = 0;
    const int length = static_cast<int>(text.size());
    // Walks the source one character or one whole item at a time. After an item s jumps past its
    // end, so matches nested inside it are not visited: an emoji code within a link stays as text.
    while (s < length) {
        const auto found = std::find_if(matchItemList.begin(), matchItemList.end(),
                                        [&](const MatchItem& item) { return item.StartIndex == s; });
        if (found == matchItemList.end()) {
            const wchar_t c = text[static_cast<std::size_t>(s)];
            output.push_back(c);
            translation.push_back(c);
            // Spaces and line breaks get no quad of their own, so they do not advance the glyph
            // count.
            if (c != L' ' && c != L'\n')
                ++g;
            ++s;
            continue;
        }
        const MatchItem& item = *found;
        switch (item.matchMode) {
        case MatchMode::Href: {
            const std::wstring& value = item.group1;
            const std::size_t colon = value.find(L':');
            const std::string name = TextMarkup::ToUtf8(value.substr(0, colon));
            std::string color = "blue";
            if (colon != std::wstring::npos) {
                // The value reads as name, colour and further parts, split by colons:
                // shop:#FF0000:3 gives the name shop and the colour #FF0000. Without a second
                // colon the length is huge and substr stops at the end of the value.
                const std::wstring second = value.substr(colon + 1, value.find(L':', colon + 1) - colon - 1);
                if (IsColorStr(TextMarkup::ToUtf8(second)))
                    color = TextMarkup::ToUtf8(second);
            }
            // The range is in glyphs and its end is exclusive. For Hi, a space and a link reading
            // you, the link starts at 2 and ends at 5.
            m_HrefInfos.push_back({g, g + TextMarkup::GlyphCount(item.group2), name, color, {}});
            const std::wstring tagged = L"<color=" + TextMarkup::ToWide(color) + L">" + item.group2 + L"</color>";
            output += tagged;
            translation += tagged;
            break;
        }
        case MatchMode::Emoji:
            _isEmojiText = true;
            // The position is stored before g advances, so it names the emoji's own quad. The
            // translation text gets a plain space where the output gets the quad tag.
            m_EmojiIndexList.push_back(g);
            output += quad;
            translation.push_back(L' ');
            PrepareEmojiImage(++emojiCount, item.value);
            break;
        case MatchMode::Engine:
            output += item.value;
            translation += item.value;
            break;
        }
        s = item.EndIndex + 1;
        g += item.Length;
    }
    m_OutputText = TextMarkup::ToUtf8(output);
    m_TextWithHrefButNoEmojiTag = TextMarkup::ToUtf8(translation);
    // Pictures beyond those this text uses are switched off and stay in the pool.
    for (std::size_t i = static_cast<std::size_t>(emojiCount); i < m_ImagesPool.size(); ++i) {
        if (CustomUI::CustomRawImage* image = m_ImagesPool[i].Get())
            image->SetEnabled(false);
    }
    engine::RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition(
        {rect.GetAnchoredPosition().x, _isEmojiText ? m_AnchorOffsetYWhenEmoji : m_AnchorOffsetYWhenNoEmoji});
    _parsing = false;
}

// Sets up the picture for the k-th emoji, counted from 1. The parser raises k by one per call, so
// creating at most one picture here is enough to reach slot k - 1.
void LinkImageText::PrepareEmojiImage(int k, const std::wstring& code) {
    // Destroyed pictures leave the pool first; otherwise the size test below would count them and
    // the slot could be empty.
    std::erase_if(m_ImagesPool, [](const engine::Ref<CustomUI::CustomRawImage>& image) { return !image; });
    // An empty pool with a living root takes over the pictures already under that root instead of
    // creating doubles.
    if (m_ImagesPool.empty() && m_emojiRoot.Get() != nullptr) {
        for (CustomUI::CustomRawImage* image :
             m_emojiRoot->GetGameObject().GetComponentsInChildren<CustomUI::CustomRawImage>())
            m_ImagesPool.emplace_back(image);
    }
    if (static_cast<int>(m_ImagesPool.size()) < k) {
        engine::RectTransform& root = EmojiRoot();
        const std::string name = "Emoji_" + std::to_string(root.GetTransform().ChildCount());
        engine::RectTransform& rect = engine::RectTransform::Create(name, &root);
        rect.GetGameObject().SetLayer(GetGameObject().GetLayer());
        // The picture hangs by its bottom left corner, the same corner of the blank that
        // OnPopulateMesh uses to place it.
        rect.SetPivot({0, 0});
        const engine::Vector2 pivot = GetRectTransform().GetPivot();
        rect.SetAnchors(pivot, pivot);
        rect.GetTransform().SetLocalPosition({});
        rect.GetTransform().SetLocalRotation({});
        rect.GetTransform().SetLocalScale({1, 1, 1});
        m_ImagesPool.emplace_back(&rect.GetGameObject().AddComponent<CustomUI::CustomRawImage>());
    }
    CustomUI::CustomRawImage& image = *m_ImagesPool[static_cast<std::size_t>(k - 1)];
    image.SetTexture(EmojiSetting::EmojiTexture());
    image.SetUVRect(EmojiSetting::CellRect(ParseEmojiIndex(code)));
    image.GetRectTransform().SetSizeDelta({EmojiSize(), EmojiSize()});
    image.SetEnabled(true);
    image.SetRaycastTarget(false);
}

void LinkImageText::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::TextGenerationSettings settings = GetGenerationSettings(GetPixelAdjustedRect().Size());
    if (!settings.font) {
        vh.Clear();
        return;
    }
    _disableFontTextureRebuiltCallback = true;
    // With an ellipsis the line has to run on past the edge, so that IsOverEdge can notice it and
    // the surplus can be counted.
    if (UseEllipsis)
        settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    if (settings.horizontalOverflow == engine::HorizontalWrapMode::Wrap && !settings.resizeTextForBestFit)
        settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
    engine::TextGenerator& generator = CachedTextGenerator();
    generator.Populate(m_OutputText, settings);
    SetAtlasVersion(settings.font->Atlas().Version());
    const std::vector<engine::UIVertex> verts = generator.Verts();
    vh.Clear();
    const int n = static_cast<int>(verts.size());
    // Old boxes go before the empty-text return, so a text without vertices keeps no clickable
    // areas.
    for (HrefInfo& info : m_HrefInfos)
        info.boxes.clear();
    if (n == 0) {
        for (const auto& image : m_ImagesPool) {
            if (image)
                image->GetRectTransform().SetAnchoredPosition(InvisiblePosition);
        }
        _disableFontTextureRebuiltCallback = false;
        return;
    }
    int r = 0;
    // The vertex at n - 2 is the bottom right corner of the last quad, which shows whether the
    // line passes the edge.
    if (UseEllipsis && IsOverEdge(verts[static_cast<std::size_t>(n - 2)]))
        r = CalcNeedReplaceWithEllipsisCharacterCount(settings, verts);
    const float unitsPerPixel = 1.0f / settings.scaleFactor;
    const engine::Vector3 rounding = RoundingOffset(verts, unitsPerPixel);
    int cut = n - 2;
    int e = 0;
    for (int i = 0; i < n; ++i) {
        const bool emoji = IsEmojiVert(e, i);
        engine::UIVertex v = verts[static_cast<std::size_t>(i)];
        v.position = v.position * unitsPerPixel + rounding;
        // An emoji's square draws nothing: its corners collapse onto its first one.
        m_TempVerts[static_cast<std::size_t>(i % 4)] = emoji && i % 4 > 0 ? m_TempVerts[0] : v;
        if (i % 4 != 3)
            continue;
        // Stops at the first quad to be replaced and sets cut to the bottom right corner of the
        // quad before it. With n = 40 and r = 2 it stops at i = 35, keeps eight quads and sets cut
        // to 30. The test i >= 4 keeps at least one quad.
        if (i >= 4 && r > 0 && i >= n - 4 * r) {
            cut = i - 5;
            break;
        }
        // A collapsed emoji quad is still added, so that glyph j keeps starting at vertex 4 * j
        // for the links below.
        vh.AddUIVertexQuad(m_TempVerts);
        if (emoji) {
            // This is the fourth vertex, the bottom left corner, which matches the picture's pivot
            // of 0, 0.
            const engine::Vector3 corner = verts[static_cast<std::size_t>(i)].position;
            if (e < static_cast<int>(m_ImagesPool.size()) && m_ImagesPool[static_cast<std::size_t>(e)])
                m_ImagesPool[static_cast<std::size_t>(e)]->GetRectTransform().SetAnchoredPosition(
                    {corner.x * unitsPerPixel, corner.y * unitsPerPixel + m_EmojiOffsetY});
            ++e;
        }
    }
    // Emoji cut off by the ellipsis were not reached above; their pictures move out of view along
    // with the spare ones.
    for (std::size_t k = static_cast<std::size_t>(e); k < m_ImagesPool.size(); ++k) {
        if (m_ImagesPool[k])
            m_ImagesPool[k]->GetRectTransform().SetAnchoredPosition(InvisiblePosition);
    }
    if (cut > 0 && r > 0) {
        // Both fields hold these values only during the PopulateEllipsis call and are reset right
        // after it.
        replacedWithEllipsisCharacterCount = r;
        _isOverEdge = true;
        PopulateEllipsis(verts[static_cast<std::size_t>(cut)], vh);
        replacedWithEllipsisCharacterCount = 0;
        _isOverEdge = false;
    }
    // Taken before any underline is added, since underlines append quads to the same mesh that
    // must not be read as glyphs.
    const int built = vh.CurrentVertCount();
    for (HrefInfo& info : m_HrefInfos) {
        if (4 * info.startIndex >= built)
            continue;
        const engine::Vector3 start = vh.PopulateUIVertex(4 * info.startIndex).position;
        float minX = start.x, minY = start.y, maxX = start.x, maxY = start.y;
        const auto grow = [&](engine::Vector3 p) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        };
        for (int j = info.startIndex; j < info.endIndex; ++j) {
            // The cut is tested as well as the vertex count, because the ellipsis may have added
            // vertices after the last kept glyph. With cut = 30, glyph 7 at vertex 28 still counts
            // and glyph 8 at 32 does not.
            if (4 * j >= cut || 4 * j >= built)
                break;
            const engine::Vector3 bl = vh.PopulateUIVertex(4 * j + 3).position;
            const engine::Vector3 br = vh.PopulateUIVertex(4 * j + 2).position;
            // A glyph that starts left of the box so far means the link has wrapped. The box of
            // the finished line is closed and underlined, and a new one starts at this glyph's top
            // corner: after a box from x 200 to 260, a glyph at x 0 opens the second.
            if (bl.x < minX) {
                const engine::Rect box = engine::Rect::MinMaxRect(minX, minY, maxX, maxY);
                info.boxes.push_back(box);
                AddUnderline(vh, box, info.color);
                const engine::Vector3 top = vh.PopulateUIVertex(4 * j).position;
                minX = maxX = top.x;
                minY = maxY = top.y;
            } else {
                grow(bl);
            }
            grow(br);
        }
        // The last line, or the only one, is still open when the loop ends and is closed here.
        const engine::Rect box = engine::Rect::MinMaxRect(minX, minY, maxX, maxY);
        info.boxes.push_back(box);
        AddUnderline(vh, box, info.color);
    }
    _disableFontTextureRebuiltCallback = false;
}

void LinkImageText::AddUnderline(engine::VertexHelper& vh, engine::Rect bounds, const std::string& linkColor) {
    engine::TextGenerator underscore;
    // The underline borrows the underscore glyph; if that cannot be generated, the link is drawn
    // without a line.
    if (!underscore.Populate("_", GetGenerationSettings(GetPixelAdjustedRect().Size())) || underscore.VertexCount() < 4)
        return;
    const auto& quad = underscore.Verts();
    float uMin = quad[0].uv0.x, uMax = quad[0].uv0.x, vMin = quad[0].uv0.y, vMax = quad[0].uv0.y;
    for (int i = 1; i < 4; ++i) {
        uMin = std::min(uMin, quad[static_cast<std::size_t>(i)].uv0.x);
        uMax = std::max(uMax, quad[static_cast<std::size_t>(i)].uv0.x);
        vMin = std::min(vMin, quad[static_cast<std::size_t>(i)].uv0.y);
        vMax = std::max(vMax, quad[static_cast<std::size_t>(i)].uv0.y);
    }
    // All four corners take the centre of the glyph's texture area, so the quad can stretch to any
    // width in an even colour without showing the glyph's edges.
    const engine::Vector2 uvc{(uMin + uMax) / 2, (vMin + vMax) / 2};
    const engine::Color32 color = engine::HtmlColor::Parse(linkColor).value_or(engine::Color32{0, 0, 255, 255});
    const float x0 = bounds.XMin(), x1 = bounds.XMax(), y = bounds.YMin();
    // The line hangs 2 units below the bottom of the box, so the box itself is not covered.
    const engine::Vector3 corners[4] = {{x0, y, 0}, {x1, y, 0}, {x1, y - 2, 0}, {x0, y - 2, 0}};
    engine::UIVertex line[4];
    for (int i = 0; i < 4; ++i)
        line[i] = {corners[i], color, uvc};
    vh.AddUIVertexQuad(line);
}

// Measures the parsed output text, emoji blanks included. The generator works in pixels at
// scaleFactor and the result is divided back: 300 pixels at a factor of 2 give 150. The factor
// must not be 0.
float LinkImageText::Measure(bool width, float extentX, float scaleFactor) const {
    engine::TextGenerationSettings settings = GetGenerationSettings({extentX, 0.0f});
    settings.scaleFactor = scaleFactor;
    auto& generator = const_cast<LinkImageText*>(this)->CachedTextGeneratorForLayout();
    const float pixels = width ? generator.GetPreferredWidth(m_OutputText, settings)
                               : generator.GetPreferredHeight(m_OutputText, settings);
    return pixels / scaleFactor;
}

float LinkImageText::PreferredWidth() const {
    const float own = Measure(true, 0.0f, PixelsPerUnit());
    return LimitPreferredWidth ? std::min(MaxPreferredWidth, own) : own;
}

float LinkImageText::PreferredHeight() const {
    return Measure(false, GetPixelAdjustedRect().width, PixelsPerUnit());
}

float LinkImageText::GetPreferredHeightOnWidth(float targetWidth) const {
    return Measure(false, targetWidth, PixelsPerUnit());
}

float LinkImageText::GetPreferredWidthWithoutCanvas(float scaleFactor) const {
    // The caller's scale stands in for PixelsPerUnit, and the limit of MaxPreferredWidth is not
    // applied here.
    return Measure(true, 0.0f, scaleFactor);
}

float LinkImageText::GetPreferredHeightWithoutCanvas(float scaleFactor) const {
    return Measure(false, 0.0f, scaleFactor);
}

float LinkImageText::GetPreferredHeightOnWidthWithoutCanvas(float targetWidth, float scaleFactor) const {
    return Measure(false, targetWidth, scaleFactor);
}

bool LinkImageText::IsPureEmojiText(const std::string& sourceText) {
    // Takes out the codes and looks for anything but white space. Two codes with a space between
    // them count as pure emoji, a code followed by a word does not, and an empty text does.
    const std::wstring stripped = std::regex_replace(TextMarkup::ToWide(sourceText), ImageRegex(), L"");
    return stripped.find_first_not_of(L" \t\r\n\f\v") == std::wstring::npos;
}

bool LinkImageText::IsLinkText(const std::string&) {
    return false;
}

bool LinkImageText::CanTranslate(const std::string& sourceText) {
    return !sourceText.empty() && !IsPureEmojiText(sourceText);
}

void LinkImageText::OnPointerClick(engine::PointerEventData& eventData) {
    // The link boxes are in this control's local space, so the screen point has to be converted
    // before the test.
    const auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        GetRectTransform(), eventData.position, eventData.PressEventCamera());
    if (!local)
        return;
    for (const HrefInfo& info : m_HrefInfos) {
        for (const engine::Rect& box : info.boxes) {
            if (box.Contains(*local)) {
                // Links are tried in text order and the first box hit ends the search, so one
                // click reports at most one link.
                m_OnHrefClick.Invoke(info.name);
                return;
            }
        }
    }
}

} // namespace Zarn
