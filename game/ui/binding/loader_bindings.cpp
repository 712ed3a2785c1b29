/*
 * Applies model values by creating, replacing or hiding content under the binding's object.
 * Templates and badges are instantiated only when first needed and then switched on and off, while
 * the index binding builds a new instance for each value it accepts. The picture binding fetches a
 * texture by name and sizes the image to match.
 */
#include "game/ui/binding/loader_bindings.h"

#include "engine/assets/template_instantiator.h"
#include "engine/base/number_parse.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/assets/loader.h"

namespace Zarn {
namespace {

bool IsZero(engine::Vector2 value) {
    // Compares the squared length, so anything shorter than about 0.00001 counts as zero.
    return value.x * value.x + value.y * value.y < 1e-10f;
}

} // namespace

void ViewSceneObjectLoaderBinding::ApplyNewValue(bool value) {
    if (value)
        LoadTemplate(Template);
    else
        HideTemplate(Template);
}

engine::GameObject* ViewSceneObjectLoaderBinding::LoadTemplate(Zarn::LoadTemplate& record) {
    // Once loaded, the record is never instantiated again: if the instance has since been
    // destroyed, the result is null.
    if (record.IsLoad) {
        if (record.Template)
            record.Template->SetActive(true);
        return record.Template.Get();
    }
    if (!record.Template)
        return nullptr;
    // Read now, because record.Template is turned from the template into the instance further
    // down.
    const std::string name = record.Template->GetName();
    engine::GameObject& instance = engine::Object::Instantiate(*record.Template, &GetTransform());
    instance.SetName(name);
    engine::Transform& transform = instance.GetTransform();
    transform.SetSiblingIndex(record.SiblingIndex);
    engine::RectTransform& rect = engine::RectTransform::Of(instance);
    rect.SetAnchoredPosition({record.Position.x, record.Position.y});
    transform.SetLocalRotation(record.Rotation);
    transform.SetLocalScale(record.Scale);
    // A zero SizeDelta means "not set" and keeps the size that came with the template.
    if (!IsZero(record.SizeDelta))
        rect.SetSizeDelta(record.SizeDelta);
    record.Template = instance;
    instance.SetActive(true);
    record.IsLoad = true;
    return &instance;
}

void ViewSceneObjectLoaderBinding::HideTemplate(Zarn::LoadTemplate& record) {
    // Before the first load, Template is still the source object, so a false value must leave it
    // alone.
    if (record.IsLoad && record.Template)
        record.Template->SetActive(false);
}

void IndexTemplateLoaderBinding::ApplyNewValue(int index) {
    // Tested before anything is destroyed, so a bad index or an unset entry keeps the current
    // instance.
    if (index < 0 || static_cast<std::size_t>(index) >= templates.size() || !templates[static_cast<std::size_t>(index)])
        return;
    // The old instance goes first, so it does not take up a place among the siblings when
    // siblingIndex is applied.
    if (_obj)
        engine::Object::DestroyImmediate(_obj.Get());
    engine::GameObject& instance =
        engine::Object::Instantiate(*templates[static_cast<std::size_t>(index)], &GetTransform());
    instance.SetActive(true);
    instance.GetTransform().SetSiblingIndex(siblingIndex);
    _obj = instance;
}

bool RedPointCreatorBinding::GetState(const std::string& text) {
    if (text.empty())
        return false;
    const auto number = engine::NumberParse::TryParseInt32(text);
    // "3" gives true, "0" and "-1" give false, and "new" gives true because it does not parse as a
    // number.
    return !number || *number > 0;
}

void RedPointCreatorBinding::ApplyNewValue(std::string text) {
    if (!Template && markTyp == MarkType::Custom)
        return;
    // Comes before the label is written, because Label is only found when the badge is created;
    // the other way round, the first text would be lost.
    ActiveRedPoint(GetState(text));
    if (Label)
        Label->SetText(text);
}

// Creates the badge on the first true state and keeps it in Entity for later switches. Hiding
// never creates one, and a badge that has been destroyed is made anew at the next true state.
void RedPointCreatorBinding::ActiveRedPoint(bool active) {
    if (!active) {
        if (Entity)
            Entity->SetActive(false);
        return;
    }
    if (Entity) {
        Entity->SetActive(true);
        return;
    }
    engine::GameObject* badge = nullptr;
    if (Template) {
        badge = &engine::Object::Instantiate(*Template, &GetTransform());
    } else if (const auto dot = ViewMark::GetMarkGo(markTyp, markStatus)) {
        badge = &engine::TemplateInstantiator::Instantiate(*dot, &GetTransform());
    }
    if (badge == nullptr)
        return;
    badge->SetActive(true);
    Entity = *badge;
    engine::Transform& transform = badge->GetTransform();
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale(ScaleOffset);
    transform.SetAsLastSibling();
    engine::RectTransform& rect = engine::RectTransform::Of(*badge);
    const engine::Vector2 point = IndexRectTransformPivotAndPositionBinding::AnchorPoint(AnchorType);
    // Minimum and maximum share one point, so the badge keeps its own size when the parent is
    // resized. With the defaults the point is (1, 1), the upper right corner, and the offset (-32,
    // -13) puts the badge 32 left of it and 13 below.
    rect.SetAnchorMin(point);
    rect.SetAnchorMax(point);
    rect.SetAnchoredPosition(AnchorOffset);
    Label = badge->GetComponentInChildren<engine::Text>(true);
}

void PlaneDisplayTextureBinding::ApplyNewValue(std::string text) {
    TextureCompressed = true;
    // An empty name or a failed load leaves the previous picture and size in place.
    if (!RawImage || text.empty())
        return;
    const auto texture = Loader::PlaneDisplayTextureLoader(text, ShowErrorWhenNotFound);
    if (!texture)
        return;
    RawImage->SetTexture(texture);
    TextureOriginalSize = TextureSizeLoader ? TextureSizeLoader(text) : engine::Vector2{0.0f, 0.0f};
    // No size loader, or a recorded size of zero, falls back to the native size. This follows
    // SetTexture, so it works on the new picture.
    if (IsZero(TextureOriginalSize)) {
        SetNativeSize(*RawImage, Scale);
        return;
    }
    // A recorded size of 512 by 256 with Scale (0.5, 0.5) gives 256 by 128.
    engine::RectTransform::Of(RawImage->GetGameObject())
        .SetSizeDelta({TextureOriginalSize.x * Scale.x, TextureOriginalSize.y * Scale.y});
}

} // namespace Zarn
