#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"
#include "game/ui/widgets/text/text_typ.h"

#include <array>
#include <string>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace Zarn {

/// Measures texts before they reach a page, and cuts them to a width with an ellipsis. It lays
/// strings out in three hidden texts, one per kind (the normal and medium faces and a link
/// text), so that chat rows are sized before they exist and names fit their boxes.
class TextInterceptionMgr : public ComponentSingleton<TextInterceptionMgr> {
public:
    static inline const std::string ELLIPSIS = "...";

    /// Creates the service once, with its three measuring texts; `dontDestroy` keeps it across
    /// scene loads.
    static void Init(bool dontDestroy);

    std::string InterceptionText(const std::string& str, int fontSize, int chineseCharNum, TextTyp font);
    std::string InterceptionText(const std::string& str, float rectWidth, int fontSize, TextTyp font);
    void InterceptionText(engine::Text& label);
    engine::Vector2 GetTextPreferredRectSize(const std::string& str, float rectWidth, int fontSize, TextTyp font,
                                             float lineSpace);
    engine::Vector2 GetTextPreferredRectSize2(const std::string& str, float lmitWidth, int fontSize, TextTyp font,
                                              float lineSpace);
    engine::Vector2 GetLinkTextPreferredRectSize(const std::string& str, float rectWidth, int fontSize,
                                                 float lineSpace);

    std::string DoInterception(const std::string& newValue);
    std::string DoEllipsis(std::string newValue);
    bool NeedsEllipsis(engine::Text& text);
    static bool IsOverSize(float textBoxWidth, float preferredWidth) { return textBoxWidth < preferredWidth; }
    /// −1 measures with the kind of the last interception.
    float GetPreferredWidth(const std::string& str, int curFont);
    float GetPreferredHeight(const std::string& str, float width, int curFont);

    engine::Text* Label(TextTyp kind) const { return _label[static_cast<std::size_t>(kind)].Get(); }

protected:
    void Construct() override;
    void Release() override {}

private:
    engine::Text& Measuring(int kind) const;
    float MeasuringScale(const engine::Text& text) const;
    void SetWidth(int kind, float width);

    std::array<engine::Ref<engine::Text>, 3> _label;
    std::array<engine::Ref<engine::RectTransform>, 3> _rectTf;
    int font = 0;
};

} // namespace Zarn
