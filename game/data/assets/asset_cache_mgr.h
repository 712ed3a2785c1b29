#pragma once

#include "game/core/base/component_singleton_ac.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace Zarn {

/// Assets loaded with the cache on, by bundle and asset name, until the next content unload. A
/// stored null means the asset was looked up and is not there, so it is not looked up again.
class AssetCacheMgr : public ComponentSingletonAC<AssetCacheMgr> {
public:
    struct Cached {
        std::shared_ptr<void> asset;
        std::type_index type = typeid(void);
    };

    std::optional<Cached> TryGet(const std::string& bundle, const std::string& asset) const;
    void UpdateCache(const std::string& bundle, const std::string& asset, Cached cached);
    void Clear();
    void LogCachedAsets() const;

protected:
    void Construct() override;
    void Release() override;

private:
    std::map<std::string, std::map<std::string, Cached>> _cache;
};

} // namespace Zarn
