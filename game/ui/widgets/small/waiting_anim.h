#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_image.h"

#include <map>
#include <string>

namespace Zarn {

/// The waiting spinner: cycles its image through the numbered sprites `spritePrefix` 00 ...
/// at `spriteCnt` frames per `LoopOnceTime` seconds, starting from `startIndex`.
class WaitingAnim : public engine::Component {
public:
    std::string spritePrefix = "tx_00";
    int spriteCnt = 12;
    int startIndex = 6;
    engine::Ref<engine::UIImage> img;
    float LoopOnceTime = 1.0f;
    bool IgnoreTimeScale = false;

    int CurrentIndex() const { return currentIndex; }
    /// Values outside [0, `spriteCnt`) store 0.
    void SetCurrentIndex(int value);
    void SetImage(int index);
    /// `spritePrefix` and the index, at least two digits.
    const std::string& GetSpriteName(int index);

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    int currentIndex = 0;
    float interval = 0.0f;
    float lastSetImageTime = 0.0f;
    std::map<int, std::string> ids;
};

} // namespace Zarn
