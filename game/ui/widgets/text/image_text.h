#pragma once

#include "engine/scene/ref.h"
#include "game/ui/widgets/text/custom_text.h"
#include "game/ui/widgets/text/image_data.h"

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace Zarn {

namespace CustomUI {
class CustomImage;
}

/// A text with sprites in its line: each '<sprite name=NAME />' becomes a blank `QuadScale`
/// times as wide as it is high, and a picture of that sprite, sized by the sprite's shape, sits
/// centred on the blank (shifted by `OffsetY`). The scrolling notices use it for the versus
/// badge between two team names.
class ImageText : public CustomText {
public:
    static inline const std::string QuadTag = "<quad width={0} />";

    const std::string& GetOutputText() const { return m_OutputText; }
    void SetOutputText(std::string text) { m_OutputText = std::move(text); }
    float OffsetY() const { return m_OffsetY; }
    void SetOffsetY(float value) { m_OffsetY = value; }
    float QuadScale() const { return m_QuadScale; }
    void SetQuadScale(float value) { m_QuadScale = value; }
    float SpacingX() const { return m_SpacingX; }
    void SetSpacingX(float value) { m_SpacingX = value; }
    const std::vector<ImageData>& ImageDataList() const { return m_ImageDataList; }
    const std::vector<engine::Ref<CustomUI::CustomImage>>& TargetImages() const { return m_TargetImages; }
    int BestMinSize() const { return bestMinSize; }

    void SetVerticesDirty() override;
    /// The sprite of a name, from the ones already loaded or the sprite bundle.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& spName);
    void CollectImageInfo();
    static std::string ParseSpriteName(const std::string& tag);
    CustomUI::CustomImage& GetImage(int index);
    CustomUI::CustomImage& CreateImage();
    std::string GetRenderText(const std::string& sourceText) const;
    void CalcBestMinSize();
    /// Destroys the pictures and builds them again.
    void ReloadImageText();

    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
    void OnFrame() override;

private:
    static const std::wregex& SpriteRegex();
    bool IsImageVert(int& imagePositionIndex, int vertIndex, const std::vector<engine::UIVertex>& vertsList,
                     float unitPerPixel);

    std::string m_OutputText;
    std::vector<engine::Ref<CustomUI::CustomImage>> m_TargetImages;
    float m_OffsetY = -5.0f;
    float m_QuadScale = 1.5f;
    float m_SpacingX = 0.0f;
    int bestMinSize = 0;
    std::map<std::string, std::shared_ptr<engine::Sprite>> spritesPools;
    /// Names already reported missing, so that each is logged once.
    std::set<std::string> _missingSprites;
    std::vector<ImageData> m_ImageDataList;
    bool hasImage2Render = false;
    bool _collecting = false;
};

} // namespace Zarn
