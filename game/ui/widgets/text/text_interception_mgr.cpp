/*
 * Measures strings on three labels of its own, to size text boxes and to shorten text with an
 * ellipsis. Init builds the labels and Construct stores them in slots that the text kind indexes.
 * The sizing and shortening calls first write font size, width and text to the chosen label, then
 * measure, so the labels are shared scratch state that each call overwrites. Shortening also
 * stores its kind in `font`, which the later steps read back.
 */
#include "game/ui/widgets/text/text_interception_mgr.h"

#include "engine/base/utf16.h"
#include "engine/scene/game_object.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/scene/screen_helper.h"
#include "game/data/assets/loader.h"
#include "game/ui/widgets/text/custom_text.h"
#include "game/ui/widgets/text/link_image_text.h"

namespace Zarn {

void TextInterceptionMgr::Init(bool dontDestroy) {
    if (Exist())
        return;
    engine::RectTransform& root = engine::RectTransform::Create("TextInterceptionMgr");
    const std::shared_ptr<engine::Font> normalFont = Loader::FontLoader("BowlbyOneSC-Regular");
    CustomText& normal = engine::RectTransform::Create("Normal", &root).GetGameObject().AddComponent<CustomText>();
    normal.SetFont(normalFont);
    CustomText& medium = engine::RectTransform::Create("Medium", &root).GetGameObject().AddComponent<CustomText>();
    medium.SetFont(Loader::FontLoader("HelveticaNeueBold"));
    LinkImageText& link =
        engine::RectTransform::Create("LinkText", &root).GetGameObject().AddComponent<LinkImageText>();
    link.SetSupportRichText(true);
    link.SetFont(normalFont);
    link.SetEmojiSize(50);
    link.SetEmojiOffsetY(-12.5f);
    for (engine::Text* text :
         {static_cast<engine::Text*>(&normal), static_cast<engine::Text*>(&medium), static_cast<engine::Text*>(&link)})
        text->SetRaycastTarget(false);
    // Added after the three labels exist, because Construct looks for them among the children.
    root.GetGameObject().AddComponent<TextInterceptionMgr>();
    if (dontDestroy)
        engine::Object::DontDestroyOnLoad(&root.GetGameObject());
}

void TextInterceptionMgr::Construct() {
    const std::vector<engine::Text*> texts = GetGameObject().GetComponentsInChildren<engine::Text>(true);
    // The slot follows the order in which the texts are found, so the order Init creates them in
    // has to match the numbers of TextTyp.
    for (std::size_t i = 0; i < texts.size() && i < _label.size(); ++i) {
        _label[i] = texts[i];
        _rectTf[i] = &texts[i]->GetRectTransform();
    }
}

// A negative kind means the one the last shortening call chose, which is what the -1 arguments
// further down rely on.
engine::Text& TextInterceptionMgr::Measuring(int kind) const {
    return *_label[static_cast<std::size_t>(kind < 0 ? font : kind)];
}

// Uses the root canvas's scale when there is one, otherwise the label's own pixels per unit.
// Measurements are made at this scale and divided by it afterwards.
float TextInterceptionMgr::MeasuringScale(const engine::Text& text) const {
    if (ScreenHelper::Exist()) {
        if (engine::Canvas* canvas = ScreenHelper::Inst()->RootCanvas())
            return canvas->GetScaleFactor();
    }
    return text.PixelsPerUnit();
}

// Indexes directly, without the negative fallback of Measuring, so callers pass a real kind.
void TextInterceptionMgr::SetWidth(int kind, float width) {
    _rectTf[static_cast<std::size_t>(kind)]->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

std::string TextInterceptionMgr::InterceptionText(const std::string& str, int fontSize, int chineseCharNum,
                                                  TextTyp kind) {
    // The box is as wide as the given number of characters at one font size each: 10 characters at
    // size 24 give 240.
    return InterceptionText(str, static_cast<float>(fontSize * chineseCharNum), fontSize, kind);
}

std::string TextInterceptionMgr::InterceptionText(const std::string& str, float rectWidth, int fontSize, TextTyp kind) {
    font = static_cast<int>(kind);
    Measuring(font).SetFontSize(fontSize);
    SetWidth(font, rectWidth);
    return DoInterception(str);
}

// Uses the label's own preferred width as the box but measures with the Normal label's font, then
// writes the result back to the label.
void TextInterceptionMgr::InterceptionText(engine::Text& label) {
    label.SetText(InterceptionText(label.GetText(), label.PreferredWidth(), label.GetFontSize(), TextTyp::Normal));
}

engine::Vector2 TextInterceptionMgr::GetTextPreferredRectSize(const std::string& str, float rectWidth, int fontSize,
                                                              TextTyp kind, float lineSpace) {
    const int k = static_cast<int>(kind);
    engine::Text& text = Measuring(k);
    text.SetLineSpacing(lineSpace);
    text.SetFontSize(fontSize);
    // The text has to be on the label before the height is asked for, since a link label measures
    // its own text and not the string passed along.
    text.SetText(str);
    SetWidth(k, rectWidth);
    _rectTf[static_cast<std::size_t>(k)]->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                                    GetPreferredHeight(str, rectWidth, k));
    const engine::Vector2 size = _rectTf[static_cast<std::size_t>(k)]->GetRect().Size();
    // Two units are added each way, so a rect of 200 by 30 is returned as 202 by 32.
    return {size.x + 2, size.y + 2};
}

engine::Vector2 TextInterceptionMgr::GetTextPreferredRectSize2(const std::string& str, float lmitWidth, int fontSize,
                                                               TextTyp kind, float lineSpace) {
    engine::Text& text = Measuring(static_cast<int>(kind));
    text.SetLineSpacing(lineSpace);
    text.SetFontSize(fontSize);
    text.SetText(str);
    // The limit only caps the width: with a limit of 300, a text 120 wide is laid out at 120 and
    // one 450 wide at 300, where its height is then measured.
    const float width = std::min(lmitWidth, GetPreferredWidth(str, static_cast<int>(kind)));
    return GetTextPreferredRectSize(str, width, fontSize, kind, lineSpace);
}

engine::Vector2 TextInterceptionMgr::GetLinkTextPreferredRectSize(const std::string& str, float rectWidth, int fontSize,
                                                                  float lineSpace) {
    return GetTextPreferredRectSize2(str, rectWidth, fontSize, TextTyp::LinkText, lineSpace);
}

float TextInterceptionMgr::GetPreferredWidth(const std::string& str, int curFont) {
    engine::Text& text = Measuring(curFont);
    const float s = MeasuringScale(text);
    // A link label takes its own path, which leaves `str` unread; the label's current text is what
    // counts.
    if (auto* link = dynamic_cast<LinkImageText*>(&text))
        return link->GetPreferredWidthWithoutCanvas(s);
    engine::TextGenerationSettings settings = text.GetGenerationSettings({});
    settings.scaleFactor = s;
    // Dividing by the scale returns to layout units: 300 measured at scale 2 is 150.
    return text.CachedTextGeneratorForLayout().GetPreferredWidth(str, settings) / s;
}

float TextInterceptionMgr::GetPreferredHeight(const std::string& str, float width, int curFont) {
    engine::Text& text = Measuring(curFont);
    const float s = MeasuringScale(text);
    if (auto* link = dynamic_cast<LinkImageText*>(&text))
        return link->GetPreferredHeightOnWidthWithoutCanvas(width, s);
    // The width is given as an extent so that line wrapping counts towards the height.
    engine::TextGenerationSettings settings = text.GetGenerationSettings({width, 0.0f});
    settings.scaleFactor = s;
    return text.CachedTextGeneratorForLayout().GetPreferredHeight(str, settings) / s;
}

bool TextInterceptionMgr::NeedsEllipsis(engine::Text& text) {
    return IsOverSize(text.GetRectTransform().GetRect().width, text.PreferredWidth());
}

// Returns the text unchanged if it fits the label's box. Otherwise it grows a prefix one UTF-16
// unit at a time and hands it to DoEllipsis once the next step would be too wide.
std::string TextInterceptionMgr::DoInterception(const std::string& newValue) {
    engine::Text& text = Measuring(font);
    text.SetText(newValue);
    if (!NeedsEllipsis(text))
        return newValue;
    const std::u16string units = engine::Utf16::FromUtf8(newValue);
    const float boxWidth = text.GetRectTransform().GetRect().width;
    std::u16string kept;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::u16string c(1, units[i]);
        const std::u16string next = i + 1 < units.size() ? std::u16string(1, units[i + 1]) : std::u16string();
        // Tests one unit ahead of the current one. If four equal letters are too wide and three
        // fit, "ABCDE" stops at C, because "ABCD" is over, and passes on "AB".
        if (IsOverSize(boxWidth, GetPreferredWidth(engine::Utf16::ToUtf8(kept + c + next), -1)))
            return DoEllipsis(engine::Utf16::ToUtf8(kept));
        kept += c;
    }
    return engine::Utf16::ToUtf8(kept);
}

std::string TextInterceptionMgr::DoEllipsis(std::string newValue) {
    engine::Text& text = Measuring(font);
    const float boxWidth = text.GetRectTransform().GetRect().width;
    std::u16string units = engine::Utf16::FromUtf8(newValue);
    float w = GetPreferredWidth(newValue + ELLIPSIS, -1);
    // Drops units from the end until the text and the ellipsis fit together. If nothing is left
    // the loop stops, and the ellipsis alone is returned even if it is wider than the box.
    while (!units.empty() && IsOverSize(boxWidth, w)) {
        units.pop_back();
        w = GetPreferredWidth(engine::Utf16::ToUtf8(units) + ELLIPSIS, -1);
    }
    return engine::Utf16::ToUtf8(units) + ELLIPSIS;
}

} // namespace Zarn
