/*
 * Steps a sprite renderer through the tiles of a sheet as game time passes. Play records a start
 * time, and OnFrame works out the frame from the time elapsed since then, so a slow frame skips
 * tiles instead of slowing the animation. Play, Stop, OnEnabled and OnFrame all change the picture
 * through Show, where -1 means hidden.
 */
#include "engine/animation/sprite_sheet_animation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

int SpriteSheetAnimation::Frames() const {
    // Grid sizes below one count as one, so the result is at least 1. A 4 by 4 sheet gives 16
    // frames for a frameCount of 0 or 20, and 12 for 12.
    const int tiles = std::max(1, tilesX) * std::max(1, tilesY);
    return frameCount > 0 ? std::min(frameCount, tiles) : tiles;
}

// With 16 frames at 24 per second, one second is step 24: a loop shows frame 8, and a single run
// has ended and gives -1.
int SpriteSheetAnimation::FrameAt(float seconds, float framesPerSecond, int frames, bool loop) {
    if (frames <= 0)
        return -1;
    if (seconds <= 0.0f || framesPerSecond <= 0.0f)
        return 0;
    // Counted in whole frames first, so that a step falls exactly on its frame's start.
    const auto step = static_cast<long long>(std::floor(seconds * framesPerSecond + 1e-4f));
    if (loop)
        return static_cast<int>(step % frames);
    return step < frames ? static_cast<int>(step) : -1;
}

// In a 4 by 4 sheet, frame 5 is column 1, row 1, so its rectangle starts at (0.25, 0.5) and is
// 0.25 wide and high.
Rect SpriteSheetAnimation::TileRect(int frame, int tilesX, int tilesY) {
    const int across = std::max(1, tilesX), down = std::max(1, tilesY);
    const float width = 1.0f / static_cast<float>(across), height = 1.0f / static_cast<float>(down);
    const int column = frame % across, row = frame / across;
    // Rows count from the top of the picture, texture coordinates from its bottom.
    return {static_cast<float>(column) * width, 1.0f - static_cast<float>(row + 1) * height, width, height};
}

void SpriteSheetAnimation::Play() {
    _playing = true;
    _startTime = Time::GameTime();
    Show(0);
}

void SpriteSheetAnimation::Stop() {
    _playing = false;
    Show(-1);
}

void SpriteSheetAnimation::OnEnabled() {
    // Without playOnEnable, a Play made before this call is left running and only an idle sheet is
    // hidden.
    if (playOnEnable)
        Play();
    else if (!_playing)
        Show(-1);
}

void SpriteSheetAnimation::OnDisabled() {
    _playing = false;
    _frame = -1;
}

void SpriteSheetAnimation::OnFrame() {
    if (!_playing)
        return;
    // The subtraction is done in double and only the difference is narrowed, which keeps the steps
    // exact late in a long game.
    const int frame = FrameAt(static_cast<float>(Time::GameTime() - _startTime), framesPerSecond, Frames(), loop);
    if (frame < 0)
        _playing = false;
    Show(frame);
}

void SpriteSheetAnimation::Show(int frame) {
    // The frame is recorded even when the object has no renderer, so Frame still follows playback.
    _frame = frame;
    SpriteRenderer* renderer = GetGameObject().GetComponent<SpriteRenderer>();
    if (renderer == nullptr)
        return;
    renderer->SetEnabled(frame >= 0);
    if (frame >= 0)
        renderer->uvRect = TileRect(frame, tilesX, tilesY);
}

} // namespace engine
