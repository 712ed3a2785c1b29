#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton_ac.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace ZarnGUI {

/// Floating tips: a short line on a plate in the middle of the screen that rises and fades after
/// a moment, over every page. A newer tip pushes the older ones up.
class TipsMgr : public Zarn::ComponentSingletonAC<TipsMgr> {
public:
    static constexpr float kShowSeconds = 1.6f;
    static constexpr float kFadeSeconds = 0.4f;

    /// Shows the localised text of a key, or the text itself when it is no key; a clear colour
    /// shows white.
    static void Create(const std::string& text, engine::Color color = engine::Color{0, 0, 0, 0});
    /// The texts on screen now, oldest first.
    std::vector<std::string> ShownTexts() const;

protected:
    void Construct() override {}
    void Release() override {}
    void OnFrame() override;

private:
    struct Tip {
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::CanvasGroup> group;
        std::string text;
        float age = 0.0f;
    };
    void Add(const std::string& text, engine::Color color);

    std::vector<Tip> _tips;
};

} // namespace ZarnGUI
