/*
 * Builds live scene objects from a template in three passes: create the whole tree switched off
 * with its components and plain fields, then resolve the references between objects, then switch
 * objects on as written. Builder holds the state of one such run, and its passes depend on that
 * order. A fault in the template does not stop the build: it is reported with file and line, the
 * faulty piece is skipped and the rest goes on. Check runs the same passes on a throwaway tree to
 * gather the faults.
 */
#include "engine/assets/template_instantiator.h"

#include "engine/assets/field_text.h"
#include "engine/assets/model_asset.h"
#include "engine/assets/scene_template.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/physics/layers.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/game_object.h"

#include <typeinfo>

namespace engine {
namespace {

// A reference field waits until the whole tree exists, since it may name an object written later.
struct PendingReference {
    // Held as a Ref so that Resolve can test whether the component is still there before it writes
    // through `owner`.
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    // Points at the part of the component that declares the field, already cast, ready for
    // FieldText.
    void* owner = nullptr;
    std::string path;
    int line = 0;
};

// Used only after a lookup has failed, to choose between two error texts; it scans every
// registered type.
bool IsAmbiguous(std::string_view shortName) {
    int count = 0;
    for (const TypeInfo* type : Reflection::All())
        count += type->name == shortName ? 1 : 0;
    return count > 1;
}

// Serves a single Build: `_references` and `_root` are filled along the way and never reset. It
// keeps a reference to the template, which must outlive it.
class Builder {
public:
    Builder(const SceneTemplate& source, std::vector<ContentError>* problems, bool checking = false)
        : _source(source), _problems(problems), _checking(checking) {}

    GameObject& Build(Transform* parent) {
        GameObject& root = Object(_source.root, parent);
        // Must be set before the references are resolved, as "." and plain paths start from it.
        _root = &root;
        for (const PendingReference& pending : _references)
            Resolve(pending);
        Activate(_source.root, root);
        return root;
    }

private:
    void Fault(int line, std::string reason) {
        ContentError error(_source.file, line, std::move(reason));
        // With a list the caller gets the faults and nothing is logged; with null they go to the
        // log only.
        if (_problems != nullptr)
            _problems->push_back(std::move(error));
        else
            Log::Error(error.what());
    }

    GameObject& Object(const ObjectSpec& spec, Transform* parent) {
        GameObject& object = GameObject::Create(spec.name, parent);
        // Switched off before components are added, so they get their fields and references while
        // the object is still inactive; Activate sets the written state at the end.
        object.SetActive(false);
        // Only reported: the object is still built from whatever else its spec holds.
        if (!spec.templateName.empty())
            Fault(spec.line, "template " + spec.templateName + " was not packed into this one");
        if (!spec.layer.empty())
            SetLayer(object, spec);
        if (!spec.tag.empty())
            object.SetTag(spec.tag);
        for (const ComponentSpec& component : spec.components)
            AddComponent(object, component);
        for (const ObjectSpec& child : spec.children)
            Object(child, &object.GetTransform());
        // Has to stay after the written children, because Activate pairs specs with child objects
        // by index and model nodes placed earlier would shift them.
        if (!spec.model.empty())
            PlaceModel(object, spec);
        return object;
    }

    // The model's tree goes under the object after the written children. A check builds no
    // meshes: the packer checks the name against its models, and the nodes need a graphics device.
    void PlaceModel(GameObject& object, const ObjectSpec& spec) {
        if (_checking)
            return;
        const auto found = _source.models.find(spec.model);
        if (found == _source.models.end() || !found->second) {
            Fault(spec.line, "the model " + spec.model + " was not loaded with this template");
            return;
        }
        found->second->Instantiate(&object.GetTransform());
    }

    void SetLayer(GameObject& object, const ObjectSpec& spec) {
        int layer = -1;
        // Text that parses as a number is taken as the layer index and never looked up as a name.
        // Either way the result must lie in 0 to kCount - 1; otherwise the object keeps the layer
        // it was created with.
        if (auto number = NumberParse::TryParseInt32(spec.layer))
            layer = *number;
        else
            layer = Layers::NameToLayer(spec.layer);
        if (layer < 0 || layer >= Layers::kCount) {
            Fault(spec.line, "there is no layer '" + spec.layer + "'");
            return;
        }
        object.SetLayer(layer);
    }

