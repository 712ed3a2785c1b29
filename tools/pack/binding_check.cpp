/*
 * Walks a scene template from its root and tests each binding path against the class it would be
 * resolved on. On the way down, CheckObject keeps a stack of context classes, adding one for an
 * object with a model view. It then splits the object's binding fields into single paths, and
 * CheckPath picks the stack level for each. The first fault is thrown and ends the walk.
 */
#include "binding_check.h"

#include "engine/assets/content_error.h"
#include "engine/reflect/type_info.h"
#include "game/ui/binding/base_binding.h"
#include "game/ui/binding/binding_path_check.h"
#include "game/ui/binding/model_view.h"

#include <string_view>
#include <vector>

namespace pack {
namespace {

using Zarn::BindingPathCheck;

// The classes of the model views above the object being checked, nearest last; null where the
// context class is unknown.
using ContextStack = std::vector<const engine::TypeInfo*>;

const engine::FieldSpec* FieldOf(const engine::ComponentSpec& component, std::string_view name) {
    for (const engine::FieldSpec& field : component.fields) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

void CheckPath(const engine::SceneTemplate& source, const ContextStack& contexts, std::string_view path,
               BindingPathCheck::PathKind kind, int line) {
    // Each leading '/' climbs one model view. With contexts [A, B], "Name" is checked on B and
    // "/Name" on A, while "//Name" climbs past the outermost view and is left unchecked.
    std::size_t level = contexts.size();
    while (path.starts_with('/') && level > 0) {
        path.remove_prefix(1);
        --level;
    }
    if (path.empty() || level == 0 || contexts[level - 1] == nullptr)
        return;
    const std::string problem = BindingPathCheck::Problem(*contexts[level - 1], path, kind);
    if (!problem.empty())
        throw engine::ContentError(source.file, line, "binding path '" + std::string(path) + "': " + problem);
}

// The stack is taken by value, so a context pushed here reaches this object's children but not its
// siblings.
void CheckObject(const engine::SceneTemplate& source, const engine::ObjectSpec& object, ContextStack contexts) {
    const engine::TypeInfo* modelView = engine::Reflection::Of<Zarn::ModelView>();
    const engine::TypeInfo* binding = engine::Reflection::Of<Zarn::BaseBinding>();
    std::vector<const engine::TypeInfo*> types;
    // One entry per component, null where reflection has no such class, so an index into types
    // also fits object.components.
    for (const engine::ComponentSpec& component : object.components)
        types.push_back(engine::Reflection::Find(component.type));
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] == nullptr || !types[i]->IsA(*modelView))
            continue;
        const engine::FieldSpec* named = FieldOf(object.components[i], "ContextClass");
        const engine::TypeInfo* contextClass = nullptr;
        if (named != nullptr && !named->text.empty()) {
            contextClass = engine::Reflection::Find(named->text);
            if (contextClass == nullptr)
                throw engine::ContentError(source.file, named->line, "there is no class '" + named->text + "'");
        }
        // Pushed before the bindings are read, so those on this same object resolve against its
        // own view. An unknown context is pushed as well, since '/' counts levels. Only the first
        // model view adds one.
        contexts.push_back(BindingPathCheck::ContextOf(contextClass, types));
        break;
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] == nullptr || !types[i]->IsA(*binding))
            continue;
        for (const BindingPathCheck::PathField& pathField : BindingPathCheck::PathFields(*types[i])) {
            const engine::FieldSpec* written = FieldOf(object.components[i], pathField.field);
            if (written == nullptr)
                continue;
            // A list of paths is written joined by ';'.
            std::string_view paths = written->text;
            for (std::size_t at = 0;;) {
                const std::size_t end = paths.find(';', at);
                std::string_view path = paths.substr(at, end == std::string_view::npos ? paths.npos : end - at);
                while (path.starts_with(' '))
                    path.remove_prefix(1);
                while (path.ends_with(' '))
                    path.remove_suffix(1);
                CheckPath(source, contexts, path, pathField.kind, written->line);
                if (end == std::string_view::npos)
                    break;
                // For "A; B" the second pass starts after the ';' and trims the space to get "B".
                // After a trailing ';' the path is empty, which CheckPath skips.
                at = end + 1;
            }
        }
    }
    for (const engine::ObjectSpec& child : object.children)
        CheckObject(source, child, contexts);
}

} // namespace

void BindingCheck::Check(const engine::SceneTemplate& source) {
    CheckObject(source, source.root, {});
}

} // namespace pack
