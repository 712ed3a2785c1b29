#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/ui/binding/item_collection_binding.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace Zarn {

/// One item view per item, made from the item template under this object and named
/// `<Template>_<position>`. The object must hold nothing but the item views: a child's index is
/// its item's position. Views go at once, not at the end of the frame, so the indices match
/// when the next change comes in the same frame.
class ViewItemCollectionBinding : public ItemCollectionBinding {
public:
    /// Finds an item template by name; start-up installs the UI template loader.
    static std::function<engine::GameObject*(const std::string&)> TemplateLoader;

    engine::Vector3 LocalScale{1, 1, 1};
    engine::Ref<engine::GameObject> Template;
    std::string TemplatePath;

    void OnItemInsert(int position, std::shared_ptr<ItemContext> item) override;
    void OnItemRemove(int position) override;
    void OnItemsClear() override;
};

} // namespace Zarn
