#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_image.h"

namespace Zarn {

/// The season book of the player's season: on its first frame the image shows the season's
/// "GoldSeasonBook", the season's own where it has one, else the common one. Without an image
/// named, it takes the one on its own object.
class ViewSeasonManualIconBinding : public engine::Component {
public:
    engine::Ref<engine::UIImage> Image;

protected:
    void OnObjectCreated() override;
    void OnFirstFrame() override;
};

} // namespace Zarn
