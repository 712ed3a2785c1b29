#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/raw_image.h"

#include <string>
#include <string_view>

namespace Zarn {

/// The picture behind the loading screens: the sign-in scene has its own, the publisher edition
/// another. It is built into the application, so it shows before any bundle is loaded.
class GameLoadingBKGBinding : public engine::Component {
public:
    engine::Ref<engine::RawImage> BKG;

    /// The background picture for a scene and an edition, with its folder.
    static std::string PictureName(std::string_view activeScene, bool vantrelChannel);

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
