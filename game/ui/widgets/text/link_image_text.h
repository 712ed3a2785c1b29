#pragma once

#include "engine/base/event.h"
#include "engine/math/rect.h"
#include "engine/scene/ref.h"
#include "engine/ui/event_interfaces.h"
#include "game/ui/widgets/text/custom_text.h"

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Zarn {

namespace CustomUI {
class CustomRawImage;
}

/// The kinds of markup a link text reads.
enum class MatchMode : std::uint8_t { Href, Emoji, Engine };

/// One piece of markup found in the text: its kind, where it lies and how many glyphs it adds.
struct MatchItem {
    MatchMode matchMode = MatchMode::Engine;
    std::wstring value;
    std::wstring group1;
    std::wstring group2;
    int Length = 0;
    std::wstring Text;
    int StartIndex = 0;
    int EndIndex = 0;

    std::string ToString() const;
};

/// One link of the last parse: its glyphs, its name and colour, and the boxes its glyphs cover
/// (one a line, in the control's units) that a click is tested against.
struct HrefInfo {
    int startIndex = 0;
    int endIndex = 0;
    std::string name;
    std::string color;
    std::vector<engine::Rect> boxes;
};

/// The text of chat messages and of the agreement: besides the rich-text tags it reads links,
/// '<a href=name:colour>text</a>', drawn in their colour and underlined, whose click raises
/// `onHrefClick` with the name; and the game's emoji codes, each drawn as its atlas cell on a
/// picture of its own over a blank square of the layout.
class LinkImageText : public CustomText, public engine::IPointerClickHandler {
public:
    static inline const std::string QuadTag = "<quad size={0} />";
    static inline const engine::Vector2 InvisiblePosition{-5000.0f, -5000.0f};

    engine::Event<const std::string&>& onHrefClick() { return m_OnHrefClick; }
    const std::string& GetOutputText() const { return m_OutputText; }
    void SetOutputText(std::string text) { m_OutputText = std::move(text); }
    const std::vector<HrefInfo>& HrefInfos() const { return m_HrefInfos; }
    const std::vector<int>& EmojiIndexList() const { return m_EmojiIndexList; }
    const std::vector<engine::Ref<CustomUI::CustomRawImage>>& ImagesPool() const { return m_ImagesPool; }
    const std::vector<MatchItem>& MatchItems() const { return matchItemList; }

    float EmojiSize() const;
    void SetEmojiSize(float value);
    float EmojiOffsetY() const { return m_EmojiOffsetY; }
    void SetEmojiOffsetY(float value) { m_EmojiOffsetY = value; }
    float AnchorOffsetYWhenEmoji() const { return m_AnchorOffsetYWhenEmoji; }
    void SetAnchorOffsetYWhenEmoji(float value) { m_AnchorOffsetYWhenEmoji = value; }
    float AnchorOffsetYWhenNoEmoji() const { return m_AnchorOffsetYWhenNoEmoji; }
    void SetAnchorOffsetYWhenNoEmoji(float value) { m_AnchorOffsetYWhenNoEmoji = value; }
    /// The holder of the emoji pictures, stretched over the control.
    engine::RectTransform& EmojiRoot();

    void SetVerticesDirty() override;
    void HandleCustomLabel();
    static bool IsColorStr(const std::string& lnkColor);
    static int ParseEmojiIndex(const std::wstring& specialTag);
    bool IsEmojiVert(int emojiIndex, int vertIndex) const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float GetPreferredHeightOnWidth(float targetWidth) const;
    float GetPreferredWidthWithoutCanvas(float scaleFactor) const;
    float GetPreferredHeightWithoutCanvas(float scaleFactor) const;
    float GetPreferredHeightOnWidthWithoutCanvas(float targetWidth, float scaleFactor) const;

    const std::string& GetTranslationSourceText() const { return m_TextWithHrefButNoEmojiTag; }
    static bool IsPureEmojiText(const std::string& sourceText);
    static bool IsLinkText(const std::string& sourceText);
    static bool CanTranslate(const std::string& sourceText);

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    static const std::wregex& HrefRegex();
    static const std::wregex& ImageRegex();
    MatchItem FillMatchItem(const std::wsmatch& match, MatchMode matchMode) const;
    void PrepareEmojiImage(int k, const std::wstring& code);
    void AddUnderline(engine::VertexHelper& vh, engine::Rect bounds, const std::string& linkColor);
    float Measure(bool width, float extentX, float scaleFactor) const;

    std::string m_OutputText;
    std::string m_TextWithHrefButNoEmojiTag;
    std::vector<engine::Ref<CustomUI::CustomRawImage>> m_ImagesPool;
    std::vector<int> m_EmojiIndexList;
    std::vector<HrefInfo> m_HrefInfos;
    engine::Event<const std::string&> m_OnHrefClick;
    engine::Ref<engine::RectTransform> m_emojiRoot;
    float m_EmojiSize = 0.0f;
    float m_EmojiOffsetY = 0.0f;
    float m_AnchorOffsetYWhenEmoji = 0.0f;
    float m_AnchorOffsetYWhenNoEmoji = 0.0f;
    bool _isEmojiText = false;
    int quadStrLength = 1;
    std::vector<MatchItem> matchItemList;
    bool _parsing = false;
};

} // namespace Zarn
