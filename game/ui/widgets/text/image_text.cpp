/*
 * Lays pictures over a text by leaving a blank in the line for each sprite tag. When the text
 * turns dirty, the tags are collected into m_ImageDataList and m_TargetImages, which pair up by
 * index, and the text is rewritten with quad tags. The mesh fill then finds the vertices of the
 * blanks, centres the pictures on them and records their widths, and OnFrame applies the sizes.
 * Collecting has to come before the rewrite and the fill, because both read the collected list.
 */
#include "game/ui/widgets/text/image_text.h"

#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/vertex_helper.h"
#include "game/data/assets/ab_manager.h"
#include "game/ui/widgets/text/custom_image.h"
#include "game/ui/widgets/text/text_markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Zarn {
namespace {

constexpr const char* kSpriteBundle = "ui/sprites.ab";

// Runs of white space outside any tag are dropped, so that what is left counts glyphs.
std::wstring RemoveSpacesOutsideTags(const std::wstring& text) {
    std::wstring out;
    bool inTag = false;
    for (wchar_t c : text) {
        if (c == L'<')
            inTag = true;
        else if (c == L'>')
            inTag = false;
        // White space inside a tag stays, because SpriteRegex needs it around the name.
        if (!inTag && std::iswspace(static_cast<wint_t>(c)) && c != L'>')
            continue;
        out.push_back(c);
    }
    return out;
}

} // namespace

std::string ImageData::ToString() const {
    return fmt::format("startIndex: {} , originTagLength: {} , ratio: {} , targetWidth: {}", startIndex,
                       originTagLength, ratio, targetWidth);
}

const std::wregex& ImageText::SpriteRegex() {
    // The lazy group stops at the first white space followed by the closing slash, so two tags in
    // one text match separately.
    static const std::wregex pattern(L"<sprite\\sname=([\\s\\S]+?)\\s/>");
    return pattern;
}

void ImageText::SetVerticesDirty() {
    // Collecting moves and enables the pictures, which must not start another collection.
    if (!_collecting) {
        _collecting = true;
        CollectImageInfo();
        // GetRenderText decides by the lists that CollectImageInfo has just filled, so it must run
        // after it.
        m_OutputText = GetRenderText(GetText());
        CalcBestMinSize();
        _collecting = false;
    }
    CustomText::SetVerticesDirty();
}

std::shared_ptr<engine::Sprite> ImageText::GetSprite(const std::string& spName) {
    if (const auto found = spritesPools.find(spName); found != spritesPools.end())
        return found->second;
    std::shared_ptr<engine::Sprite> sprite;
    if (ABManager::IsAssetbundleLoaded(kSpriteBundle)) {
        if (const auto file = ABManager::LoadAsset<engine::TextAsset>(kSpriteBundle, spName + ".png", false)) {
            const engine::Image image = engine::Image::Decode(file->bytes.data(), file->bytes.size());
            const auto texture = engine::Texture2D::FromImage(image, false);
            sprite = engine::Sprite::Create(texture,
                                            {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)});
            sprite->name = spName;
        }
    }
    // Only the warning is remembered, not the failure itself: a missing name is looked up again on
    // the next call and is found once the bundle is loaded and holds it.
    if (!sprite) {
        if (_missingSprites.insert(spName).second)
            engine::Log::Warning("missing sprite " + spName);
        return nullptr;
    }
    spritesPools.emplace(spName, sprite);
    return sprite;
}

