#pragma once

#include "engine/device/system_language.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/raw_image.h"

#include <string>

namespace Zarn {

/// The game's logo on the loading screens: the publisher edition has its own, and the Chinese
/// editions have the title in their own script. The picture is built into the application, so it
/// shows before any bundle is loaded, at its own size times `Scale`.
class GameLogoBinding : public engine::Component {
public:
    static constexpr const char* kFolder = "Logo/";

    engine::Ref<engine::RawImage> Logo;
    engine::Vector2 Scale{1.0f, 1.0f};

    /// The logo picture for an edition and a language, without the folder.
    static std::string LogoName(bool vantrelChannel, engine::SystemLanguage language);

protected:
    void OnFirstFrame() override;
};

} // namespace Zarn
