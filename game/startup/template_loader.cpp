#include "game/startup/template_loader.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/data/assets/loader.h"

namespace Zarn {
namespace {

constexpr float kNoSize = 1e-10f;

} // namespace

void TemplateLoader::OnObjectCreated() {
    if (LoadWhenCreated)
        LoadTemplate();
}

void TemplateLoader::LoadTemplate() {
    if (Go)
        return;
    engine::GameObject* made = nullptr;
    if (engine::GameObject* source = Template.Get()) {
        made = &engine::Object::Instantiate(*source, &GetTransform());
        made->SetName(source->GetName());
    } else if (!TemplatePath.empty()) {
        made = Loader::InstantiateUITemplate(TemplatePath, &GetTransform());
    }
    if (made == nullptr)
        return;
    Go = engine::Ref<engine::GameObject>(*made);
    engine::Transform& transform = made->GetTransform();
    transform.SetSiblingIndex(SiblingIndex);
    if (ResetPos)
        transform.SetLocalPosition(Position);
    transform.SetLocalRotation(ResetRotation ? engine::Quaternion::Euler(Rotation) : engine::Quaternion::Identity());
    if (ResetScale)
        transform.SetLocalScale(Scale);
    if (SizeDelta.x * SizeDelta.x + SizeDelta.y * SizeDelta.y >= kNoSize) {
        if (auto* rect = made->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(SizeDelta);
    }
}

void TemplateLoader::DestroyTemplate() {}

} // namespace Zarn
