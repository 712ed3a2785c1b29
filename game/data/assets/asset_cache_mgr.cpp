/*
 * Keeps loaded assets in a two-level map, bundle name first and asset name second, and holds a
 * shared reference to each until `Clear` or `Release` drops them.
 */
#include "game/data/assets/asset_cache_mgr.h"

#include "engine/base/log.h"

namespace Zarn {

// An empty result means nothing is recorded; a result holding a null asset is a recorded miss.
// Callers must keep the two apart.
std::optional<AssetCacheMgr::Cached> AssetCacheMgr::TryGet(const std::string& bundle, const std::string& asset) const {
    const auto inBundle = _cache.find(bundle);
    if (inBundle == _cache.end())
        return std::nullopt;
    const auto found = inBundle->second.find(asset);
    if (found == inBundle->second.end())
        return std::nullopt;
    return found->second;
}

// Creates the bundle's map on first use and replaces an earlier entry of the same name.
void AssetCacheMgr::UpdateCache(const std::string& bundle, const std::string& asset, Cached cached) {
    _cache[bundle][asset] = std::move(cached);
}

void AssetCacheMgr::Clear() {
    _cache.clear();
}

void AssetCacheMgr::LogCachedAsets() const {
    constexpr const char* kRule = "------------------------------";
    for (const auto& [bundle, assets] : _cache) {
        engine::Log::Info("Begin " + bundle + kRule);
        for (const auto& entry : assets)
            engine::Log::Info(entry.first);
        engine::Log::Info("End " + bundle + kRule);
    }
}

void AssetCacheMgr::Construct() {
    GetGameObject().SetName("AssetCacheMgr");
}

void AssetCacheMgr::Release() {
    Clear();
}

} // namespace Zarn
