/*
 * Asks the bundle manager afresh on each call and keeps no finished flag itself.
 */
#include "game/startup/load_operation.h"

#include "game/startup/ab_manager.h"

namespace Zarn {

bool AssetBundleLoadOperation::Update() {
    return !IsDone();
}

bool AssetBundleLoadOperation::IsDone() {
    return ABManager::GetLoadedAssetBundle(_bundle) != nullptr;
}

} // namespace Zarn
