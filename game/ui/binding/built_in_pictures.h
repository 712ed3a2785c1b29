#pragma once

#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

#include <memory>
#include <string>

namespace Zarn {

/// The pictures built into the application rather than shipped in bundles: a name is the file
/// `<name>.png` among the built-in resources ("Logo/LoadingIcon_EN" lies in a folder). Each is
/// read once and kept.
class BuiltInPictures {
public:
    /// None when there is no such picture or it does not decode.
    static std::shared_ptr<engine::Texture> Texture(const std::string& name);
    /// The whole picture as a sprite.
    static std::shared_ptr<engine::Sprite> Sprite(const std::string& name);
};

} // namespace Zarn