    void AddComponent(GameObject& object, const ComponentSpec& spec) {
        const TypeInfo* type = Reflection::Find(spec.type);
        if (type == nullptr || type->kind != TypeInfo::Kind::Class) {
            Fault(spec.line, IsAmbiguous(spec.type)
                                 ? "'" + spec.type + "' names several classes; write it with its namespace (A.B)"
                                 : "there is no component class '" + spec.type + "'");
            return;
        }
        if (type->addComponent == nullptr) {
            Fault(spec.line, spec.type + " is not a component that can be added by name");
            return;
        }
        Component& component = type->addComponent(object);
        // The tables reach fields through a pointer to the most-derived object.
        void* self = dynamic_cast<void*>(&component);
        for (const FieldSpec& field : spec.fields)
            SetField(component, *type, self, spec, field);
    }

    void SetField(Component& component, const TypeInfo& type, void* self, const ComponentSpec& spec,
                  const FieldSpec& field) {
        const FieldInfo* info = type.FindField(field.name);
        if (info == nullptr || info->isStatic) {
            Fault(field.line, spec.type + " has no field '" + field.name + "'");
            return;
        }
        // The field may be declared by a base class that sits at another address within the
        // object, so the pointer is moved to that part first.
        void* owner = type.CastTo(self, *info->owner);
        if (FieldText::IsReference(*info)) {
            _references.push_back({Ref<Component>(component), info, owner, field.text, field.line});
            return;
        }
        // A value that cannot be converted costs only its own field; the component and its other
        // fields stay.
        try {
            FieldText::Set(*info, owner, field.text);
        } catch (const std::exception& error) {
            Fault(field.line, spec.type + "." + field.name + ": " + error.what());
        }
    }

    void Resolve(const PendingReference& pending) {
        // A component that is gone by now is passed over without a fault.
        if (!pending.component)
            return;
        const std::string where = pending.field->owner->name + "." + pending.field->name;
        // "~" names the object that holds the component and "~/A/B" a path below it, so that a
        // theme piece reaches its own children wherever it is used; other paths start at the root.
        Transform* target = nullptr;
        Transform& own = pending.component->GetTransform();
        if (pending.path == ".")
            target = &_root->GetTransform();
        else if (pending.path == "~")
            target = &own;
        else if (pending.path.starts_with("~/"))
            target = own.Find(pending.path.substr(2));
        else
            target = _root->GetTransform().Find(pending.path);
        if (target == nullptr) {
            Fault(pending.line, where + ": no object at '" + pending.path + "' in this template");
            return;
        }
        try {
            FieldText::SetReference(*pending.field, pending.owner, target->GetGameObject());
        } catch (const std::exception& error) {
            Fault(pending.line, where + ": " + error.what());
        }
    }

    void Activate(const ObjectSpec& spec, GameObject& object) {
        // Children first, so that switching the root on wakes the tree in one pass.
        for (std::size_t i = 0; i < spec.children.size() && i < object.GetTransform().ChildCount(); ++i)
            Activate(spec.children[i], object.GetTransform().GetChild(i).GetGameObject());
        object.SetActive(spec.active);
    }

    const SceneTemplate& _source;
    std::vector<ContentError>* _problems;
    bool _checking = false;
    std::vector<PendingReference> _references;
    GameObject* _root = nullptr;
};

} // namespace

GameObject& TemplateInstantiator::Instantiate(const SceneTemplate& source, Transform* parent,
                                              std::vector<ContentError>* problems) {
    // The builder is gone after this line; the returned reference is to the scene object, not to
    // anything the builder owns.
    return Builder(source, problems).Build(parent);
}

std::vector<ContentError> TemplateInstantiator::Check(const SceneTemplate& source) {
    std::vector<ContentError> problems;
    GameObject& holder = GameObject::Create("TemplateCheck");
    // The holder is off before the tree is built and Build never touches its state, so the checked
    // objects stay under an inactive parent until they are destroyed with it.
    holder.SetActive(false);
    Builder(source, &problems, true).Build(&holder.GetTransform());
    Object::DestroyImmediate(&holder);
    return problems;
}

} // namespace engine
