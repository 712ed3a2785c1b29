/*
 * Steps through the sprites on a timer: OnEnabled derives the interval and OnFrame shows a sprite
 * whenever it has passed. `currentIndex` names the next sprite to show, not the visible one.
 */
#include "game/ui/widgets/small/waiting_anim.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/ui/binding/view_image_binding.h"

#include <fmt/format.h>

namespace Zarn {

void WaitingAnim::SetCurrentIndex(int value) {
    currentIndex = value >= 0 && value < spriteCnt ? value : 0;
}

void WaitingAnim::OnEnabled() {
    if (!img)
        img = GetGameObject().GetComponent<engine::UIImage>();
    lastSetImageTime = 0.0f;
    // 12 sprites in 1 second give about 0.083 seconds each; a count of zero or less avoids the
    // division.
    interval = spriteCnt > 0 ? LoopOnceTime / static_cast<float>(spriteCnt) : LoopOnceTime;
    currentIndex = startIndex >= 0 && startIndex < spriteCnt ? startIndex : 0;
}

void WaitingAnim::OnFrame() {
    const float now =
        static_cast<float>(IgnoreTimeScale ? engine::Time::RealTimeSinceStartup() : engine::Time::GameTime());
    if (now - lastSetImageTime <= interval)
        return;
    SetImage(currentIndex);
    // Restarts from the current time, so a long frame advances one sprite and does not catch up.
    lastSetImageTime = now;
    if (++currentIndex >= spriteCnt)
        currentIndex = 0;
}

void WaitingAnim::SetImage(int index) {
    if (!ViewImageBinding::SpriteLoader)
        return;
    std::shared_ptr<engine::Sprite> sprite = ViewImageBinding::SpriteLoader(GetSpriteName(index), "");
    if (img && sprite)
        img->SetSprite(std::move(sprite));
}

const std::string& WaitingAnim::GetSpriteName(int index) {
    // Names are cached by index, so changing `spritePrefix` later does not affect those already
    // built. Prefix "tx_00" with index 6 gives "tx_0006".
    auto found = ids.find(index);
    if (found == ids.end())
        found = ids.emplace(index, fmt::format("{}{:02}", spritePrefix, index)).first;
    return found->second;
}

} // namespace Zarn
