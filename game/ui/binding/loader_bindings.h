#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "game/ui/binding/boolean_binding.h"
#include "game/ui/binding/index_active_binding.h"
#include "game/ui/binding/index_value_bindings.h"
#include "game/ui/binding/text_binding.h"
#include "game/ui/binding/view_raw_image_binding.h"
#include "game/ui/pages/marks/view_mark.h"

#include <vector>

namespace Zarn {

// Bindings that make or fetch content for a page: a template shown by a flag, a template chosen
// by an index, a red-dot badge raised by a count, a plane's display picture.

/// A template to place under a binding's object, and where; once loaded, `Template` is the
/// instance.
struct LoadTemplate {
    engine::Ref<engine::GameObject> Template;
    int SiblingIndex = 0;
    engine::Vector3 Position{0.0f, 0.0f, 0.0f};
    engine::Quaternion Rotation = engine::Quaternion::Identity();
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    engine::Vector2 SizeDelta{0.0f, 0.0f};
    bool IsLoad = false;
};

/// A flag that makes the template's instance on its first true value, then shows and hides it.
class ViewSceneObjectLoaderBinding : public BooleanBinding {
public:
    LoadTemplate Template;

    virtual engine::GameObject* LoadTemplate(Zarn::LoadTemplate& record);
    virtual void HideTemplate(Zarn::LoadTemplate& record);

protected:
    void ApplyNewValue(bool value) override;
};

/// An index that replaces the one instance by a fresh one of `templates` at that index.
class IndexTemplateLoaderBinding : public IndexActiveBinding {
public:
    int siblingIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> templates;

protected:
    void ApplyNewValue(int index) override;

private:
    engine::Ref<engine::GameObject> _obj;
};

/// A count, or any text, that raises a badge with it as the label; 0 or nothing hides the badge.
class RedPointCreatorBinding : public TextBinding {
public:
    MarkType markTyp = MarkType::PointNum;
    MarkStatus markStatus = MarkStatus::Default;
    /// The badge; none means the marks' own dot of that type and status.
    engine::Ref<engine::GameObject> Template;
    AnchorPosition AnchorType = AnchorPosition::UpperRight;
    engine::Vector2 AnchorOffset{-32.0f, -13.0f};
    engine::Vector3 ScaleOffset{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::GameObject> Entity;
    engine::Ref<engine::Text> Label;

    /// False for an empty text, true for a text that is no integer, else whether it is above 0.
    static bool GetState(const std::string& text);
    void ActiveRedPoint(bool active);

protected:
    void ApplyNewValue(std::string text) override;
};

/// A plane's display picture by the plane's display name, at its recorded size times `Scale`.
class PlaneDisplayTextureBinding : public ViewRawImageBinding {
public:
    bool ShowErrorWhenNotFound = true;

protected:
    void ApplyNewValue(std::string text) override;
};

} // namespace Zarn