std::string ImageText::ParseSpriteName(const std::string& tag) {
    const std::size_t start = tag.find("name=");
    if (start == std::string::npos)
        return {};
    const std::size_t from = start + 5;
    // The last slash ends the name, so a name may itself contain slashes. For a tag with name=vs
    // the slice still carries the blank before the slash, and the cut at the first white space
    // leaves vs.
    const std::size_t slash = tag.rfind('/');
    std::string name = tag.substr(from, slash == std::string::npos || slash < from ? std::string::npos : slash - from);
    const auto space =
        std::find_if(name.begin(), name.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    name.erase(space, name.end());
    return name;
}

CustomUI::CustomImage& ImageText::CreateImage() {
    engine::RectTransform& rect =
        engine::RectTransform::Create("Icon_" + std::to_string(GetTransform().ChildCount()), &GetRectTransform());
    rect.GetGameObject().SetLayer(GetGameObject().GetLayer());
    rect.GetTransform().SetLocalPosition({});
    rect.GetTransform().SetLocalRotation({});
    rect.GetTransform().SetLocalScale({1, 1, 1});
    return rect.GetGameObject().AddComponent<CustomUI::CustomImage>();
}

CustomUI::CustomImage& ImageText::GetImage(int index) {
    // Adding one slot is enough only because the indexes are asked for in rising order from 0; a
    // jump further past the end would index outside the vector.
    if (static_cast<int>(m_TargetImages.size()) < index + 1)
        m_TargetImages.emplace_back(&CreateImage());
    auto& slot = m_TargetImages[static_cast<std::size_t>(index)];
    // A picture that has been destroyed is replaced in its own slot, which keeps the pairing by
    // index.
    if (!slot)
        slot = &CreateImage();
    return *slot;
}

void ImageText::CollectImageInfo() {
    m_ImageDataList.clear();
    // Paired tags and loose white space go first, so that positions in this text equal glyph
    // numbers once the sprite tags are allowed for.
    const std::wstring stripped = RemoveSpacesOutsideTags(TextMarkup::StripTagPairs(TextMarkup::ToWide(GetText())));
    int earlier = 0;
    int k = 0;
    for (auto it = std::wsregex_iterator(stripped.begin(), stripped.end(), SpriteRegex());
         it != std::wsregex_iterator(); ++it, ++k) {
        const std::wsmatch& match = *it;
        ImageData data;
        data.startIndex = static_cast<int>(match.position(0)) - earlier;
        data.originTagLength = static_cast<int>(match.length(0));
        // A tag of n characters becomes one blank, so later positions move back by n - 1. In A, B,
        // an 18-character tag, C and a second tag, the matches lie at 2 and 21; the second
        // startIndex is 21 - 17 = 4, the fifth glyph.
        earlier += data.originTagLength - 1;
        CustomUI::CustomImage& image = GetImage(k);
        const std::shared_ptr<engine::Sprite> sprite = GetSprite(ParseSpriteName(TextMarkup::ToUtf8(match.str(0))));
        image.SetSprite(sprite);
        engine::RectTransform& rect = image.GetRectTransform();
        rect.SetPivot({0.5f, 0.5f});
        const engine::Vector2 pivot = GetRectTransform().GetPivot();
        // Both anchors sit at the text's own pivot, so the anchored position that IsImageVert sets
        // is counted from that point.
        rect.SetAnchors(pivot, pivot);
        rect.SetSizeDelta({0, 0});
        image.SetRaycastTarget(false);
        // Without a sprite there is no shape to size a picture by: its blank stays empty and
        // the rest of the text is drawn as usual.
        if (sprite && sprite->GetRect().width > 0) {
            data.ratio = sprite->GetRect().height / sprite->GetRect().width;
            image.SetEnabled(true);
        } else {
            image.SetEnabled(false);
        }
        // The entry is added even without a sprite, otherwise later pictures would pair with the
        // wrong blanks.
        m_ImageDataList.push_back(data);
    }
    // Pictures left over from a text with more tags are switched off but keep their slots for
    // reuse.
    for (std::size_t i = static_cast<std::size_t>(k); i < m_TargetImages.size(); ++i) {
        if (CustomUI::CustomImage* image = m_TargetImages[i].Get())
            image->SetEnabled(false);
    }
}

std::string ImageText::GetRenderText(const std::string& sourceText) const {
    if (m_ImageDataList.empty() || m_TargetImages.size() < m_ImageDataList.size())
        return sourceText;
    const std::wstring quad = TextMarkup::ToWide(fmt::format("<quad width={} />", m_QuadScale));
    // The source is rewritten with its other tags still in place. At a scale of 1.5 each sprite
    // tag becomes a quad tag with width=1.5.
    return TextMarkup::ToUtf8(std::regex_replace(TextMarkup::ToWide(sourceText), SpriteRegex(), quad));
}

void ImageText::CalcBestMinSize() {
    if (!GetResizeTextForBestFit()) {
        bestMinSize = 0;
        return;
    }
    engine::TextGenerationSettings settings = GetGenerationSettings(GetPixelAdjustedRect().Size());
    int minSize = settings.resizeTextMinSize;
    int maxSize = settings.resizeTextMaxSize;
    bestMinSize = CalcBestFitMin(settings, GetFontSize(), minSize, maxSize);
}

void ImageText::ReloadImageText() {
    for (const auto& image : m_TargetImages) {
        if (image)
            engine::Object::DestroyImmediate(&image->GetGameObject());
    }
    // The slots are emptied before the text is marked dirty, so the collection that follows
    // creates new pictures.
    m_TargetImages.clear();
    SetVerticesDirty();
}

void ImageText::OnFrame() {
    CustomText::OnFrame();
    if (!hasImage2Render)
        return;
    const std::size_t count = std::min(m_ImageDataList.size(), m_TargetImages.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The height follows from the sprite's ratio: a recorded width of 30 and a ratio of 0.5
        // give 30 by 15.
        if (CustomUI::CustomImage* image = m_TargetImages[i].Get())
            image->GetRectTransform().SetSizeDelta(m_ImageDataList[i].imageSize());
    }
}

// Tells whether a vertex belongs to the current blank. On the blank's fourth vertex it also places
// the picture and moves on to the next blank, so the vertices must be passed in rising order, with
// imagePositionIndex starting at 0.
bool ImageText::IsImageVert(int& imagePositionIndex, int vertIndex, const std::vector<engine::UIVertex>& vertsList,
                            float unitPerPixel) {
    const int k = imagePositionIndex;
    if (k >= static_cast<int>(m_ImageDataList.size()))
        return false;
    // Each glyph owns four vertices, so a startIndex of 2 covers vertices 8 to 11.
    const int f = 4 * m_ImageDataList[static_cast<std::size_t>(k)].startIndex;
    if (vertIndex < f || vertIndex > f + 3)
        return false;
    if (vertIndex < f + 3)
        return true;
    const engine::Vector3 tl = vertsList[static_cast<std::size_t>(f)].position;
    const engine::Vector3 br = vertsList[static_cast<std::size_t>(f + 2)].position;
    // The first and third corners span the blank in pixels. With x at 100 and 160, 0.5 units per
    // pixel and a spacing of 4, the width is 30 - 2 = 28 and the picture's centre lies at x 65.
    m_ImageDataList[static_cast<std::size_t>(k)].targetWidth = (br.x - tl.x) * unitPerPixel - m_SpacingX * unitPerPixel;
    if (k < static_cast<int>(m_TargetImages.size()) && m_TargetImages[static_cast<std::size_t>(k)])
        m_TargetImages[static_cast<std::size_t>(k)]->GetRectTransform().SetAnchoredPosition(
            {(tl.x + br.x) / 2 * unitPerPixel, (tl.y + br.y) / 2 * unitPerPixel + m_OffsetY * unitPerPixel});
    ++imagePositionIndex;
    return true;
}

void ImageText::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::TextGenerationSettings settings = GetGenerationSettings(GetPixelAdjustedRect().Size());
    vh.Clear();
    if (!settings.font)
        return;
    // Raised before the generator runs; each return from here on has to lower it again.
    _disableFontTextureRebuiltCallback = true;
    // CalcBestMinSize worked this out when the text was last marked dirty; it is 0 while best fit
    // is off.
    settings.resizeTextMinSize = bestMinSize;
    engine::TextGenerator& generator = CachedTextGenerator();
    generator.Populate(m_OutputText, settings);
    SetAtlasVersion(settings.font->Atlas().Version());
    const std::vector<engine::UIVertex> verts = generator.Verts();
    hasImage2Render = false;
    if (verts.empty()) {
        _disableFontTextureRebuiltCallback = false;
        return;
    }
    const float unitsPerPixel = 1.0f / settings.scaleFactor;
    const engine::Vector3 rounding = RoundingOffset(verts, unitsPerPixel);
    int k = 0;
    std::vector<int> imageVerts;
    for (int i = 0; i < static_cast<int>(verts.size()); ++i) {
        engine::UIVertex v = verts[static_cast<std::size_t>(i)];
        v.position = v.position * unitsPerPixel + rounding;
        m_TempVerts[static_cast<std::size_t>(i % 4)] = v;
        // The untouched generator vertices are passed here, not the scaled copy, because
        // IsImageVert does its own scaling.
        if (IsImageVert(k, i, verts, unitsPerPixel)) {
            imageVerts.push_back(i);
            hasImage2Render = true;
        }
        if (i % 4 == 3)
            vh.AddUIVertexQuad(m_TempVerts);
    }
    // Each blank collapses onto its first corner, so it draws nothing under its picture.
    engine::UIVertex first;
    // The indexes come in runs of four that begin at a multiple of four, so the first corner is
    // read before it is copied to the others. This waits until the mesh is built, since it changes
    // vertices already in vh.
    for (int index : imageVerts) {
        if (index % 4 == 0)
            first = vh.PopulateUIVertex(index);
        else
            vh.SetUIVertex(first, index);
    }
    _disableFontTextureRebuiltCallback = false;
}

float ImageText::PreferredWidth() const {
    auto& generator = const_cast<ImageText*>(this)->CachedTextGeneratorForLayout();
    // The rewritten text is measured, so the blanks count towards the width; the division turns
    // pixels into layout units.
    const float own = generator.GetPreferredWidth(m_OutputText, GetGenerationSettings({})) / PixelsPerUnit();
    return LimitPreferredWidth ? std::min(MaxPreferredWidth, own) : own;
}

float ImageText::PreferredHeight() const {
    auto& generator = const_cast<ImageText*>(this)->CachedTextGeneratorForLayout();
    const engine::Vector2 extents{GetPixelAdjustedRect().width, 0.0f};
    return generator.GetPreferredHeight(m_OutputText, GetGenerationSettings(extents)) / PixelsPerUnit();
}

} // namespace Zarn
