#pragma once

#include "game/hangar/refit/blueprint_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"

#include <string>

namespace ZarnGUI {

/// What the blueprint list shows: the cards of the owned planes and of the planes not owned that
/// the player has blueprints for, and the content's opacity while the first fill runs.
class PopPage_BlueprintPageModel : public AbstractModel {
public:
    explicit PopPage_BlueprintPageModel(AbstractPage* page) : AbstractModel(page) {}

    Zarn::Collection<BlueprintItem>& OwnPlane() { return _privateOwnPlane; }
    Zarn::Collection<BlueprintItem>& NoOwnedPlane() { return _privateNoOwnedPlane; }
    std::string Title() const { return _privateTitleProperty.Value; }
    void SetTitle(const std::string& value) { _privateTitleProperty.SetValue(value); }
    /// Whether any plane not owned is listed, for the second heading.
    bool HasNoOwned() const { return _privateHasNoOwnedProperty.Value; }
    void SetHasNoOwned(bool value) { _privateHasNoOwnedProperty.SetValue(value); }
    float Alpha() const { return _privateAlphaProperty.Value; }
    void SetAlpha(float value) { _privateAlphaProperty.SetValue(value); }

private:
    Zarn::Collection<BlueprintItem> _privateOwnPlane;
    Zarn::Collection<BlueprintItem> _privateNoOwnedPlane;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateHasNoOwnedProperty;
    Zarn::FloatProperty _privateAlphaProperty{1.0f};
};

} // namespace ZarnGUI
