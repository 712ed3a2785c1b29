#pragma once

#include "engine/scene/component.h"
#include "game/ui/binding/binding_core.h"
#include "game/ui/binding/bound_member.h"

#include <map>
#include <string>

namespace Zarn {

class IContext;

/// Marks the root of a region of a view and holds the context that region binds to. Bindings
/// below it resolve their paths here, and each result is cached, a failure too, under the
/// current `CachePathPrefix`: an item view keeps one table per index it has shown.
class ModelView : public engine::Component {
public:
    IContext* Context = nullptr;
    int CachePathPrefix = -1;
    /// The class of the context this region binds to, as a template names it; the packer checks
    /// the region's paths against it. Empty: the context component on the same object, if any.
    std::string ContextClass;

    PropertyBase* FindProperty(const std::string& path, const std::string& processedPath);
    BindingAction FindAction(const std::string& path);
    BindingFunc FindFunc(const std::string& path);
    BindingParamsAction FindParamsAction(const std::string& path);
    CollectionBase* FindCollection(const std::string& path);

    void ClearCache();

protected:
    /// Forgets what was resolved under one prefix.
    void ClearCache(int prefix);

private:
    template <typename T>
    using Cache = std::map<int, std::map<std::string, T>>;

    template <typename T, typename Resolve>
    T Find(Cache<T>& cache, const std::string& path, const char* failure, Resolve resolve);

    Cache<BindingAction> _cacheActions;
    Cache<BoundMember<CollectionBase>> _cacheCollections;
    Cache<BindingFunc> _cacheFuncs;
    Cache<BindingParamsAction> _cacheParamsActions;
    Cache<BoundMember<PropertyBase>> _cacheProperties;
};

} // namespace Zarn
