#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct TypeInfo;
}

namespace Zarn {

/// What the packer checks of a template's bindings: that each path names a member of the right
/// kind on the class its model view binds to, by the same rules the lookups follow at run time
/// but on the reflected classes rather than on objects.
class BindingPathCheck {
public:
    enum class PathKind { Property, Collection, Action, Func, ParamsAction };

    /// A field of a binding class that holds a path (or, for a list, paths joined by ';').
    struct PathField {
        std::string field;
        PathKind kind;
    };

    /// The path fields of a binding class; empty for a class that is no binding.
    static std::vector<PathField> PathFields(const engine::TypeInfo& binding);

    /// Empty when the path resolves in the context class; otherwise why not. A path that passes
    /// through a member whose class is not reflected is taken as it stands.
    static std::string Problem(const engine::TypeInfo& context, std::string_view path, PathKind kind);

    /// The class a model view's region binds to: its `ContextClass`, else a context component on
    /// the same object; null when neither is known.
    static const engine::TypeInfo* ContextOf(const engine::TypeInfo* contextClass,
                                             const std::vector<const engine::TypeInfo*>& objectComponents);
};

} // namespace Zarn
