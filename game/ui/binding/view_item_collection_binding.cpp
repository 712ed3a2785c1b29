#include "game/ui/binding/view_item_collection_binding.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/binding/item_model_view.h"

namespace Zarn {
namespace {

// Far outside any view until a layout places the item.
constexpr engine::Vector3 kParked{50000, 50000, 0};

// A layout over the list places its items again: a new item whose root draws nothing would
// otherwise stay parked, and a removed one would leave its gap.
void RelayOut(engine::Transform& list) {
    if (auto* rect = list.GetGameObject().GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

} // namespace

// Installed with the other global loaders at launch (Loader::InstallGlobalLoaders).
std::function<engine::GameObject*(const std::string&)> ViewItemCollectionBinding::TemplateLoader;

void ViewItemCollectionBinding::OnItemInsert(int position, std::shared_ptr<ItemContext> item) {
    if (!Template && !TemplatePath.empty() && TemplateLoader)
        Template = TemplateLoader(TemplatePath);
    engine::GameObject* prototype = Template.Get();
    if (prototype == nullptr) {
        engine::Log::Error("Template is Null");
        return;
    }
    engine::GameObject& view = engine::Object::Instantiate(*prototype, &GetTransform());
    view.GetTransform().SetLocalScale(LocalScale);
    view.GetTransform().SetLocalPosition(kParked);
    view.GetTransform().SetSiblingIndex(position);
    view.SetName(prototype->GetName() + "_" + std::to_string(position));
    // A template kept hidden as a prototype gives hidden copies. The item view comes to life
    // first, so that its bindings have found their controls when the item reaches them.
    view.SetActive(true);
    ItemModelView* modelView = view.GetComponent<ItemModelView>();
    if (modelView == nullptr)
        modelView = &view.AddComponent<ItemModelView>();
    modelView->SetContext(std::move(item), position);
    RelayOut(GetTransform());
}

void ViewItemCollectionBinding::OnItemRemove(int position) {
    engine::Transform& transform = GetTransform();
    if (position < 0 || static_cast<std::size_t>(position) >= transform.ChildCount())
        return;
    engine::Object::DestroyImmediate(&transform.GetChild(static_cast<std::size_t>(position)).GetGameObject());
    RelayOut(transform);
}

void ViewItemCollectionBinding::OnItemsClear() {
    engine::Transform& transform = GetTransform();
    while (transform.ChildCount() > 0)
        engine::Object::DestroyImmediate(&transform.GetChild(0).GetGameObject());
}

} // namespace Zarn
