/*
 * Builds the record of a bundle, taking over the name and shared handle.
 */
#include "game/data/assets/loaded_asset_bundle.h"

#include "engine/assets/bundle.h"

namespace Zarn {

LoadedAssetBundle::LoadedAssetBundle(std::string name, std::shared_ptr<engine::Bundle> bundle)
    : _name(std::move(name)), _bundle(std::move(bundle)) {}

} // namespace Zarn
