#include "game/data/assets/load_operation.h"

#include "game/data/assets/ab_manager.h"

namespace Zarn {

bool AssetBundleLoadOperation::Update() {
    return !IsDone();
}

bool AssetBundleLoadOperation::IsDone() {
    return ABManager::GetLoadedAssetBundle(_bundle) != nullptr;
}

bool AssetBundleLoadAssetOperationFull::Update() {
    if (ABManager::GetLoadedAssetBundle(_bundle) == nullptr)
        return true;
    // Assets of an open bundle load at once here, so the request is finished as it is issued.
    _result = ABManager::LoadAsset(_bundle, _asset, _type, true, CacheOption::DontUseCache);
    _requested = true;
    return false;
}

} // namespace Zarn
