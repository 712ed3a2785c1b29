#include "game/ui/pages/tips_mgr.h"

#include "engine/assets/template_instantiator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/data/assets/loader.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/widgets/small/multi_tween_manager.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

// The interface's red for warnings, which pure red from a caller stands for.
constexpr engine::Color kUiRed{250.0f / 255.0f, 90.0f / 255.0f, 50.0f / 255.0f, 1.0f};

engine::Routine DelayedRewardTip(engine::Ref<TipsMgr> manager, std::string iconName, std::string tip,
                                 engine::Vector3 worldPosition, float delay, engine::Delegate<void()> onComplete) {
    co_await engine::WaitForSeconds{delay};
    if (TipsMgr* live = manager.Get())
        live->CreateRewardTip(iconName, tip, worldPosition, std::move(onComplete));
}

} // namespace

void TextTipData::Restart(const std::string& tip, engine::Color color) {
    if (text) {
        text->SetText(tip);
        text->SetColor(color);
    }
    Create();
    sequence->Restart();
}

void TextTipData::Create() {
    if (sequence) {
        sequence->Complete();
        return;
    }
    sequence = engine::Tweens::NewSequence();
    sequence->SetUnscaled(true).SetKept(true);
    const engine::Ref<TextTipData> self(*this);
    auto fade = engine::Tweens::Between(alphaStart, alphaEnd, alphaDuration, [self](float alpha) {
        if (TextTipData* data = self.Get(); data && data->canvasGroup)
            data->canvasGroup->SetAlpha(alpha);
    });
    auto rise = engine::Tweens::Between(moveStart, moveEnd, moveDuration, [self](float y) {
        if (TextTipData* data = self.Get(); data && data->rectTransform) {
            const engine::Vector2 place = data->rectTransform->GetAnchoredPosition();
            data->rectTransform->SetAnchoredPosition({place.x, y + data->Lift()});
        }
    });
    // A curve left without keys on the template means the tween's own easing.
    if (alphaAnimationCurve.Length() > 0)
        fade->SetEase(alphaAnimationCurve);
    if (moveAnimationCurve.Length() > 0)
        rise->SetEase(moveAnimationCurve);
    sequence->Join(fade).Join(rise);
}

float TextTipData::Lift() const {
    if (PageHepler::IsMainPageActiveAndNoBeCover())
        return mainPageLift;
    // Its frame stops short of the bottom buttons of the page beneath; the tip rises between them.
    if (PageMgr::IsPageActive("PopPage_NeedMoreMoney"))
        return moneyOfferLift;
    // The battle's flight panel, or the layout editor's copy of it, at the bottom's middle.
    if ((PageMgr::IsPageActive("HUDPage") || PageMgr::IsPageActive("KeyPositionPage")) && !PageMgr::AnyPopPageOn())
        return flightPanelLift;
    return 0.0f;
}

void TextTipData::OnObjectDestroyed() {
    if (sequence)
        sequence->Kill(false);
}

engine::Color TipsMgr::MapColor(engine::Color color) {
    if (color == engine::Color::Clear())
        return engine::Color::White();
    if (color == engine::Color::Red())
        return kUiRed;
    return color;
}

void TipsMgr::Create(const std::string& key, engine::Color color) {
    if (TextTipData* tip = TipData())
        tip->Restart(Zarn::LanguageManager::GetValue(key), MapColor(color));
}

void TipsMgr::Create(const std::string& key, engine::Color color, const std::vector<std::string>& args) {
    std::vector<engine::Value> values(args.begin(), args.end());
    // The text is filled in already; looking it up again as a key would lose it.
    if (TextTipData* tip = TipData())
        tip->Restart(Zarn::LanguageManager::GetValue(key, std::span<const engine::Value>(values)), MapColor(color));
}

void TipsMgr::CreateRewardTip(const std::string& iconName, const std::string& tip, engine::Vector3 worldPosition,
                              float delay, engine::Delegate<void()> onComplete) {
    StartRoutine(DelayedRewardTip(engine::Ref<TipsMgr>(*this), iconName, tip, worldPosition, std::max(delay, 0.0f),
                                  std::move(onComplete)));
}

void TipsMgr::CreateRewardTip(const std::string& iconName, const std::string& tip, engine::Vector3 worldPosition,
                              engine::Delegate<void()> onComplete) {
    engine::GameObject* instance = Zarn::Loader::InstantiateUITemplate("RewardAnim", TipParent());
    if (instance == nullptr)
        return;
    instance->SetName("RewardAnim");
    engine::Transform& transform = instance->GetTransform();
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetPosition(worldPosition);
    if (auto* image = instance->GetComponentInChildren<engine::UIImage>()) {
        // An icon the bundle lacks leaves no blank square: only the text flies.
        auto sprite = Zarn::Loader::SpriteLoader(iconName);
        image->SetEnabled(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
    if (auto* label = instance->GetComponentInChildren<engine::Text>())
        label->SetText(tip);
    if (auto* tweens = instance->GetComponent<Zarn::MultiTweenManager>()) {
        if (onComplete)
            tweens->OnComplete = [onComplete] { onComplete(); };
        tweens->Play();
    }
}

TextTipData* TipsMgr::TipData() {
    if (TextTipData* live = _tipData.Get())
        return live;
    engine::Transform* parent = TipParent();
    engine::GameObject* instance = Zarn::Loader::InstantiateUITemplate(TemplatePath, parent);
    if (instance == nullptr)
        return nullptr;
    engine::Transform& transform = instance->GetTransform();
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    _tipData = engine::Ref<TextTipData>(instance->GetComponent<TextTipData>());
    return _tipData.Get();
}

engine::Transform* TipsMgr::TipParent() {
    if (engine::Transform* parent = _tipParent.Get())
        return parent;
    engine::Ref<engine::GameObject> found = engine::GameObject::Find("TipsParent");
    if (!found)
        found = engine::GameObject::Find("TipsMgr");
    if (found)
        _tipParent = engine::Ref<engine::Transform>(found->GetTransform());
    return _tipParent.Get();
}

TipsMgr* TipsMgr::Inst() {
    return Zarn::ComponentSingletonAC<TipsMgr>::Inst();
}

void TipsMgr::Construct() {
    GetGameObject().SetName("ZarnGUI.TipsMgr");
}

void TipsMgr::Release() {}

} // namespace ZarnGUI
