/*
 * Turns a numeric style code into the look of a name: a color, and an optional effect text laid
 * over it. ApplyNewValue drives everything; CreateParticle loads and instantiates the effect on
 * first need, and later calls only show or hide that same copy. Both texts are held as references
 * that may be null, and the methods check them before use.
 */
#include "game/ui/widgets/text/user_alias_effect_binding.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/data/assets/ab_manager.h"
#include "game/ui/binding/view_text_binding.h"
#include "game/ui/widgets/text/custom_text.h"

#include <cmath>

namespace Zarn {

// Looked up on first use and again whenever the reference is null, so the result can still be null
// if the object has no CustomText.
CustomText* UserAliasEffectBinding::OriginText() {
    if (_originText.Get() == nullptr)
        _originText = GetComponent<CustomText>();
    return _originText.Get();
}

void UserAliasEffectBinding::ApplyNewValue(double val) {
    // The code arrives as a double, so it is matched within 0.001: 2.0005 counts as 2, while 2.5
    // is plain.
    if (std::abs(val - 3) < 0.001 || std::abs(val - 2) < 0.001) {
        // The copy is made before coloring, because ApplyTextColor reaches it through effectText.
        CreateParticle();
        ApplyTextColor(smColor);
    } else {
        ApplyTextColor(originColor);
        HideParticle();
    }
}

void UserAliasEffectBinding::CreateParticle() {
    // An existing copy is only reactivated; its style and binding were set up when it was made.
    if (CustomText* effect = effectText.Get()) {
        effect->GetGameObject().SetActive(true);
        return;
    }
    CustomText* origin = OriginText();
    if (origin == nullptr || particleName.empty())
        return;
    // The effect is a template of the UI prefabs, made beside the name it decorates.
    const auto source = ABManager::LoadAsset<engine::SceneTemplate>("ui/prefabs.ab", particleName, false);
    if (!source)
        return;
    engine::GameObject& copy = engine::TemplateInstantiator::Instantiate(*source, &origin->GetTransform());
    copy.GetTransform().SetLocalPosition({});
    copy.GetTransform().SetLocalRotation({});
    effectText = copy.GetComponent<CustomText>();
    CustomText* effect = effectText.Get();
    if (effect == nullptr)
        return;
    engine::RectTransform& rect = effect->GetRectTransform();
    // Anchors at opposite corners with zero offsets stretch the copy over the whole rectangle of
    // the name.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    SyncTextStyle();
    // The copy shows the same bound text as the name under it.
    const ViewTextBinding* originBinding = origin->GetGameObject().GetComponent<ViewTextBinding>();
    ViewTextBinding* effectBinding = effect->GetGameObject().GetComponent<ViewTextBinding>();
    if (originBinding != nullptr && effectBinding != nullptr) {
        effectBinding->Path = originBinding->Path;
        effectBinding->ProcessedPath = originBinding->ProcessedPath;
        // Both paths must be in place before rebinding, or the copy would bind to its template's
        // own path.
        effectBinding->Rebind();
    }
}

// Copies font, layout and text but not color, which ApplyTextColor sets on both texts. Does
// nothing while either text is null.
void UserAliasEffectBinding::SyncTextStyle() {
    CustomText* origin = OriginText();
    CustomText* effect = effectText.Get();
    if (origin == nullptr || effect == nullptr)
        return;
    effect->SetFont(origin->GetFont());
    effect->SetAlignment(origin->GetAlignment());
    effect->SetFontSize(origin->GetFontSize());
    effect->SetFontStyle(origin->GetFontStyle());
    effect->SetHorizontalOverflow(origin->GetHorizontalOverflow());
    effect->SetVerticalOverflow(origin->GetVerticalOverflow());
    effect->SetLineSpacing(origin->GetLineSpacing());
    effect->SetResizeTextForBestFit(origin->GetResizeTextForBestFit());
    effect->SetResizeTextMinSize(origin->GetResizeTextMinSize());
    effect->SetResizeTextMaxSize(origin->GetResizeTextMaxSize());
    effect->UseEllipsis = origin->UseEllipsis;
    effect->SetText(origin->GetText());
}

void UserAliasEffectBinding::HideParticle() {
    if (CustomText* effect = effectText.Get())
        effect->GetGameObject().SetActive(false);
}

void UserAliasEffectBinding::ApplyTextColor(engine::Color c) {
    if (CustomText* origin = OriginText())
        origin->SetColor(c);
    if (CustomText* effect = effectText.Get())
        effect->SetColor(c);
}

} // namespace Zarn
