#pragma once

#include "engine/ui/raw_image.h"

namespace Zarn::CustomUI {

/// The engine's raw image as a type of the game's own: the emoji pictures of link texts.
class CustomRawImage : public engine::RawImage {};

} // namespace Zarn::CustomUI
