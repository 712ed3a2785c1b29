#pragma once

#include "engine/ui/ui_image.h"

namespace Zarn::CustomUI {

/// The engine's image as a type of the game's own, which the text widgets create for their
/// inline sprites and look for among their children.
class CustomImage : public engine::UIImage {};

} // namespace Zarn::CustomUI
