#include "game/ui/pages/tips_mgr.h"

#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

constexpr engine::Color kPlate{0.075f, 0.13f, 0.23f, 0.94f};
constexpr float kRise = 72.0f;

} // namespace

void TipsMgr::Create(const std::string& text, engine::Color color) {
    if (text.empty())
        return;
    const std::string shown = Zarn::LanguageManager::ContainsKey(text) ? Zarn::LanguageManager::GetValue(text) : text;
    if (color.a <= 0.0f)
        color = engine::Color::White();
    Inst()->Add(shown, color);
}

void TipsMgr::Add(const std::string& text, engine::Color color) {
    engine::Transform* parent = PageMgr::GetPageRootParent(PageType::BlockPage);
    if (parent == nullptr)
        parent = PageMgr::UIParent();
    engine::RectTransform* root = parent ? parent->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (root == nullptr)
        return;
    for (Tip& tip : _tips) {
        if (tip.rect)
            tip.rect->SetAnchoredPosition(tip.rect->GetAnchoredPosition() + engine::Vector2{0, kRise + 16.0f});
    }
    engine::RectTransform& rect = engine::RectTransform::Create("Tip", root);
    rect.SetSizeDelta({1040, 88});
    rect.SetAnchoredPosition({0, 120});
    engine::UIImage& plate = rect.GetGameObject().AddComponent<engine::UIImage>();
    plate.SetColor(kPlate);
    plate.SetRaycastTarget(false);
    engine::CanvasGroup& group = rect.GetGameObject().AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    engine::RectTransform& line = engine::RectTransform::Create("Text", &rect);
    line.SetAnchorMin({0, 0});
    line.SetAnchorMax({1, 1});
    line.SetSizeDelta({-48, 0});
    engine::Text& label = line.GetGameObject().AddComponent<engine::Text>();
    label.SetFontSize(34);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    label.SetText(text);
    _tips.push_back({&rect, &group, text, 0.0f});
}

std::vector<std::string> TipsMgr::ShownTexts() const {
    std::vector<std::string> texts;
    for (const Tip& tip : _tips) {
        if (tip.rect)
            texts.push_back(tip.text);
    }
    return texts;
}

void TipsMgr::OnFrame() {
    const float delta = engine::Time::UnscaledDeltaTime();
    for (Tip& tip : _tips) {
        tip.age += delta;
        if (!tip.rect)
            continue;
        if (tip.age > kShowSeconds) {
            const float fade = std::min(1.0f, (tip.age - kShowSeconds) / kFadeSeconds);
            if (tip.group)
                tip.group->SetAlpha(1.0f - fade);
            tip.rect->SetAnchoredPosition(tip.rect->GetAnchoredPosition() +
                                          engine::Vector2{0, kRise * delta / kFadeSeconds});
        }
        if (tip.age >= kShowSeconds + kFadeSeconds)
            engine::Object::Destroy(&tip.rect->GetGameObject());
    }
    std::erase_if(_tips, [](const Tip& tip) { return !tip.rect || tip.age >= kShowSeconds + kFadeSeconds; });
}

} // namespace ZarnGUI
