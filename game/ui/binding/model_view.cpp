/*
 * Resolves binding paths against `Context` and remembers the results by kind of member, by prefix
 * and by path. The public finders choose a cache and a `BindingCore` function and leave the null
 * check, the lookup and the error handling to `Find`. Cache entries do not record the context they
 * came from, so the tables have to be cleared when `Context` changes.
 */
#include "game/ui/binding/model_view.h"

#include "engine/base/log.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"

#include <exception>

namespace Zarn {

template <typename T, typename Resolve>
T ModelView::Find(Cache<T>& cache, const std::string& path, const char* failure, Resolve resolve) {
    // Nothing is stored without a context, so the path is still resolved once a context has been
    // set.
    if (Context == nullptr)
        return T{};
    try {
        std::map<std::string, T>& table = cache[CachePathPrefix];
        if (auto found = table.find(path); found != table.end())
            return found->second;
        T result = resolve();
        // An empty result is stored like a found one and spares later lookups. An exception skips
        // this line, so that path is resolved again next time.
        table.emplace(path, result);
        return result;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(failure) + path + "\n" + error.what());
        return T{};
    }
}

PropertyBase* ModelView::FindProperty(const std::string& path, const std::string& processedPath) {
    return Find(_cacheProperties, path, "Failed to find property ",
                [&] { return BoundMember<PropertyBase>(BindingCore::FindProperty(Context, path, processedPath)); })
        .Get();
}

BindingAction ModelView::FindAction(const std::string& path) {
    return Find(_cacheActions, path, "Failed to find Action ", [&] { return BindingCore::FindAction(Context, path); });
}

BindingFunc ModelView::FindFunc(const std::string& path) {
    return Find(_cacheFuncs, path, "Failed to find Action ", [&] { return BindingCore::FindFunc(Context, path); });
}

BindingParamsAction ModelView::FindParamsAction(const std::string& path) {
    return Find(_cacheParamsActions, path, "Failed to find Action ",
                [&] { return BindingCore::FindParamsAction(Context, path); });
}

CollectionBase* ModelView::FindCollection(const std::string& path) {
    return Find(_cacheCollections, path, "Failed to find collection ",
                [&] { return BoundMember<CollectionBase>(BindingCore::FindCollection(Context, path)); })
        .Get();
}

void ModelView::ClearCache() {
    _cacheActions.clear();
    _cacheCollections.clear();
    _cacheFuncs.clear();
    _cacheParamsActions.clear();
    _cacheProperties.clear();
}

// Tables of other prefixes stay as they are, and erasing a prefix that was never used does
// nothing.
void ModelView::ClearCache(int prefix) {
    _cacheActions.erase(prefix);
    _cacheCollections.erase(prefix);
    _cacheFuncs.erase(prefix);
    _cacheParamsActions.erase(prefix);
    _cacheProperties.erase(prefix);
}

} // namespace Zarn
