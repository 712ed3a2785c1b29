#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"

#include <string>

namespace Zarn {

/// A picture that has a simplified Chinese version: its sprite is chosen on the first frame.
/// A sprite the bundle lacks clears the picture, so the gap is seen.
class ViewImageI18NBinding : public engine::Component {
public:
    engine::Ref<engine::UIImage> Image;
    std::string ChinesePath;
    std::string OtherPath;
    bool MakePixelPerfect = true;
    float Scale = 1.0f;

protected:
    void OnFirstFrame() override;
};

/// The same for a texture on a raw image.
class ViewRawImageI18NBinding : public engine::Component {
public:
    engine::Ref<engine::RawImage> RawImage;
    std::string ChinesePath;
    std::string OtherPath;
    bool MakePixelPerfect = true;
    float Scale = 1.0f;

protected:
    void OnFirstFrame() override;
};

/// A sprite by language for a fixed picture of a template; a missing sprite keeps the picture
/// as it was. Code may call `SetImage` again.
class ViewImageDependOnLanguage : public engine::Component {
public:
    engine::Ref<engine::UIImage> TargetImage;
    std::string ChineseSpriteName;
    std::string EnglishSpriteName;
    bool SetNativeSize = false;

    void SetImage();

protected:
    void OnObjectCreated() override;
    void OnFirstFrame() override;
};

} // namespace Zarn
