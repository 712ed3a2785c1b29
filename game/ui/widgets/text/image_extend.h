#pragma once

namespace engine {
class UIImage;
}

namespace Zarn {

/// What scripts call to read and write an image's colour.
class ImageExtend {
public:
    static void SetColor(engine::UIImage& image, float r, float g, float b, float a);
    static void GetColor(const engine::UIImage& image, float& r, float& g, float& b, float& a);
};

} // namespace Zarn
